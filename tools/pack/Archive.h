#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace brisko::pack {

/// A zip of the entries. The same entries always give the same bytes, so digests are stable.
QByteArray makeZip(const QMap<QString, QByteArray>& entries);

} // namespace brisko::pack
