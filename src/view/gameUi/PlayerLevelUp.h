#pragma once

#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "framework/ui/containers/Group.h"

namespace brisko {

class Label;

/// Announces a new level and what it brings.
class PlayerLevelUp : public Group, public IResponder {
public:
    static constexpr Box FRAME{12, 220, 615, 532};

    /// Also tells the server that the player has seen it.
    void hide();

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

protected:
    void createChildren() override;

private:
    Label* addGain(const char* name, const char* pictogram, double y);
    void show(int newLevel, int maxVim, int maxKill, int cards, int goldGained, int showCardCount);
    void celebrate();

    Sprite* rays = nullptr;
    Sprite* crest = nullptr;
    Label* level = nullptr;
    Label* vimMax = nullptr;
    Label* killMax = nullptr;
    Label* gold = nullptr;
    Label* cardCount = nullptr;
    ResponderMediator mediator_;
};

} // namespace brisko
