// The hours in which the player wants no push notification. The sandbox keeps them, and pushes nothing.

#include "net/PlayerMessages.h"
#include "sandbox/base/Call.h"

namespace brisko::sandbox {

namespace {

struct PushHours {
    static constexpr auto section = "pushHours";
    bool enabled = false;
    int start = 0;
    int end = 8;
};

void sendHours(Call& call) {
    const PushHours& hours = call.state<PushHours>();
    call.send(GC_PUSH_NOTITFICATION_SETTING, hours.enabled, hours.start, hours.end);
}

} // namespace

void servePushHours(Routes& routes) {
    routes.on(CG_PUSH_NOTITFICATION_SETTING_VIEW, sendHours);
    routes.on(CG_PUSH_NOTITFICATION_SETTING, [](Call& call, int enabled, int start, int end) {
        call.state<PushHours>() = {enabled != 0, start, end};
        sendHours(call);
    });
}

} // namespace brisko::sandbox
