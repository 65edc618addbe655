#pragma once

#include "components/BaseView.h"
#include "components/browser/InnerBrowserView.h"
#include "framework/core/ArrayList.h"
#include "model/records/RecordsFwd.h"
#include "platform/core/Watchable.h"

namespace brisko {

class ChangeID;
class DataGroup;
class Label;
class SettingBusyTime;
class WeiboMsgPanel;
class WeiboRewardPanel;

/// The settings: sound, account, push hours, the operator's pages and the microblogs. The view manager saves the sound
/// switches when the player leaves.
class SettingLayer : public BaseView, public IResponder {
public:
    void onShow() override;

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

    Group* music = nullptr;
    Group* sound = nullptr;
    Group* changeID = nullptr;
    Label* accountTXT = nullptr;
    Label* busyTime = nullptr;
    Group* web = nullptr;
    Group* forum = nullptr;
    DataGroup* weiboList = nullptr;

    ChangeID* changeIDview = nullptr;
    WeiboMsgPanel* weiboMsg = nullptr;
    WeiboRewardPanel* rewardPanel = nullptr;
    SettingBusyTime* setBusyTime = nullptr;

private:
    static constexpr int valume = 100;

    void createChildren() override;
    void creationCompleteHandler() override;
    void addRows(Group& rows);
    void addSwitch(Group& row, const char* name, Watchable<int>& isOff, bool turnsOff);

    void openHours();
    void openWebSite() { openPage("Art('commonAssets/官网.png')", weburl_); }
    void openForum() { openPage("Art('commonAssets/论坛.png')", forumurl_); }
    void openPage(const QString& titlePicture, const QString& address);

    void showServices(const List<WeiboInfoData>& services);
    void showPushSetting(int enabled, int start, int end);

    QString weburl_;
    QString forumurl_;
    Ref<ArrayList<Shared<WeiboInfoData>>> weiboBtnInfoList_;
    /// The list is asked for with the switch to this screen, and usually comes before it.
    bool listCameAhead_ = false;
    const Ref<InnerBrowserView> browser = make<InnerBrowserView>();
    ResponderMediator mediator_;
};

} // namespace brisko
