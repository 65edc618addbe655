#pragma once

#include <QVariant>

namespace brisko {

/// The native extension of the advertising network's conversion tracking.
namespace Adwords {

/// Invalid when the device lacks the extension; the next call looks for it again.
QVariant call(const QString& function, const QVariantList& arguments = {});

} // namespace Adwords

namespace AdwordsExtension {

/// Reports a start of the game, on iOS only. There is no answer.
void pingWithConversionId(const QString& conversionId, const QString& label, int value = 1, bool firstFlag = false,
                          bool secondFlag = false);

} // namespace AdwordsExtension

} // namespace brisko
