#include "shell/login/PlatFormManager.h"

#include "platform/core/Singleton.h"
#include "platform/device/HostPage.h"
#include "platform/io/Encoding.h"
#include "platform/io/Xml.h"

namespace brisko {
namespace {

struct PlatformFile {
    Xml root;
};

/// The host page names itself as "game - server - address".
QString shortcutAddress(const QString& base) {
    HostPage* page = HostPage::current();
    const QStringList pieces = page ? page->call("getShortCut").toString().remove(' ').split('-') : QStringList();
    if (pieces.value(2).isEmpty())
        return "";
    return base + "?url=" + pieces[2] + "&game=" + encodeURI(pieces[0]) + "&server=" + encodeURI(pieces[1]);
}

} // namespace

void PlatFormManager::init(const Xml& platform) {
    immortal<PlatformFile>().root = platform;
    moneyType = platform.child("money").text();
    midrate = platform.child("midrate").text();
    activityWebUrl = platform.child("ios_activity_url").text();
    aboutWebUrl = platform.child("ios_about_url").text();
    officeWebUrl = platform.child("ios_web_site").text();
    helpWebUrl = platform.child("web_help_url").text();
    discussWebUrl = platform.child("web_forum_url").text();
    accountSafeWebUrl = platform.child("account_safe").text();
    if (HostPage* page = HostPage::current())
        page->addCallback("getURL", getURL);
}

QString PlatFormManager::getURL(const QString& key) {
    const Xml entry = immortal<PlatformFile>().root.child(key);
    if (!entry)
        return "";
    if (key == "gm_kf")
        return entry.text() + qaURL;
    if (key == "game_shortcut")
        return shortcutAddress(entry.text());
    return entry.text();
}

} // namespace brisko
