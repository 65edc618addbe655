#pragma once

#include <QJsonObject>
#include <QSet>
#include <QString>

namespace brisko::pack {

class Catalogue;
struct Output;

/// Brings the bundle and the sandbox's files up to date with the content folder. It removes only
/// files that an earlier run wrote, so the executable and its descriptor are safe in the bundle.
class Build {
public:
    struct Folders {
        QString content, bundle, sandbox, cache;
    };
    struct Report {
        int rendered = 0;
        int written = 0;
    };

    explicit Build(Folders folders);

    Report run();

private:
    QString sourcesHash() const;
    bool isUpToDate(const QString& sources) const;
    void renderMissing(const Catalogue& catalogue);
    void recordAsUnfinished(const Catalogue& catalogue) const;
    void writeOutput(const QString& path, const Output& output);
    void writeDigests(const Catalogue& catalogue);
    void removeStale() const;
    QString locationOf(const QString& path) const;

    Folders folders_;
    QString packerHash_;
    QString renderings_;       ///< The folder of rendered recipes, named by their hashes.
    QString record_;           ///< The file that keeps `lastRun_`.
    QSet<QString> inUse_;      ///< The renderings that this run's content asks for.
    QJsonObject lastRun_;      ///< {"sources": hash, "outputs": {path: hash}}
    QJsonObject outputHashes_; ///< This run's "outputs".
    Report report_;
};

} // namespace brisko::pack
