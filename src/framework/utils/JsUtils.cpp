#include "framework/utils/JsUtils.h"

#include "platform/device/HostPage.h"
#include "platform/device/Links.h"

namespace brisko::JsUtils {

void openURL(const QString& address) {
    if (HostPage* page = HostPage::current())
        page->call("openWin", address);
    else
        Links::open(address);
}

void addBookmark() {
    if (HostPage* page = HostPage::current())
        page->call("addBookmark");
}

QString getLocationURL() {
    HostPage* page = HostPage::current();
    if (!page)
        return "http://localhost/";
    const QString address = page->call("window.location.href.toString").toString().section('?', 0, 0);
    return address.endsWith('/') ? address : address + '/';
}

} // namespace brisko::JsUtils
