/*
 * Rebuilds only what changed since the recorded run. run() compares a hash of the sources with the
 * record, renders missing recipes into the cache, writes outputs whose hash differs, lists digests
 * and deletes what is no longer declared. The members `inUse_` and `outputHashes_` fill up on the
 * way and tell removeStale() what to keep, so it must follow the writing steps.
 */
#include "pack/Build.h"

#include "pack/Archive.h"
#include "pack/Content.h"
#include "pack/DigestList.h"
#include "pack/Files.h"
#include "pack/Parallel.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QLockFile>

namespace brisko::pack {
namespace {

/// The path by which the client knows a file of the bundle or of the sandbox's web root.
QString logicalPathOf(const QString& path) {
    // "bundle/resource/a" becomes "resource/a", and "sandbox/www/resource/lua/a.lua" becomes
    // "resource/lua/a.lua".
    return path.section('/', path.startsWith("bundle/") ? 1 : 2);
}

} // namespace

// The packer's own hash goes into every rendering name and output hash, so a rebuilt packer makes
// everything anew. The later members read `folders_`, because the parameter has been moved from.
Build::Build(Folders folders)
    : folders_(std::move(folders)),
      packerHash_(sha256Hex(readFile(QCoreApplication::applicationFilePath())).left(16)),
      renderings_(folders_.cache + "/renderings/"),
      record_(folders_.cache + "/last-run.json") {}

Build::Report Build::run() {
    QDir().mkpath(folders_.cache);
    QLockFile lock(folders_.cache + "/lock");
    // With 0, age alone never makes a lock count as abandoned, so a second run waits however long
    // the first takes. The record is read only once the lock is held.
    lock.setStaleLockTime(0);
    lock.lock();

    if (QFile::exists(record_))
        lastRun_ = QJsonDocument::fromJson(readFile(record_)).object();
    const QString sources = sourcesHash();
    if (isUpToDate(sources))
        return report_;

    const Catalogue catalogue = readContent(folders_.content);
    renderMissing(catalogue);
    // Must come before the first output is written and after the renderings, which writeOutput()
    // reads.
    recordAsUnfinished(catalogue);
    for (const auto& [path, output] : catalogue.outputs().asKeyValueRange())
        writeOutput(path, output);
    writeDigests(catalogue);
    removeStale();
    // Written last: until then the unfinished record still lists the old paths, so a run cut short
    // during removal can be followed by one that completes it.
    writeFile(record_, QJsonDocument({{"sources", sources}, {"outputs", outputHashes_}}).toJson());
    return report_;
}

QString Build::sourcesHash() const {
    QByteArray listing = packerHash_.toUtf8();
    // The path is hashed along with the content, so a renamed file counts as a change.
    for (const QString& file : filesBelow(folders_.content))
        listing += file.toUtf8() + sha256Hex(readFile(folders_.content + '/' + file));
    return sha256Hex(listing);
}

bool Build::isUpToDate(const QString& sources) const {
    const auto exists = [this](const QString& path) { return QFile::exists(locationOf(path)); };
    // An unfinished record has no "sources" and so never passes. Outputs are checked for
    // existence, not for content.
    return lastRun_["sources"] == sources && std::ranges::all_of(lastRun_["outputs"].toObject().keys(), exists);
}

void Build::renderMissing(const Catalogue& catalogue) {
    QList<std::pair<QString, Recipe>> missing;
    for (const Output& output : catalogue.outputs()) {
        for (const Recipe& recipe : output.parts) {
            const QString name = packerHash_ + recipe.hash();
            // Copies carry their bytes in the recipe and need no rendering. A recipe shared by
            // several outputs is rendered once.
            if (recipe.kind == Recipe::Kind::Copy || inUse_.contains(name))
                continue;
            // Noted even when the file exists already, since removeStale() deletes renderings that
            // are not in this set.
            inUse_ << name;
            if (!QFile::exists(renderings_ + name))
                missing.emplaceBack(renderings_ + name, recipe);
        }
    }
    forEachInParallel(missing.size(), [&](qsizetype index) {
        const auto& [file, recipe] = missing.at(index);
        writeFile(file, recipe.make());
    });
    report_.rendered = static_cast<int>(missing.size());
}

/// A run that is cut short leaves files that no record describes. The next must write them all again, even when the
/// sources are by then what they were before.
void Build::recordAsUnfinished(const Catalogue& catalogue) const {
    // An empty string equals no hash, which forces the rewrite. Old paths are kept so that a later
    // run can still remove them. `lastRun_` itself stays as it was, so this run goes on comparing
    // with the real hashes.
    QJsonObject unknown;
    for (const QString& path : lastRun_["outputs"].toObject().keys() + catalogue.outputs().keys())
        unknown[path] = "";
    writeFile(record_, QJsonDocument(QJsonObject{{"outputs", unknown}}).toJson());
}

void Build::writeOutput(const QString& path, const Output& output) {
    QByteArray listing = packerHash_.toUtf8();
    for (const auto& [name, recipe] : output.parts.asKeyValueRange())
        listing += name.toUtf8() + recipe.hash();
    const QString hash = sha256Hex(listing);
    // Recorded before the early return, because an unchanged output must also survive
    // removeStale() and enter the next record.
    outputHashes_[path] = hash;
    // The non-const operator[] would insert a missing key into `lastRun_`.
    if (std::as_const(lastRun_)["outputs"][path] == hash && QFile::exists(locationOf(path)))
        return;

    QMap<QString, QByteArray> parts;
    for (const auto& [name, recipe] : output.parts.asKeyValueRange()) {
        const bool isCopy = recipe.kind == Recipe::Kind::Copy;
        parts[name] = isCopy ? recipe.source : readFile(renderings_ + packerHash_ + recipe.hash());
    }
    writeFile(locationOf(path), output.isArchive ? makeZip(parts) : parts.first());
    ++report_.written;
}

void Build::writeDigests(const Catalogue& catalogue) {
    DigestList digests;
    // Reads the files back from disk, so outputs that this run skipped are listed as well.
    for (const auto& [path, output] : catalogue.outputs().asKeyValueRange()) {
        if (output.isArchive || path.endsWith(".lua"))
            digests.add(logicalPathOf(path), readFile(locationOf(path)));
    }
    for (const QByteArray& script : catalogue.inlineScripts())
        digests.add("inline/" + sha256Hex(script).left(8), script);
    // Going through writeOutput() puts the list itself into the record and leaves it alone when
    // unchanged.
    writeOutput(QString("bundle/") + DigestList::PATH,
                {.parts = {{QString(), Recipe{Recipe::Kind::Copy, digests.toText(), {}}}}});
}

void Build::removeStale() const {
    for (const QString& path : lastRun_["outputs"].toObject().keys()) {
        if (!outputHashes_.contains(path))
            QFile::remove(locationOf(path));
    }
    for (const QString& name : filesBelow(renderings_)) {
        if (!inUse_.contains(name))
            QFile::remove(renderings_ + name);
    }
}

QString Build::locationOf(const QString& path) const {
    // The first segment only selects the root: "bundle/update/a" lies at "update/a" in the bundle
    // folder.
    return (path.startsWith("bundle/") ? folders_.bundle : folders_.sandbox) + '/' + path.section('/', 1);
}

} // namespace brisko::pack
