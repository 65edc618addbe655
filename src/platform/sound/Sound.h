#pragma once

#include "platform/core/Object.h"

#include <QByteArray>
#include <QString>

namespace brisko {

/// The content of an MP3 or WAV file, ready to be handed to an AudioOutput.
class Sound : public Object {
public:
    Sound(QString name, QByteArray bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}

    /// Null when the bytes start like neither format.
    static Ref<Sound> fromBytes(const QString& name, const QByteArray& bytes);

    const QString& name() const { return name_; }
    const QByteArray& bytes() const { return bytes_; }

private:
    QString name_;
    QByteArray bytes_;
};

} // namespace brisko
