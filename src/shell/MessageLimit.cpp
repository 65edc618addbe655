#include "shell/MessageLimit.h"

#include "framework/net/HTTPService.h"
#include "model/locale/LocaleManager.h"
#include "shell/GlobalTipsManager.h"

namespace brisko::detail {

bool fitsInFrame(const QByteArray& body) {
    return body.size() <= HTTPService::LONGEST_BODY;
}

void tellTooLong() {
    GlobalTipsManager::setTips(tr("common.textTooLong"));
}

} // namespace brisko::detail
