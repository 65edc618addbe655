#pragma once

#include "framework/ui/containers/Group.h"

namespace brisko {

class BitmapImage;
class DownloadImage;
class Label;
struct SideInfo;

/// The encounter splash, which introduces the opponent and waits for a tap.
class YuDi : public Group {
public:
    // The kinds, which differ in their banner.
    static constexpr int NONE = 0;
    static constexpr int CHALLENGER = 1;
    static constexpr int FLEET = 2;
    static constexpr int BOSS = 3;

    /// Starts the entrance. The owner shows the splash, and hides it when it is called back.
    void refresh(const QString& name, int defence, int attack, int hp, int photo, int type,
                 const Callback<>& overFuncCallBack);
    /// Shows the splash for a side's leader.
    void introduce(const SideInfo& enemy, int type, const Callback<>& overFuncCallBack);
    void clear();

private:
    void createChildren() override;
    void creationCompleteHandler() override;

    void landLettering();
    void acceptTaps();
    void onTap();

    BitmapImage* bmPenXue = nullptr;
    Group* groupPhoto = nullptr;
    DownloadImage* photoImg = nullptr;
    Group* groupDelayShow = nullptr;
    Label* txtName = nullptr;
    Label* txtAttack = nullptr;
    Label* txtDefence = nullptr;
    Label* txtHP = nullptr;
    Group* groupWenZi = nullptr;
    BitmapImage* bmDiJiangJiaoZhen = nullptr;
    BitmapImage* bmJunTuanLaiXi = nullptr;
    BitmapImage* bmZhaoYuDiShou = nullptr;
    BitmapImage* bmTouchToFight = nullptr;

    bool canClick_ = false;
    Callback<> overFuncCallBack_;
};

} // namespace brisko
