/*
 * Builds the permanent layer of the game screen and turns presses on its bottom bar into view
 * changes. A press comes either from the mouse or as an index in a MAIN_FUN_LIST notice, and both
 * end in clickItemRender. That method closes what may lie over the screen, moves the marker,
 * switches the view and tells the server. Indexed presses depend on the buttons list, which
 * renderMainFunc fills as the bar draws its rows, so an index finds nothing before that.
 */
#include "view/gameUi/GameUILayer.h"

#include "components/Theme.h"
#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/ids/GameFuncType.h"
#include "model/player/GameFuncModelLocator.h"
#include "net/GamefuncMessages.h"
#include "net/QuestMessages.h"
#include "services/ResourcePath.h"
#include "shell/GameSceneManager.h"
#include "shell/ShellCMD.h"
#include "shell/ViewManager.h"
#include "view/gameUi/ActivityWindow.h"
#include "view/gameUi/BagItemUsePanel.h"
#include "view/gameUi/BulletinFace.h"
#include "view/gameUi/FunctionButton.h"
#include "view/gameUi/LoginRewardPanel.h"
#include "view/gameUi/PlayerDetail.h"
#include "view/gameUi/PlayerLevelUp.h"
#include "view/weibo/AuthWebControl.h"

#include <algorithm>

namespace brisko {
namespace {

constexpr double BUTTONS_TOP = 858;
constexpr double BUTTON_GAP = 3;
constexpr double MARKER_OFFSET = 2;

/// These screens need no word to the server before they are shown.
bool opensUnannounced(int funcId) {
    // The task screen isn't listed, because clickItemRender gives it a request of its own before
    // it asks here.
    return funcId == GameFuncType::MALL || funcId == GameFuncType::BAG_ITEM || funcId == GameFuncType::ARRAY;
}

} // namespace

void GameUILayer::createChildren() {
    add(Theme::picture("Art('gameAssets/gameUI/noticeStrip.png')"), {.frame = Theme::noticeArea, .touchable = false});
    Bulletin = add<Group>({.name = "Bulletin", .frame = {48, 1}});
    Bulletin->add<BulletinFace>();
    add(Theme::picture("Art('gameAssets/gameUI/bar.png')"), {.name = "bar", .frame = Theme::bottomBarArea});
    add<VGroup>({.frame = {0, BUTTONS_TOP}})
        ->add(Theme::strip(BUTTON_GAP), {.name = "mainFunc"})
        ->rows<ButtonItemRender>()
        ->onRender(this, &GameUILayer::renderMainFunc)
        ->setDataProvider(GameFuncModelLocator::getInstance().mainFuncList);
    bottomBtnSelMask =
        add(Theme::picture("Art('gameAssets/gameUI/selected.png')"),
            {.name = "bottomBtnSelMask", .frame = {MARKER_OFFSET, BUTTONS_TOP}, .visible = false, .touchable = false});
    add<PlayerDetail>({.name = "playerDetail", .frame = PlayerDetail::FRAME, .visible = false});
    itemUseAlert = add<BagItemUsePanel>({.name = "itemUseAlert", .visible = false});
    add<PlayerLevelUp>({.name = "playerLevelUp", .frame = PlayerLevelUp::FRAME, .visible = false});
    add<LoginRewardPanel>({.name = "loginreward", .visible = false});
    activity = add<ActivityWindow>({.name = "activity", .visible = false});

    // Joining the bus comes after the children are made, since the handlers use the marker and the
    // item panel without checking for null.
    mediator_.initialized(this);
    EventBus::add(ShellCMD::SHOW_BULLETIN, this, [this] { Bulletin->setVisible(true); });
}

BusInterests GameUILayer::listResponderinterests() const {
    return {ApplicationCMD::MAIN_FUN_LIST, ApplicationCMD::IOS_BACK_LOGIN_SCEEN};
}

void GameUILayer::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::MAIN_FUN_LIST, this, &GameUILayer::pressButtonAt);
    notice.on(ApplicationCMD::IOS_BACK_LOGIN_SCEEN, GameSceneManager::backToLogin);
}

void GameUILayer::renderMainFunc(ButtonItemRender& button) {
    const Shared<GameFuncInfo> entry = FunctionButton::entryOf(button);
    // A row without an entry gets no picture or listener and takes no place in the list of
    // buttons.
    if (!entry)
        return;
    FunctionButton::dress(button, ResourcePath::getMainGameFuncEmbedPath(FunctionButton::menuText(*entry)));
    button.addEventListener(MouseEvent::MOUSE_DOWN, this, &GameUILayer::onButtonPressed);
    // A row may be drawn more than once. Comparing addresses keeps one place per button, so that
    // an index goes on meaning the same button.
    if (std::ranges::none_of(buttons, [&](const auto& known) { return known.get() == &button; }))
        buttons.emplace_back(&button);
    bottomBtnSelMask->setVisible(true);
}

void GameUILayer::onButtonPressed(MouseEvent& event) {
    clickItemRender(FunctionButton::tappedIn(event));
}

void GameUILayer::pressButtonAt(int index) {
    // With five buttons, 0 to 4 press one. NO_BUTTON, which is -1, and an index past the end both
    // hide the marker and leave the view as it is.
    if (index >= 0 && index < std::ssize(buttons))
        clickItemRender(*buttons[index]);
    else
        bottomBtnSelMask->setVisible(false);
}

// Closing the pop-ups and moving the marker come before the view is compared, so they happen even
// when the button's screen is already open. The mouse and the bus share this path, which keeps the
// marker and the view in step.
void GameUILayer::clickItemRender(const ButtonItemRender& button) {
    const Shared<GameFuncInfo> entry = FunctionButton::entryOf(button);
    if (!entry)
        return;
    AuthWebControl::getInstance().close();
    itemUseAlert->onHide();
    bottomBtnSelMask->setVisible(true);
    // The group around the strip stands at x 0, so the button's own x serves in this layer too: a
    // button at 93 puts the marker at 95.
    bottomBtnSelMask->setX(button.x() + MARKER_OFFSET);

    ViewManager& views = ViewManager::getInstance();
    const int viewType = GameFuncModelLocator::funcID2ViewType(entry->funID);
    // Pressing the button of the open screen stops here, which spares the server a repeated
    // request.
    if (viewType == views.currentView())
        return;
    views.setCurrentView(viewType);
    // This test uses the view type, while the one below uses the function's id. Several ids could
    // lead to the task view, and each would send the city request instead of the general click
    // message.
    if (viewType == GameFuncType::TASK)
        QuestCGMessage::CG_CURRENT_CITY_DETAIL_NEW();
    else if (!opensUnannounced(entry->funID))
        GamefuncCGMessage::CG_CLICK_FUNC(entry->funID);
}

} // namespace brisko
