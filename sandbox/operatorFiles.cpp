// The operator's settings file and platform file.

#include "sandbox/base/Accounts.h"
#include "sandbox/base/Server.h"
#include "sandbox/base/World.h"

namespace brisko::sandbox {

namespace {

// settingsFile() fills the named placeholders. {0}, {1} and {2} are not among them and reach the
// client as they stand. A new named placeholder needs an entry in the values there, or it is sent
// out unfilled.
constexpr auto settingsTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<setting>
<serverclose state="{closed}" text="{closedNotice}"/>
<compress>{compress}</compress>
<currentTestServer testServerUrl="{host}{gamePath}"/>
<operator name="kivara" isOpen="1" gameId="8640" appType="sandbox" platformAneReport="1"
    managerAccountURL="{host}/pages/account.html"
    registerURL="{host}/account/register?name={0}&amp;password={1}&amp;repeat={2}"
    userNamePlatformRegexURL="{host}/account/check?name={0}"
    userNameRegex="{namePattern}" passWordRegex="{passwordPattern}"
    clientVersion="{clientVersion}" mustUpdate="{mustUpdate}" updateUrl="{host}/pages/update.html"
    adwordsParams="8640,sandbox,0,true,false" quikeLoginOffen="{quickLogin}" resourceUrl="{resourceUrl}"/>
<currentCheckState isCheck="{inReview}" checkVersion="{versionsInReview}" checkServerUrl="{host}{reviewGamePath}"/>
<server url="{host}{gamePath}" isuse="true" serverName="Sandbox"/>
<fvalue>sandbox</fvalue>
<commenturl>{host}/pages/site.html</commenturl>
<spread spreadOffen="{referral}"/>
{features}</setting>
)";

// {host} is the one placeholder that platformFile() fills.
constexpr auto platformTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<platform>
<money>钻石</money>
<midrate>10</midrate>
<ios_activity_url>{host}/pages/activity.html</ios_activity_url>
<ios_about_url>{host}/pages/site.html</ios_about_url>
<ios_web_site>{host}/pages/site.html</ios_web_site>
<web_help_url>{host}/pages/site.html</web_help_url>
<web_forum_url>{host}/pages/forum.html</web_forum_url>
<account_safe>{host}/pages/account.html</account_safe>
</platform>
)";

// The file spells some switches as words and others as digits.
QString word(bool on) {
    return on ? "true" : "false";
}

QString digit(bool on) {
    return on ? "1" : "0";
}

// Empty while downloads are off. Otherwise the configured address is used, or this server's own
// root with a closing slash when none is set.
QString resourceUrlOf(const World& world) {
    if (!world.switches.downloads)
        return {};
    return world.switches.resourceUrl.isEmpty() ? world.host + '/' : world.switches.resourceUrl;
}

// Built anew for each request, so a changed switch shows at the next fetch.
WebReply settingsFile(World& world, const WebRequest&) {
    const Switches& switches = world.switches;
    // Replaced from top to bottom. {host} stands last so that a {host} inside an earlier value, or
    // inside the features, is filled in as well. The closed and review flags have no switch of
    // their own: each is on when its text is not empty.
    const std::pair<const char*, QString> values[] = {
        {"{closed}", word(!switches.closedNotice.isEmpty())},
        {"{closedNotice}", switches.closedNotice},
        {"{compress}", word(switches.compress)},
        {"{gamePath}", Server::gamePath},
        {"{reviewGamePath}", Server::reviewGamePath},
        {"{namePattern}", Accounts::namePattern},
        {"{passwordPattern}", Accounts::passwordPattern},
        {"{clientVersion}", switches.clientVersion},
        {"{mustUpdate}", digit(switches.mustUpdate)},
        {"{quickLogin}", digit(switches.quickLogin)},
        {"{resourceUrl}", resourceUrlOf(world)},
        {"{inReview}", word(!switches.versionsInReview.isEmpty())},
        {"{versionsInReview}", switches.versionsInReview},
        {"{referral}", digit(switches.referral)},
        {"{host}", world.host},
    };
    // The features are markup, so they go in unescaped, and before the loop, which then fills any
    // placeholders they contain.
    QString text = QString(settingsTemplate).replace("{features}", world.routes.settings);
    // Most values land inside quoted attributes, so they are escaped: a quotation mark in the
    // closing notice becomes &quot; and doesn't end the attribute.
    for (const auto& [placeholder, value] : values)
        text.replace(placeholder, value.toHtmlEscaped());
    return WebReply::xml(text);
}

WebReply platformFile(World& world, const WebRequest&) {
    return WebReply::xml(QString(platformTemplate).replace("{host}", world.host));
}

} // namespace

void serveOperatorFiles(Routes& routes) {
    // Both device families get the same two handlers, so the files differ by address and not by
    // content.
    for (const QString base : {"/ios/kivara", "/android/kivara"}) {
        routes.page(base + "/settings.xml", settingsFile);
        routes.page(base + "/platform.xml", platformFile);
    }
    routes.page("/ios/kivara/kivara/zh_CN/settings.xml", settingsFile); // the fallback address
    routes.page("/ios/kivara/platformCheck.xml", platformFile);
}

} // namespace brisko::sandbox
