// What the operator tells the players: scrolling notices, the activity page and reminders on the device.

#include "net/NoticeMessages.h"
#include "net/PlayerMessages.h"
#include "sandbox/base/Call.h"

namespace brisko::sandbox {

namespace {

constexpr int systemColor = 0xFF80FF;
constexpr int ordinaryColor = 0xFFE391;
constexpr int pixelsPerSecond = 110;

constexpr auto reminders = R"(<apnsList deleteAll="1">
<apns messageKey="36Hour" deletePre="0" fireDate="129600" repeatInterval="0" repeatCount="0" messageValue="noShow"
    alertAction="起航" alertBody="船长，精力已经补满，舰队在等你起航！"/>
</apnsList>)";

struct Notices {
    static constexpr auto section = "notices";
    /// The client's polls name only the notices that still wait on its side, so they cannot tell this.
    int lastId = 0;
};

void announce(Call& call, const QString& text, int color) {
    const int id = ++call.state<Notices>().lastId;
    call.send(GC_SYSTEM_NOTICE, List<GameNoticeInfo>{share(GameNoticeInfo{id, text, color, pixelsPerSecond})});
}

void poll(Call& call) {
    if (call.state<Notices>().lastId == 0)
        announce(call, "欢迎来到母港！祝各位船长一帆风顺，满载而归。", ordinaryColor);
}

} // namespace

void serveNotices(Routes& routes) {
    routes.on(CG_SYSTEM_NOTICE, poll);
    routes.setting(reminders);

    routes.command("公告", "滚动公告", "公告的内容",
                   [](Call& call, const QString& text) { announce(call, text.toHtmlEscaped(), systemColor); });
    routes.command("公告", "打开活动页", [](Call& call) { call.send(GC_OPEN_ACTIVITY_WINDOW, 1); });
}

} // namespace brisko::sandbox
