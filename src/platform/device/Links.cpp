#include "platform/device/Links.h"

#include <QDesktopServices>
#include <QStringList>
#include <QUrl>

namespace brisko::Links {

namespace {

Opener installed;

} // namespace

bool open(const QString& address) {
    static const QStringList allowedSchemes{"http", "https", "mailto", "itms", "itms-apps", "market"};
    const QUrl url(address.trimmed());
    if (!url.isValid() || !allowedSchemes.contains(url.scheme()))
        return false;
    return installed ? installed(address.trimmed()) : QDesktopServices::openUrl(url);
}

void install(Opener opener) {
    installed = std::move(opener);
}

} // namespace brisko::Links
