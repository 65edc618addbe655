#include "platform/io/StandInKeyring.h"

#include "platform/io/Encoding.h"
#include "platform/io/WholeFile.h"

#include <QFile>
#include <QRandomGenerator>

namespace brisko {

namespace {

const QString EXTENSION = ".masked";

} // namespace

// A file holds two bytes for each byte of its secret: a random mask, then the masked byte.

StandInKeyring::StandInKeyring(QString folder) : folder_(std::move(folder)) {
    removeUnfinishedWrites(folder_, EXTENSION);
}

std::optional<QString> StandInKeyring::read(const QString& key) {
    const auto pairs = readWholeFile(pathOf(key));
    if (!pairs)
        return std::nullopt;
    QByteArray secret;
    for (qsizetype i = 0; i + 1 < pairs->size(); i += 2)
        secret += static_cast<char>(pairs->at(i) ^ pairs->at(i + 1));
    return QString::fromUtf8(secret);
}

bool StandInKeyring::write(const QString& key, const QString& secret) {
    QByteArray pairs;
    for (const char byte : secret.toUtf8()) {
        const auto mask = static_cast<char>(QRandomGenerator::global()->generate());
        pairs.append(mask).append(static_cast<char>(mask ^ byte));
    }
    return !writeWholeFile(pathOf(key), pairs);
}

void StandInKeyring::remove(const QString& key) {
    QFile::remove(pathOf(key));
}

QString StandInKeyring::pathOf(const QString& key) const {
    return folder_ + '/' + encodeURIComponent(key) + EXTENSION;
}

} // namespace brisko
