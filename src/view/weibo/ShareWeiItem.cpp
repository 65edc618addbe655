/*
 * Presents one microblog service's state and sends its bind, share and claim requests. The owner
 * assigns both records and then calls updateData, which sets the texts and decides which buttons
 * can be used. Binding goes to AuthWebControl, sharing opens the message panel in the settings
 * view, and claiming goes straight to the server.
 */
#include "view/weibo/ShareWeiItem.h"

#include "components/Theme.h"
#include "model/locale/LocaleManager.h"
#include "model/records/SocialRecords.h"
#include "net/WeiboMessages.h"
#include "shell/ViewManager.h"
#include "view/settings/SettingLayer.h"
#include "view/weibo/AuthWebControl.h"
#include "view/weibo/WeiboMsgPanel.h"

namespace brisko {

void ShareWeiItem::createChildren() {
    // Both bind buttons take this same frame; updateData keeps exactly one of them visible.
    constexpr Box bindFrame{20, 82, 200, 57};
    const Theme::OnTap onBind{this, &ShareWeiItem::bind};

    nameLabel = add(Theme::label({}, Theme::heading.sized(30)), {.name = "name", .frame = {80, 20, 180}});
    shareLabel = add(Theme::label({}, Theme::body.sized(30).centered()), {.name = "shares", .frame = {260, 20, 216}});
    stateLabel =
        add(Theme::label({}, Theme::heading.sized(30).rightAligned()), {.name = "state", .frame = {476, 20, 122}});
    bindButton = add(Theme::button(tr("weibo.bind"), onBind, Theme::Tint::Brass), {.name = "bind", .frame = bindFrame});
    changeBindButton = add(Theme::button(tr("weibo.changeBind"), onBind), {.name = "changeBind", .frame = bindFrame});
    shareButton = add(Theme::button(tr("weibo.share"), {this, &ShareWeiItem::share}),
                      {.name = "share", .frame = {230, 82, 200, 57}});
    rewardButton = add(Theme::pictureButton(QString("Art('commonAssets/领奖.png')"), {this, &ShareWeiItem::claim}),
                       {.name = "reward", .frame = {440, 82}});
}

// Requires weiBoInfoData to be set, as it is read without a check; weiBoData may be empty here.
void ShareWeiItem::updateData() {
    const WeiboInfoData& info = *weiBoInfoData;
    const bool bound = info.bindFlag != 0;
    nameLabel->setText(info.name);
    shareLabel->setText(tr("weibo.shareLabel", info.weiboTimes));
    shareLabel->setVisible(bound);
    stateLabel->setText(bound ? tr("weibo.binding") : tr("weibo.unBinding"));
    stateLabel->setColor(bound ? Theme::green : Theme::mist);
    bindButton->setVisible(!bound);
    changeBindButton->setVisible(bound);
    shareButton->setEnabled(bound);
    // With bindFlag 1 and rewardTimes 0 the service can be shared but not claimed; with bindFlag 0
    // neither works, whatever rewardTimes says.
    rewardButton->setEnabled(bound && info.rewardTimes != 0);
}

void ShareWeiItem::bind() {
    if (weiBoData)
        AuthWebControl::getInstance().sendBingding(*weiBoData);
}

void ShareWeiItem::share() {
    // The request names the service by weiboId, and the panel opens without waiting for the text,
    // which reaches it later through a notice.
    WeiboCGMessage::CG_WEIBO_CONTENT(weiBoInfoData->weiboId);
    ViewManager::getInstance().getView<SettingLayer>(ViewType::SETTING, true)->weiboMsg->setVisible(true);
}

void ShareWeiItem::claim() {
    // Claims by appName, which comes from the settings record and not from the server's one.
    if (weiBoData)
        WeiboCGMessage::CG_WEIBO_REWARD(weiBoData->appName);
}

} // namespace brisko
