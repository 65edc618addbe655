/*
 * Works on finished bundles: packFolder() adds one package of pictures and its digest, and
 * scrambleBundle() writes a scrambled copy to an empty folder. Both make their checks before they
 * write anything, so refused input leaves the destination unchanged.
 */
#include "pack/BundleTools.h"

#include "framework/load/Scramble.h"
#include "framework/utils/MD5.h"
#include "pack/Archive.h"
#include "pack/DigestList.h"
#include "pack/Files.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QRegularExpression>

namespace brisko::pack {
namespace {

// The text "true" in this file marks a bundle as scrambled.
constexpr char MODE_SWITCH[] = "resource/encrypt.txt";

/// The files of an art set are asked for by digest; shared files and scripts keep their names.
bool isInArtSet(const QString& path) {
    // Matches "resource/hero/a.png", but neither "resource/public/a.png" nor "resource/a.txt",
    // which has no folder below "resource".
    static const QRegularExpression artSet("^resource/(?!public/|lua/)[^/]+/");
    return path.contains(artSet);
}

/// The loading scenes descramble these libraries and take the others as they come.
bool isScrambledLibrary(const QString& path) {
    static const QRegularExpression library(R"(^resource/public/assets/(game|common|friend|bagItem)Assets\.artLib$)");
    return path.contains(library);
}

// Hashes the path, not the content. A digest that starts with "ab" lands in "resource/ab/" under
// its full name.
QString digestPathOf(const QString& path) {
    const QString digest = MD5::hash(path);
    return "resource/" + digest.left(2) + '/' + digest;
}

} // namespace

void packFolder(const QString& folder, const QString& bundle, const QString& logicalPath) {
    QMap<QString, QByteArray> entries;
    for (const QString& name : filesBelow(folder)) {
        const bool isTimeline = name == "timeline.json";
        // Only a timeline at the top of the folder counts; one in a subfolder is skipped like
        // other foreign files.
        if (!isTimeline && !name.endsWith(".png") && !name.endsWith(".jpg"))
            continue;
        const QByteArray bytes = readFile(folder + '/' + name);
        if (isTimeline ? !QJsonDocument::fromJson(bytes).isObject() : QImage::fromData(bytes).isNull())
            throw PackError(folder + '/' + name + " cannot be decoded");
        entries[name] = bytes;
    }
    if (entries.isEmpty())
        throw PackError(folder + " holds no .png or .jpg pictures");

    const QByteArray package = makeZip(entries);
    writeFile(bundle + '/' + logicalPath, package);

    const QString listPath = bundle + '/' + DigestList::PATH;
    // Starts from the existing list to keep the digests of other packages. Packing to the same
    // path again replaces its entry.
    DigestList digests = QFile::exists(listPath) ? DigestList::parse(readFile(listPath)) : DigestList();
    digests.add(logicalPath, package);
    writeFile(listPath, digests.toText());
}

void scrambleBundle(const QString& bundle, const QString& target) {
    const QStringList files = filesBelow(bundle);
    if (files.isEmpty())
        throw PackError(bundle + " holds no files");
    if (files.contains(MODE_SWITCH) && readFile(bundle + '/' + MODE_SWITCH) == "true")
        throw PackError(bundle + " is scrambled already");
    if (!filesBelow(target).isEmpty())
        throw PackError(target + " is not empty");

    for (const QString& path : files) {
        const QString source = bundle + '/' + path;
        QByteArray bytes = readFile(source);
        // Art set files are scrambled and renamed, while the four libraries are scrambled under
        // their own names.
        if (isInArtSet(path) || isScrambledLibrary(path))
            scramble(bytes.data(), bytes.size());
        const QString copy = target + '/' + (isInArtSet(path) ? digestPathOf(path) : path);
        writeFile(copy, bytes);
        // The copy is a new file, so the source's permissions, such as the right to execute, have
        // to be carried over.
        QFile::setPermissions(copy, QFile::permissions(source));
    }
    // Comes after the loop, which may have copied a switch file with another text.
    writeFile(target + '/' + MODE_SWITCH, "true");
}

} // namespace brisko::pack
