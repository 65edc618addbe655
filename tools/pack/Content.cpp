/*
 * Sorts the content files into copies, texts and generator scripts, then runs the generators on
 * the result. The first path segment is the feature and the rest decides the treatment, so
 * "bag/www/a.png" is copied to "sandbox/www/a.png".
 */
#include "pack/Content.h"

#include "pack/Files.h"
#include "pack/Generators.h"
#include "pack/LanguageFile.h"

namespace brisko::pack {
namespace {

/// Where a feature's file is copied to, or nothing when it is not one that is copied.
QString destinationOf(const QString& name) {
    const QString folder = name.section('/', 0, 0);
    const QString rest = name.section('/', 1);
    // No slash is left: the file lies directly in the feature's folder, where only tables are
    // copied.
    if (rest.isEmpty())
        return name.endsWith(".tsv") ? "sandbox/tables/" + name : QString();
    if (folder == "bundle")
        return name;
    if (folder == "www")
        return "sandbox/" + name;
    if (folder == "scripts")
        return "sandbox/www/resource/lua/" + rest;
    return {};
}

} // namespace

Catalogue readContent(const QString& folder, const QString& onlyFeature) {
    Catalogue catalogue;
    LanguageFile language;
    QStringList generators;
    for (const QString& file : filesBelow(folder)) {
        const QString name = file.section('/', 1);
        // Tested first, because destinationOf() would send this file to the tables. A script
        // without a destination is a generator, and `onlyFeature` narrows down only those.
        if (name == "texts.tsv")
            language.merge(readFile(folder + '/' + file), file);
        else if (const QString destination = destinationOf(name); !destination.isEmpty())
            catalogue.addFile(destination, {Recipe::Kind::Copy, readFile(folder + '/' + file), file});
        else if (name.endsWith(".lua") && (onlyFeature.isEmpty() || file.startsWith(onlyFeature + '/')))
            generators << file;
    }
    // Has to wait for the loop, which merges the texts of all features.
    catalogue.addFile("bundle/update/i18n/zh_CN/lang.xml", {Recipe::Kind::Copy, language.toXml(), "texts.tsv"});
    runGenerators(folder, generators, language, catalogue);
    return catalogue;
}

} // namespace brisko::pack
