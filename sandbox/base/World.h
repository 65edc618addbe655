#pragma once

#include "sandbox/base/Routes.h"
#include "sandbox/base/StateFile.h"
#include "sandbox/base/Switches.h"
#include "sandbox/base/Table.h"

#include <QDate>
#include <QRandomGenerator>

namespace brisko::sandbox {

/// Everything that the sandbox knows. It serves one request at a time, on threads of its own, and
/// so uses nothing of the client's but value types and the message declarations.
class World {
public:
    /// State goes below `dataFolder`; `filesFolder` holds `tables/` and the web root `www/`.
    World(const QString& dataFolder, QString filesFolder);

    /// A section of the state that all players share.
    template <class State>
    State& state() {
        return shared_.get<State>();
    }
    StateFile& player(int playerId);
    void save();

    /// `content/<feature>/<name>.tsv`
    const Table& table(const QString& name);
    /// A file of the web root, or status 404.
    WebReply staticFile(const QString& path) const;

    /// Milliseconds since 1970.
    qint64 now() const;
    /// The local date of `now()`.
    QDate today() const;
    /// From `low` to `high`, both included. Every run of the sandbox rolls the same sequence.
    int roll(int low, int high);

    /// "http://127.0.0.1:<port>"
    QString host;
    Switches switches;
    Routes routes;

private:
    QString dataFolder_;
    QString filesFolder_;
    StateFile shared_;
    std::map<int, StateFile> players_;
    std::map<QString, Table> tables_;
    QRandomGenerator dice_;
};

} // namespace brisko::sandbox
