#pragma once

#include <QImage>

class QRegularExpression;

namespace brisko::pack {

class Catalogue;

/// The pictures of a feature side by side, each with its name. `filter` picks among them by name
/// or by the file that declares them.
QImage makeContactSheet(const Catalogue& catalogue, const QString& feature, const QRegularExpression& filter);

} // namespace brisko::pack
