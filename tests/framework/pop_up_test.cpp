/*
 * Checks how pop-ups block what lies under them and how alerts are laid out, reused and answered.
 * The tests open boxes through PopUpManager or Alert::show, tap them or the screen below, and
 * compare the answers gathered in heard. Modal boxes keep the application root deaf to the mouse
 * until the last of them has gone. Where a box is tapped, validate() comes between showing and
 * tapping it.
 */
#include "framework/ui/controls/Alert.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/core/ControlManager.h"
#include "framework/ui/core/Style.h"
#include "framework/ui/managers/PopUpManager.h"
#include "platform/device/Links.h"
#include "platform/text/TextField.h"
#include "tests/support/ToolkitTest.h"

#include <gmock/gmock.h>

namespace brisko::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PopUpTest : public ToolkitTest {
protected:
    // The last child of an alert holds its buttons. Both casts are unchecked, so this works only
    // while that child is a Sprite containing nothing but Buttons.
    static std::vector<Button*> buttonsOf(const Alert* box) {
        std::vector<Button*> buttons;
        for (const auto& child : static_cast<Sprite*>(box->children().back().get())->children())
            buttons.push_back(static_cast<Button*>(child.get()));
        return buttons;
    }

    // Notes the name together with the event's detail, which is the flag of the pressed button, as
    // in "notice 4" for OK.
    Alert::CloseHandler answerAs(const std::string& who) {
        return {screen, [this, who](const CloseEvent& event) { heard.push_back(who + std::to_string(event.detail)); }};
    }
};

TEST_F(PopUpTest, TheApplicationIsDeafUntilTheLastModalPopUpGoes) {
    auto* below = screen->add<Tile>();
    listen(below, MouseEvent::CLICK);
    const auto first = PopUpManager::createPopUp<Tile>(nullptr, true);
    const auto second = PopUpManager::createPopUp<Tile>(nullptr, true);
    const auto plain = PopUpManager::createPopUp<Tile>();
    // Adding a pop-up that is already up changes nothing: it stays lowest, at index 0, and a
    // single removal is enough.
    PopUpManager::addPopUp(first, nullptr, true);
    for (Tile* popUp : {first, second, plain})
        PopUpManager::centerPopUp(popUp);
    // For a tile of 100 on a stage of 640 by 960: (640 - 100) / 2 = 270 and (960 - 100) / 2 = 430.
    EXPECT_EQ(first->position(), QPointF(270, 430));
    EXPECT_EQ(first->parent()->getChildIndex(first), 0);
    validate();

    // With the plain one gone both modal ones still block, and with first gone second blocks
    // alone.
    for (Tile* popUp : {plain, first, second}) {
        tap(below);
        EXPECT_THAT(heard, IsEmpty());
        PopUpManager::removePopUp(popUp);
    }
    tap(below);
    EXPECT_THAT(heard, ElementsAre("click"));
}

TEST_F(PopUpTest, ManagersRefuseInstances) {
    EXPECT_THAT([] { PopUpManager(); },
                testing::ThrowsMessage<std::logic_error>("PopUpManager is not allowed instnacing!"));
    // Makes sure that the one instance exists, so the construction that follows is a second one.
    PopUpManagerImpl::getInstance();
    EXPECT_THROW(PopUpManagerImpl(), std::logic_error);
}

TEST_F(PopUpTest, AnAlertOrdersColoursAndNamesItsButtons) {
    const Alert* box = Alert::show("要买吗？", "购买", Alert::CANCEL | Alert::OK | Alert::NONMODAL);
    EXPECT_EQ(QRectF(box->x(), box->y(), box->width(), box->height()), QRectF(14, 307, 612, 346));
    const auto buttons = buttonsOf(box);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->label(), "确定");
    EXPECT_EQ(buttons[1]->label(), "关闭");
    EXPECT_TRUE(buttons[0]->skinClass() == Style::defaultBtnUpSkin() && buttons[1]->skinClass() == Style::RedBtnUpSkin);
    EXPECT_EQ(buttons[1]->localToGlobal() - box->position(), QPointF(316, 255));
    // Buttons are registered under the number of their flag, here 8 for CANCEL.
    EXPECT_EQ(ControlManager::getInstance().getComponent("alert_button_8"), buttons[1]);
}

