/*
 * Lets the player edit a proposed post and sends it to the server. A notice brings the service's
 * name and a text to propose, which offers the text in the editor; once the editor reports it
 * erased, the counter begins to follow the changes. send wraps the text in a request under the
 * remembered name and hides the panel if the request went out.
 */
#include "view/weibo/WeiboMsgPanel.h"

#include "components/Theme.h"
#include "components/text/DraftArea.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "model/weibo/ConstConfig.h"
#include "model/weibo/WeiboRequest.h"
#include "net/WeiboMessages.h"
#include "shell/MessageLimit.h"

namespace brisko {
namespace {

/// Only what the counter counts down from; a longer post is still sent.
constexpr int SUGGESTED_LENGTH = 999;

} // namespace

void WeiboMsgPanel::createChildren() {
    constexpr Box field{48, 180, 484, 256};

    auto* frame = add(Theme::popUp(tr("weibo.shareTitle"), {580, 600}));
    // The negative inset widens the field by 12 on each side, from {48, 180, 484, 256} to {36,
    // 168, 508, 280}, which makes a border around the text.
    frame->add(Theme::panel(Theme::Panel::Inset), {.frame = field.inset(-12)});
    weiboName = frame->add(Theme::picture(), {.name = "weiboName", .frame = {36, 80, 80, 80}});
    frame->add(Theme::paragraph(tr("weibo.shareHint")), {.frame = {130, 90, 414}});
    m_weiboText = frame->add<DraftArea>({.name = "m_weiboText", .frame = field});
    // Counting waits for this event, so the offered text does not lower the counter from its
    // starting number.
    m_weiboText->addEventListener(DraftArea::ERASED, this, &WeiboMsgPanel::startCounting);
    auto* buttons = frame->add<HGroup>({.frame = {0, 496, 580}}, 40, HAlign::Center);
    buttons->add(Theme::button(tr("weibo.send"), {this, &WeiboMsgPanel::send}, Theme::Tint::Brass),
                 {.name = "m_sendBtn"});
    buttons->add(Theme::button(tr("common.cancel"), {this, &WeiboMsgPanel::hide}), {.name = "m_CloseBtn"});
    frame->add(Theme::label(tr("weibo.charactersLeft"), Theme::hint.rightAligned()), {.frame = {280, 456, 180}});
    txtLeavingNum = frame->add(Theme::label(QString::number(SUGGESTED_LENGTH), Theme::figure),
                               {.name = "txtLeavingNum", .frame = {464, 454, 96}});
    mediator_.initialized(this);
}

BusInterests WeiboMsgPanel::listResponderinterests() const {
    return {ApplicationCMD::GC_WEIBO_CONTENT};
}

void WeiboMsgPanel::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_WEIBO_CONTENT, this, &WeiboMsgPanel::propose);
}

// Keeps the name for send, whichever service it is. A name that matches neither case leaves the
// logo as it was, but its text is still offered.
void WeiboMsgPanel::propose(const QString& appName, const QString& text) {
    weiboData_.appName = appName;
    if (appName == "sina_weibo")
        weiboName->setSource("Art('commonAssets/新浪微博.png')");
    else if (appName == "qq_weibo")
        weiboName->setSource("Art('commonAssets/腾讯微博.png')");
    m_weiboText->suggest(text);
}

void WeiboMsgPanel::startCounting() {
    m_weiboText->addEventListener(Event::CHANGE, this, &WeiboMsgPanel::count);
}

void WeiboMsgPanel::count() {
    // Ten characters leave 989, and 1005 give -6, as nothing stops at zero. QString counts UTF-16
    // units, so an emoji outside the basic plane takes two.
    txtLeavingNum->setText(QString::number(SUGGESTED_LENGTH - m_weiboText->text().size()));
}

void WeiboMsgPanel::send() {
    const QString request =
        weiboRequest(ConstConfig::WEIBO_SEND_MSG, weiboData_.appName, {{"comment", m_weiboText->text()}});
    // A refused request keeps the panel open, so that the player can still change the draft.
    if (sendOrRefuse(WeiboCGMessage::CG_WEIBO_SEND, request))
        hide();
}

} // namespace brisko
