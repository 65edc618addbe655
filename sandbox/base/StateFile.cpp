/*
 * Keeps the sections as last read or written, and lays the ones in use over them when saving. A
 * section that no feature has asked for stays raw JSON and is written back unchanged.
 */
#include "sandbox/base/StateFile.h"

#include "platform/io/Json.h"
#include "platform/io/WholeFile.h"

#include <QFile>

namespace brisko::sandbox {

StateFile::StateFile(QString path) : path_(std::move(path)) {
    if (!QFile::exists(path_))
        return;
    const QJsonValue content = Json::parse(QString::fromUtf8(readWholeFile(path_).value_or("")));
    if (!content.isObject())
        throw std::runtime_error("cannot read " + path_.toStdString());
    saved_ = content.toObject();
}

void StateFile::save() {
    QJsonObject current = saved_;
    for (const auto& [name, section] : live_)
        current[name] = section->json();
    if (current == saved_)
        return;
    if (const auto failure = writeWholeFile(path_, Json::write(current).toUtf8()))
        throw std::runtime_error("cannot write " + path_.toStdString() + ": " + failure->toStdString());
    // Updated only after a successful write, so a failed one is tried again at the next save.
    saved_ = current;
}

} // namespace brisko::sandbox
