/*
 * Builds the settings list and keeps it in step with the account data and the server. A sound
 * switch writes a watchable value, and the bindings on it choose which of its two buttons shows.
 * Push hours and microblog services come in through handleResponder(), the hours after a request
 * from here. onShow() resets the screen at each entry, but spares a service list that arrived just
 * before it.
 */
#include "view/settings/SettingLayer.h"

#include "components/Theme.h"
#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/config/IOSAccountModelLocator.h"
#include "model/locale/LocaleManager.h"
#include "model/records/SocialRecords.h"
#include "net/PlayerMessages.h"
#include "services/sound/SoundManager.h"
#include "shell/ShellCMD.h"
#include "shell/ViewManager.h"
#include "shell/login/LoginManager.h"
#include "shell/login/PlatFormManager.h"
#include "view/settings/ChangeID.h"
#include "view/settings/SettingBusyTime.h"
#include "view/weibo/WeiBoBtnItemRender.h"
#include "view/weibo/WeiboMsgPanel.h"
#include "view/weibo/WeiboRewardPanel.h"

namespace brisko {
namespace {

constexpr double ROW_HEIGHT = 100;
constexpr double BANNER_HEIGHT = 168;
// Starts at the caption's x of 104 and ends at 104 + 364 = 468, just short of the buttons at 474.
// A wider detail would run under them.
constexpr Box ROW_DETAIL{104, 54, 364};
constexpr Box ROW_BUTTON{474, 20};
constexpr Box BANNER_BUTTON{474, 88};

IOSAccountModelLocator& account() {
    return IOSAccountModelLocator::getInstance();
}

Group* addRow(Group& rows, const char* name, const char* pictogram, const QString& caption) {
    // The position stays at 0, 0 because the VGroup that holds the rows places them; the height
    // tells it how much room to leave.
    auto* row = rows.add<Group>({.name = name, .frame = {0, 0, Theme::rowWidth, ROW_HEIGHT}});
    row->add(Theme::panel(Theme::Panel::Row), {.frame = {0, 0, Theme::rowWidth, ROW_HEIGHT}});
    row->add(Theme::pictogram(pictogram), {.frame = {22, 17, 66, 66}});
    row->add(Theme::label(caption, Theme::heading), {.frame = {104, 14}});
    return row;
}

Group* addBanner(Group& rows, const char* name, const char* picture, const QString& caption, const QString& detail) {
    auto* row = rows.add<Group>({.name = name, .frame = {0, 0, Theme::rowWidth, BANNER_HEIGHT}});
    // The picture goes in first, so that the texts and the button added later lie over it.
    row->add(Theme::picture(picture));
    row->add(Theme::label(caption, Theme::title.sized(34)), {.frame = {24, 36}});
    row->add(Theme::label(detail, Theme::body.withOutline()), {.frame = {26, 92}});
    return row;
}

} // namespace

void SettingLayer::createChildren() {
    add(Theme::screenBackground());
    add(Theme::titleBar(tr("SettingLayer.title")), {.frame = Theme::topTitleArea});
    auto* scroller = add<AdvanceScroller>({.name = "settingScroller", .frame = Theme::tallListArea});
    addRows(*scroller->add<VGroup>({.frame = {0, 0, Theme::screen.width}}, Theme::gap, HAlign::Center));
    // The sub-views come after the scroller so that they cover the list when shown. They start
    // hidden, and the rows' buttons open them.
    changeIDview = add<ChangeID>({.name = "changeIDview", .visible = false});
    weiboMsg = add<WeiboMsgPanel>({.name = "weiboMsg", .visible = false});
    rewardPanel = add<WeiboRewardPanel>({.name = "rewardPanel", .visible = false});
    setBusyTime = add<SettingBusyTime>({.name = "setBusyTime", .visible = false});

    // Comes after the children, because the notice handlers write to weiboList, busyTime and
    // setBusyTime, which are null until then.
    mediator_.initialized(this);
    // The form cannot tell by itself that the switch went through; this event closes it.
    EventBus::add(ShellCMD::HIDE_ACCOUNT_SWITCH, changeIDview, &ChangeID::hide);
}

void SettingLayer::addRows(Group& rows) {
    music = addRow(rows, "music", "music", tr("SettingLayer.music"));
    music->add(Theme::label(tr("SettingLayer.musicHint"), Theme::hint), {.frame = ROW_DETAIL});
    addSwitch(*music, "openmusic", account().bg_sound_close, false);
    addSwitch(*music, "closemusic", account().bg_sound_close, true);

    sound = addRow(rows, "sound", "speaker", tr("SettingLayer.sound"));
    sound->add(Theme::label(tr("SettingLayer.soundHint"), Theme::hint), {.frame = ROW_DETAIL});
    addSwitch(*sound, "opensound", account().effect_sound_close, false);
    addSwitch(*sound, "closesound", account().effect_sound_close, true);

    changeID = addRow(rows, "changeID", "captain", tr("SettingLayer.account"));
    accountTXT = changeID->add(Theme::label({}, Theme::hint), {.name = "accountTXT", .frame = ROW_DETAIL});
    // changeIDview is still null while the rows are built. The lambda captures `this` and reads
    // the pointer at the tap, when it is set.
    changeID->add(Theme::smallButton(tr("SettingLayer.switch"), {this, [this] { changeIDview->show(); }}),
                  {.name = "changeIDbt", .frame = ROW_BUTTON});

    Group* push = addRow(rows, "push", "bell", tr("SettingLayer.push"));
    busyTime = push->add(Theme::label({}, Theme::figure), {.name = "busyTime", .frame = ROW_DETAIL});
    push->add(Theme::smallButton(tr("SettingLayer.adjust"), {this, &SettingLayer::openHours}),
              {.name = "pushbt", .frame = ROW_BUTTON});

    web = addBanner(rows, "web", "Art('gameAssets/settings/web.png')", tr("SettingLayer.web"),
                    tr("SettingLayer.webHint"));
    web->add(Theme::smallButton(tr("SettingLayer.visit"), {this, &SettingLayer::openWebSite}),
             {.name = "webbt", .frame = BANNER_BUTTON});

    forum = addBanner(rows, "forum", "Art('gameAssets/settings/forum.png')", tr("SettingLayer.forum"),
                      tr("SettingLayer.forumHint"));
    forum->add(Theme::smallButton(tr("SettingLayer.visit"), {this, &SettingLayer::openForum}),
               {.name = "forumbt", .frame = BANNER_BUTTON});

    // The list starts empty; showServices() supplies its items.
    weiboList = rows.add(Theme::list(), {.name = "weiboList"})->rows<WeiBoBtnItemRender>();
}

/// One of a switch's two buttons. It shows the position that it moves the switch from, and only while it is there.
void SettingLayer::addSwitch(Group& row, const char* name, Watchable<int>& isOff, bool turnsOff) {
    const QString picture = turnsOff ? "Art('gameAssets/settings/on.png')" : "Art('gameAssets/settings/off.png')";
    // isOff is held by reference, so it must outlive the button. The callers pass members of the
    // account singleton.
    const auto flip = [&isOff, turnsOff] {
        isOff = turnsOff ? 1 : 0;
        // Passes both switches whichever was tapped, and so must follow the assignment, or the old
        // value would be applied.
        SoundManager::getInstance().ctrlSoundPlay(account().bg_sound_close, valume, account().effect_sound_close,
                                                  valume);
    };
    Button* button = row.add(Theme::pictureButton(picture, {this, flip}), {.name = name, .frame = ROW_BUTTON});
    // Both buttons of a pair sit at ROW_BUTTON, and this shows exactly one. With isOff at 1, the
    // button with turnsOff false shows, as true != false; with 0, the other one does. Any value
    // but 1 counts as on.
    isOff.bind({button, [button, &isOff, turnsOff] { button->setVisible((isOff == 1) != turnsOff); }});
}

void SettingLayer::creationCompleteHandler() {
    weburl_ = PlatFormManager::officeWebUrl;
    forumurl_ = PlatFormManager::discussWebUrl;
    // Asked for at once, because the push row shows the hours even if the editor is never opened.
    PlayerCGMessage::CG_PUSH_NOTITFICATION_SETTING_VIEW();
}

void SettingLayer::onShow() {
    // Reads the flag and lowers it in one step, so a list that came ahead is spared for one entry
    // only. At the next entry without a new list, the old services are removed.
    if (!std::exchange(listCameAhead_, false)) {
        weiboBtnInfoList_ = nullptr;
        weiboList->setDataProvider(weiboBtnInfoList_);
    }
    rewardPanel->setVisible(false);
    weiboMsg->setVisible(false);
    setBusyTime->setVisible(false);
    // Read afresh at each entry, so an account bound in the meantime appears the next time the
    // screen is shown.
    accountTXT->setText(LoginManager::isBindAccount ? tr("SettingLayer.accountName", account().accountName.get())
                                                    : tr("SettingLayer.unBindAccountName"));
    const bool inReview = account().currentClientIsChecking;
    for (Group* row : {web, forum}) {
        row->setVisible(!inReview);
        // The height changes along with the visibility, so that a hidden banner takes 1 in the
        // column instead of 168. The other branch restores it, since the flag may differ at the
        // next entry.
        row->setHeight(inReview ? 1 : BANNER_HEIGHT);
    }
}

void SettingLayer::openHours() {
    // The editor opens without waiting for the answer. It shows the hours it already holds until
    // showPushSetting() brings the server's.
    PlayerCGMessage::CG_PUSH_NOTITFICATION_SETTING_VIEW();
    setBusyTime->setVisible(true);
}

void SettingLayer::openPage(const QString& titlePicture, const QString& address) {
    // Both pages share one browser, so the title has to be set anew each time, before show().
    browser->titlepath = titlePicture;
    browser->show(address);
}

BusInterests SettingLayer::listResponderinterests() const {
    // Keep this in step with handleResponder(): a notice needs its id here and a handler there.
    return {ApplicationCMD::GC_WEIBO_LIST, ApplicationCMD::GC_PUSH_NOTITFICATION_SETTING};
}

void SettingLayer::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_WEIBO_LIST, this, &SettingLayer::showServices);
    notice.on(ApplicationCMD::GC_PUSH_NOTITFICATION_SETTING, this, &SettingLayer::showPushSetting);
}

void SettingLayer::showServices(const List<WeiboInfoData>& services) {
    weiboBtnInfoList_ = make<ArrayList<Shared<WeiboInfoData>>>(services);
    weiboList->setDataProvider(weiboBtnInfoList_);
    // True if the list arrives while another screen is current; the coming onShow() then keeps it.
    // A list that arrives with the settings already open is simply displayed, and the next entry
    // clears it.
    listCameAhead_ = ViewManager::getInstance().currentView() != ViewType::SETTING;
    Global::g_SceneManager = this;
}

void SettingLayer::showPushSetting(int enabled, int start, int end) {
    setBusyTime->update(enabled, start, end);
    // This label belongs to the row, not to the editor. Arrow taps there do not change it; it
    // shows the hours last reported by the server.
    busyTime->setText(SettingBusyTime::windowText(start, end));
}

} // namespace brisko
