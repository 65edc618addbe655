/*
 * Declares a pop-up that opens on a notice, which is why open is private while update, hide and
 * stopTimer can be called from outside.
 */
#pragma once

#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "framework/ui/containers/Group.h"

namespace brisko {

class CountdownLine;
class Label;
class RecoveryCountdowns;

/// The pop-up behind the header: the player's figures in full, and when they recover.
class PlayerDetail : public Group, public IResponder {
public:
    // Also read by createChildren, which subtracts x and y to place the pop-up, so a change here
    // shifts both.
    static constexpr Box FRAME{8, 10, 625, 841};

    void update();
    void hide();
    // Halts the three countdowns but leaves the panel visible; update sets them going again.
    void stopTimer();

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

protected:
    void createChildren() override;

private:
    void open();
    void onTimeUpdate();
    void drawFigures();

    Label* roleName = nullptr;
    Label* level = nullptr;
    Label* exp = nullptr;
    Label* gold = nullptr;
    Label* diamond = nullptr;
    Label* vimPoints = nullptr;
    Label* killPoints = nullptr;
    RecoveryCountdowns* vim = nullptr;
    RecoveryCountdowns* kill = nullptr;
    CountdownLine* protection = nullptr;
    ResponderMediator mediator_;
};

} // namespace brisko
