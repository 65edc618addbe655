#pragma once

#include "framework/ui/containers/Group.h"
#include "platform/time/Scheduler.h"

namespace brisko {

class BaseLoadingBar;
class BitmapImage;
class DownloadImage;

/// A fighter of the boss playback: one of the player's units with its small bar, or the boss.
class HeadEx : public Group {
public:
    /// Called when the picture of one of the player's units has punched.
    Callback<> attackCallBack;

    void setIsBoss(bool isBoss);

    /// The boss has no bar of its own, and sends its changes to `bossBar`.
    void refresh(int photo, int hp, int maxHP, BaseLoadingBar* bossBar = nullptr);
    /// Also ends whatever is still moving on it.
    void clear();

    /// Shows a change of hit points, negative for a loss, and the skill's name if there is one.
    void defence(int subHP, int skill = 0);
    void attack(int skill);

private:
    struct Look;
    struct Glows;

    void createChildren() override;
    const Look& look() const;

    void showSkill(int skill, Glows glows, double seconds);
    void showFigure(int change);
    void flash();
    void endFlash();
    void punch();
    void greyPhoto();

    Group* all = nullptr;
    BitmapImage* bg1 = nullptr;
    BitmapImage* bg2 = nullptr;
    DownloadImage* photoImg = nullptr;
    Group* groupHP = nullptr;
    Group* groupMask = nullptr;
    BitmapImage* hpNumBG = nullptr;
    Group* groupHPNum = nullptr;
    Group* groupSkill = nullptr;

    BaseLoadingBar* ownBar = nullptr;
    Weak<BaseLoadingBar> bossBar_;
    Shape* tint = nullptr;
    DelayedCall flashEnd_;
    bool isBoss_ = false;
};

} // namespace brisko
