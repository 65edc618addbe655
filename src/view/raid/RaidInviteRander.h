#pragma once

#include "framework/ui/containers/ItemRender.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class BitmapImage;
class Button;
class Label;

/// The row of a player who has attacked a raid boss.
class RaidInviteRander : public Row<PowerEnemyAttackInfo> {
private:
    void createChildren() override;
    void draw(const PowerEnemyAttackInfo& attacker) override;

    BitmapImage* crest = nullptr;
    Label* invitename = nullptr;
    Label* lv = nullptr;
    Label* dam = nullptr;
    Label* times = nullptr;
    Button* invitebt = nullptr;
};

} // namespace brisko
