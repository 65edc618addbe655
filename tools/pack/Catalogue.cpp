/*
 * Collects the declared outputs and refuses contradictions. Every declaration passes through
 * outputAt(), which settles the kind of the file, and those with a recipe then go through
 * addPart().
 */
#include "pack/Catalogue.h"

#include "pack/Files.h"

#include <QDir>

namespace brisko::pack {
namespace {

void addPart(Output& output, const QString& path, const QString& entry, const Recipe& recipe) {
    // QMap::insert() would silently replace the earlier recipe. A plain file's entry name is
    // empty, so the message names the path instead.
    if (output.parts.contains(entry)) {
        throw PackError(QString("%1 is declared twice: in %2 and in %3")
                            .arg(entry.isEmpty() ? path : entry, output.parts[entry].origin, recipe.origin));
    }
    output.parts.insert(entry, recipe);
}

} // namespace

void Catalogue::addFile(const QString& path, const Recipe& recipe) {
    addPart(outputAt(path, false), path, {}, recipe);
}

void Catalogue::addEntry(const QString& path, const QString& entry, const Recipe& recipe) {
    addPart(outputAt(path, true), path, entry, recipe);
}

void Catalogue::addArchive(const QString& path) {
    outputAt(path, true);
}

Output& Catalogue::outputAt(const QString& path, bool isArchive) {
    // Refuses spellings such as "a//b" or "a/../b", which would make one file count as two
    // outputs.
    if (QDir::cleanPath(path) != path)
        throw PackError(path + " is not a plain relative path");
    // The first declaration fixes the kind, and later ones must agree with it.
    if (!outputs_.contains(path))
        outputs_[path].isArchive = isArchive;
    Output& output = outputs_[path];
    if (output.isArchive != isArchive)
        throw PackError(path + " is declared both as a plain file and as a package");
    return output;
}

} // namespace brisko::pack
