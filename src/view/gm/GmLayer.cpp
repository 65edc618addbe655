/*
 * Shows the server's commands as a tree and sends back the one that is picked. A tap in the tree
 * does not call this layer directly: it arrives as a CC_CLICK_GM_FUNC notice. A command without
 * text is sent at once, while one that takes text is held in armed_ until confirm() sends it with
 * the input.
 */
#include "view/gm/GmLayer.h"

#include "components/Theme.h"
#include "components/figures/PlayerInfoFace.h"
#include "framework/ui/controls/TextInput.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "model/records/FuncRecords.h"
#include "net/GamefuncMessages.h"
#include "shell/MessageLimit.h"
#include "view/gm/GmFuncList.h"

namespace brisko {

void GmLayer::createChildren() {
    add(Theme::screenBackground());
    add(Theme::picture("Art('gameAssets/gm/console.png')"), {.frame = {8, 202}});
    add<PlayerInfoFace>({.frame = Theme::headerArea});
    add(Theme::titleBar(tr("GmLayer.title")));
    gmMap = add<GmFuncList>({.name = "gmMap"});
    gmMap->setViewX(36);
    gmMap->setViewY(226);
    gmMap->setViewW(572);
    gmMap->setViewH(482);

    usage = add<Group>({.name = "usage", .frame = {44, 744}});
    usage->add(Theme::pictogram("wrench"), {.frame = {0, 0, 72, 72}});
    usage->add(Theme::paragraph(tr("GmLayer.usage")), {.frame = {92, 4, 460}});
    intro = add(Theme::label({}, Theme::figure), {.name = "intro", .frame = {40, 730, 560}});
    inputWell = add(Theme::panel(Theme::Panel::Input), {.frame = {40, 768, 420, 60}});
    input = add<TextInput>({.name = "input", .frame = {54, 768, 392, 60}});
    Theme::apply(Theme::typed, *input);
    sure = add(Theme::smallButton(tr("common.sure"), {this, &GmLayer::confirm}, Theme::Tint::Brass),
               {.name = "sure", .frame = {472, 768}});
    // Starts with the usage text in the place of the prompt.
    showPrompt(false);
    mediator_.initialized(this);
}

BusInterests GmLayer::listResponderinterests() const {
    return {ApplicationCMD::GC_GM_FUNC_LIST, ApplicationCMD::CC_CLICK_GM_FUNC};
}

void GmLayer::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_GM_FUNC_LIST, this, &GmLayer::UpdateMapList);
    notice.on(ApplicationCMD::CC_CLICK_GM_FUNC, this, &GmLayer::clickGmFunc);
}

void GmLayer::UpdateMapList(const List<GmFuncInfoData>& commands) {
    gmfuncMapList_ = commands;
    // addSubItem() only ever adds, so the old groups have to go first or withdrawn commands would
    // stay.
    gmMap->clear();
    for (const Shared<GmFuncInfoData>& command : gmfuncMapList_)
        gmMap->addSubItem(command);
}

void GmLayer::clickGmFunc(const Shared<GmFuncInfoData>& command) {
    if (!command)
        return;
    const bool takesText = command->ifExpand == 1;
    // Each pick replaces the armed command, and one that needs no text disarms it, so `sure`
    // cannot run a command picked earlier.
    armed_ = takesText ? command : nullptr;
    intro->setText(takesText ? command->expandDesc : QString());
    // Words typed for another command must not go out with this one.
    input->setText({});
    showPrompt(takesText);
    if (!takesText)
        GamefuncCGMessage::CG_GM_FUNC(command->funcId, "");
}

void GmLayer::showPrompt(bool shown) {
    // The type is spelled out because the four pointers have different classes, from which no
    // common element type could be deduced.
    for (Component* part : std::initializer_list<Component*>{intro, inputWell, input, sure})
        part->setVisible(shown);
    usage->setVisible(!shown);
}

void GmLayer::confirm() {
    // The command is let go only when sendOrRefuse() returns true. After a refusal it stays armed,
    // so the text can be changed and confirmed again; after a success another tap on `sure` does
    // nothing until a command is picked.
    if (armed_ && sendOrRefuse(GamefuncCGMessage::CG_GM_FUNC, armed_->funcId, input->text()))
        armed_ = nullptr;
}

} // namespace brisko
