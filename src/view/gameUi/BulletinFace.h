#pragma once

#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"
#include "platform/display/Sprite.h"
#include "platform/time/Scheduler.h"

#include <deque>

namespace brisko {

class TextField;

/// The notice strip. It asks the server for notices once a minute, and is shown only while one crosses it.
class BulletinFace : public Sprite, public IResponder {
public:
    /// The most notices that may wait.
    static constexpr std::size_t MAXLENGTH = 100;
    /// The next poll. Cancelling it stops the polling until the next sign-in.
    static inline DelayedCall timeOutId;

    /// Whether a notice crosses as one line, or rises as a wrapped text.
    void setHorOrVer(bool horizontal);

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

protected:
    void onCreated() override;

private:
    using Queue = std::deque<Shared<GameNoticeInfo>>;

    void poll();
    void resumePolling();
    void receive(const List<GameNoticeInfo>& notices);
    void cutToCap();

    /// Stops and hides the strip when none waits.
    void showNext();
    void step();
    void setMoving(bool moving);
    void pause();
    void resume();

    TextField* text = nullptr;
    Queue systemNoticeArray;
    Queue normalNoticeArray;
    /// Null while the strip is idle.
    Shared<GameNoticeInfo> current_;
    bool horizontal_ = true;
    Milliseconds startTime_ = 0;
    std::optional<Milliseconds> pauseTime_;
    ResponderMediator mediator_;
};

} // namespace brisko
