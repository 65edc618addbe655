#include "services/extensions/AdwordsExtension.h"

#include "framework/utils/VrellRuntimeDetecter.h"
#include "platform/native/ExtensionContext.h"

namespace brisko {

QVariant Adwords::call(const QString& function, const QVariantList& arguments) {
    static Ref<ExtensionContext> context;
    if (!context)
        context = ExtensionContext::create("com.vask.game.mobile.extensions.Adwords");
    return context ? context->call(function, arguments) : QVariant();
}

void AdwordsExtension::pingWithConversionId(const QString& conversionId, const QString& label, int value,
                                            bool firstFlag, bool secondFlag) {
    if (VrellRuntimeDetecter::isIOS())
        Adwords::call("pingWithConversionId", {conversionId, label, QString::number(value), firstFlag, secondFlag});
}

} // namespace brisko
