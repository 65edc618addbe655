#include "platform/device/Links.h"

#include "platform/core/Singleton.h"

#include <QDesktopServices>
#include <QStringList>
#include <QUrl>

namespace brisko::Links {

namespace {

/// Its own type, so that no other immortal of the same signature can share it.
struct Installed {
    Opener opener;
};

Opener& installed() {
    return immortal<Installed>().opener;
}

} // namespace

bool open(const QString& address) {
    static const QStringList ALLOWED_SCHEMES{"http", "https", "mailto", "itms", "itms-apps", "market"};
    const QString trimmed = address.trimmed();
    const QUrl url(trimmed);
    if (!url.isValid() || !ALLOWED_SCHEMES.contains(url.scheme()))
        return false;
    return installed() ? installed()(trimmed) : QDesktopServices::openUrl(url);
}

void install(Opener opener) {
    installed() = std::move(opener);
}

} // namespace brisko::Links
