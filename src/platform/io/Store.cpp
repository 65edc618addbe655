#include "platform/io/Store.h"

#include "platform/io/Encoding.h"
#include "platform/io/Folders.h"
#include "platform/io/Json.h"
#include "platform/io/WholeFile.h"

#include <QFile>

namespace brisko::Store {

namespace {

const QString EXTENSION = ".json";

QString pathOf(const QString& key) {
    return Folders::current().stores + '/' + encodeURIComponent(key) + EXTENSION;
}

} // namespace

QJsonObject read(const QString& key) {
    return Json::parse(QString::fromUtf8(readWholeFile(pathOf(key)).value_or(""))).toObject();
}

bool write(const QString& key, const QJsonObject& record) {
    return !writeWholeFile(pathOf(key), Json::write(record).toUtf8());
}

void remove(const QString& key) {
    QFile::remove(pathOf(key));
}

void removeUnfinishedWrites() {
    brisko::removeUnfinishedWrites(Folders::current().stores, EXTENSION);
}

} // namespace brisko::Store
