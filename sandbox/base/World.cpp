/*
 * Brings together the routes, the saved state, the game tables and the web root. Player files and
 * tables are read at first use and kept in memory from then on, so later edits on disk go unseen.
 * Nothing here locks; callers must take turns, as Server does with its mutex.
 */
#include "sandbox/base/World.h"

#include "platform/io/WholeFile.h"

#include <QDateTime>
#include <QFileInfo>

namespace brisko::sandbox {

namespace {

const char* contentTypeOf(const QString& path) {
    static const QHash<QString, const char*> types{
        {"html", "text/html; charset=utf-8"},
        {"css", "text/css"},
        {"js", "text/javascript"},
        {"svg", "image/svg+xml"},
        {"png", "image/png"},
        {"jpg", "image/jpeg"},
        {"xml", "application/xml"},
    };
    return types.value(QFileInfo(path).suffix(), "application/octet-stream");
}

} // namespace

World::World(const QString& dataFolder, QString filesFolder)
    : dataFolder_(dataFolder), filesFolder_(std::move(filesFolder)), shared_(dataFolder + "/world.json") {
    serveAllFeatures(routes);
}

StateFile& World::player(int playerId) {
    const QString path = dataFolder_ + "/players/" + QString::number(playerId) + ".json";
    // The StateFile is built, and its file read, only for a new id. Map nodes stay in place, so
    // references handed out earlier survive the arrival of other players.
    return players_.try_emplace(playerId, path).first->second;
}

void World::save() {
    // A failed write throws at once, and the files after it wait for the next save.
    shared_.save();
    for (auto& [id, player] : players_)
        player.save();
}

const Table& World::table(const QString& name) {
    if (!tables_.contains(name)) {
        const auto bytes = readWholeFile(filesFolder_ + "/tables/" + name + ".tsv");
        if (!bytes)
            throw std::runtime_error("no such table: " + name.toStdString());
        tables_[name] = Table::parse(QString::fromUtf8(*bytes));
    }
    return tables_[name];
}

WebReply World::staticFile(const QString& path) const {
    // Whole path segments are compared, so "/a/../b" is refused while "/a..b" is an ordinary name.
    const bool staysInside = !path.split('/').contains("..") && !path.contains(QChar::Null);
    const auto bytes = staysInside ? readWholeFile(filesFolder_ + "/www/" + path) : std::nullopt;
    return bytes ? WebReply{*bytes, contentTypeOf(path)} : WebReply::error(404, "no such file");
}

qint64 World::now() const {
    return switches.fixedTime.value_or(QDateTime::currentMSecsSinceEpoch());
}

QDate World::today() const {
    // Goes through now(), so a fixed time fixes the date as well.
    return QDateTime::fromMSecsSinceEpoch(now()).date();
}

int World::roll(int low, int high) {
    // bounded excludes its upper limit, hence the + 1: roll(1, 6) draws from bounded(1, 7). Equal
    // or reversed limits give low and leave the sequence untouched.
    return high > low ? dice_.bounded(low, high + 1) : low;
}

} // namespace brisko::sandbox