TEST_F(PopUpTest, AnAlertGrowsWithItsMessageAndScalesWithTheScreen) {
    const Alert* tall = Alert::show(QString("行&#13;").repeated(12));
    const auto* message = static_cast<TextField*>(tall->getChildByName("message"));
    // A message too tall for the standard box stretches it; everything but the text takes 159.
    EXPECT_EQ(tall->height(), message->textHeight() + 159);

    Alert::scaleXNumber = Alert::scaleYNumber = 0.5;
    const Alert* small = Alert::show("小", {}, Alert::YES | Alert::NO);
    // Half of the standard 612 by 346. The scale has to be set before show, which sizes the box.
    EXPECT_EQ(QSizeF(small->width(), small->height()), QSizeF(306, 173));
    EXPECT_EQ(buttonsOf(small)[1]->x(), 162);
}

TEST_F(PopUpTest, AnAlertKeepsItsButtonsClearOfItsMessageAndOnTheStage) {
    for (const auto& [lines, scale] : {std::pair(7, 1.0), {12, 1.0}, {12, 1.5}, {80, 1.0}}) {
        Alert::scaleXNumber = Alert::scaleYNumber = scale;
        // One break fewer plus a closing character gives exactly the wanted number of lines.
        const Alert* box = Alert::show(QString("行&#13;").repeated(lines - 1) + "完");
        validate();
        const auto* message = static_cast<TextField*>(box->getChildByName("message"));
        const QRectF button = buttonsOf(box)[0]->getBounds(nullptr);
        EXPECT_LE(message->getBounds(nullptr).bottom(), button.top() + 1) << lines;
        EXPECT_LE(button.bottom(), stage.stageHeight()) << lines;
        // Only the message of 80 lines is too long for the stage and has to scroll.
        EXPECT_EQ(message->maxScrollV() > 1, lines == 80) << lines;
    }
}

TEST_F(PopUpTest, EachAlertAnswersItsOwnHandler) {
    const Alert* purchase = Alert::show("买", {}, Alert::BESURETOBUY | Alert::THINKABOUT, answerAs("purchase "));
    const Alert* notice = Alert::show("告示", {}, Alert::OK, answerAs("notice "));
    validate();
    // The notice was shown last and lies on top, so it is answered first; the purchase still
    // blocks the root.
    tap(buttonsOf(notice)[0]);
    EXPECT_FALSE(root->mouseChildren());
    tap(buttonsOf(purchase)[0]);
    EXPECT_TRUE(root->mouseChildren());

    EXPECT_EQ(Alert::show("再来"), purchase) << "the box is reused, but not its handler";
    validate();
    // This third tap adds nothing to heard, as the earlier handler no longer belongs to the box.
    tap(buttonsOf(purchase)[0]);
    EXPECT_THAT(heard, ElementsAre("notice 4", "purchase 64"));
}

TEST_F(PopUpTest, AnAlertShownByACloseHandlerGetsAnotherBox) {
    const Alert* second = nullptr;
    // The handler runs while the first box is still being closed, so that box cannot be handed out
    // again yet.
    const Alert* first = Alert::show("一", {}, Alert::OK, {screen, [&] { second = Alert::show("二"); }});
    validate();
    tap(buttonsOf(first)[0]);
    ASSERT_TRUE(second && second != first);
    EXPECT_TRUE(second->stage());
    EXPECT_FALSE(root->mouseChildren());
}

TEST_F(PopUpTest, ALinkInAnAlertOpensInTheBrowser) {
    // The address arrives here without its event: prefix.
    Links::install([this](const QString& address) {
        heard.push_back(address.toStdString());
        return true;
    });
    const Alert* box = Alert::show("<a href='event:https://example.org/help'>查看帮助</a>");
    validate();
    tap(box->getChildByName("message"));
    EXPECT_THAT(heard, ElementsAre("https://example.org/help"));
}

} // namespace
} // namespace brisko::test
