// The widgets that several screens share, on a bare screen of the running game, which has their art and texts.

#include "components/Theme.h"
#include "components/cards/CardArt.h"
#include "components/cards/CardPic.h"
#include "components/cards/CardPicker.h"
#include "components/cards/CardRow.h"
#include "components/cards/SortPanel.h"
#include "components/cards/TreasureDetail.h"
#include "components/figures/PriceTag.h"
#include "components/text/DescriptionLines.h"
#include "framework/ui/controls/CheckBox.h"
#include "framework/ui/controls/Label.h"
#include "framework/ui/controls/RadioButton.h"
#include "model/cards/CardHelper.h"
#include "model/records/ShopRecords.h"
#include "net/CardMessages.h"
#include "net/LineupMessages.h"
#include "platform/display/Stage.h"
#include "sandbox/cards.h"
#include "tests/scenario/Scenario.h"
#include "view/cards/CardInfo.h"

#include <gmock/gmock.h>

namespace brisko::test {
namespace {

using sandbox::Call;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(DescriptionLines, CutsFourLinesOfTwentyWithoutSplittingACharacter) {
    const QString line(20, u'海');
    // The result has four entries even for a shorter text; the rest are empty.
    EXPECT_THAT(DescriptionLines::cut(line + line + "12345"), ElementsAre(line, line, "12345", ""));
    // A hundred characters make five lines, and the fifth is dropped.
    EXPECT_THAT(DescriptionLines::cut(line.repeated(5)), ElementsAre(line, line, line, line));

    // The whale takes two UTF-16 units. After 19 characters only one unit is left in the line, so
    // it moves to the next one whole.
    const QString whale = QStringLiteral("🐋");
    const QString short19 = line.chopped(1);
    EXPECT_THAT(DescriptionLines::cut(short19 + whale), ElementsAre(short19, whale, "", ""));
    // Here the whale would need a fifth line. It is left out, and the fourth keeps its 19
    // characters.
    EXPECT_EQ(DescriptionLines::cut(line.repeated(3) + short19 + whale).back(), short19);
}

class CardWidgets : public Scenario {
protected:
    void SetUp() override {
        enterWorld();
        bench = Stage::getInstance().addNew<Group>();
        // The backdrop covers the world, so the shots show only the widgets under test.
        bench->add(Theme::screenBackground(CardArt::backdrop));
    }

    // Builds the card with the server's own functions, so a widget gets the same data as from a
    // real message. The card need not belong to the player.
    Shared<CardData> card(const sandbox::Card& card) {
        Shared<CardData> data;
        asPlayer([&](Call& call) { data = CardHelper::wrap(cardInfo(call, card), cardGrowth(call, card)); });
        return data;
    }
    // Counts only children that are shown, so stars kept hidden for later use do not add to the
    // number.
    static std::size_t pips(const QString& group) { return drive::shownChildren(find(group)).size(); }
    static QString picture(const QString& name) { return sourceOf(name); }

    Group* bench = nullptr;
};

TEST_F(CardWidgets, AFaceIsRedrawnWholeForEachCard) {
    const auto face = bench->add<CardPicNew>({.frame = {100, 100}});
    face->show(card({.modelId = 1004, .level = 7, .exp = 700, .growth = 4}), 1);
    wait();
    EXPECT_EQ(textOf("cardlv"), "LV:7");
    EXPECT_EQ(picture("bg"), "Art('cardAssets/神话.png')");
    EXPECT_EQ(picture("godIcon"), "Art('cardAssets/神小图标.png')");
    EXPECT_EQ(std::tuple(pips("qualitystar"), pips("bases"), pips("stars")), std::tuple(5, 10, 4));
    EXPECT_EQ(find("greenbar").width(), find("barbg").width());
    EXPECT_TRUE(shows("imgNew") && shows("skillBG") && shows("atktext") && shows("deftext") && shows("vittext"));

    face->updateStar(7, 5);
    EXPECT_EQ(std::tuple(pips("bases"), pips("stars")), std::tuple(5, 5));

    // Wraps the card without its growth, and on the same face as before: whatever the hero needed
    // and a piece of armour lacks must disappear.
    face->show(CardHelper::wrap(card({.modelId = 2103})->cardEntityClientInfo), 2);
    wait();
    EXPECT_EQ(textOf("deftext"), "50");
    EXPECT_EQ(picture("equipIcon"), "Art('cardAssets/防具.png')");
    // An empty bar keeps a width of 1.
    EXPECT_EQ(find("greenbar").width(), 1);
    EXPECT_FALSE(shows("imgNew") || shows("herodetail") || shows("atktext") || shows("vittext") || shows("starLine"));
}

TEST_F(CardWidgets, AShrunkFaceKeepsItsLetteringReadable) {
    constexpr double scale = 0.64;
    const auto face = bench->add<CardPicNew>({.frame = {100, 100}});
    face->shrinkTo(scale);
    face->show(card({.modelId = 1004, .level = 12}));
    wait();
    for (const char* text : {"cardname", "skilldesc", "cardlv", "atktext", "deftext", "vittext"})
        EXPECT_GE(find<Label>(text).fontSize() * scale, Theme::hint.size) << text;
    EXPECT_EQ(textOf("skilldesc"), "造成180%的伤害");
}

TEST_F(CardWidgets, EveryQualityHasItsFrame) {
    int slot = 0;
    for (const int model : {1001, 1105, 1011, 1007, 1016, 2204}) {
        // Fills a grid of two by two: slots 0 to 3 take the four corners, and slot 4 starts again
        // at the first.
        const auto face = bench->add<CardPicNew>({.frame = {14.0 + slot % 2 * 320, 40.0 + slot / 2 % 2 * 430}});
        face->shrinkTo(2 / 3.0);
        face->show(card({.modelId = model, .level = 20, .exp = 900, .growth = 1}));
        // A shot is due when the grid is full and after the last card. The new backdrop then hides
        // the faces already taken.
        if (++slot % 4 == 0 || model == 2204) {
            wait();
            shot(QStringLiteral("faces-%1").arg(slot));
            bench->add(Theme::screenBackground(CardArt::backdrop));
        }
    }
    // The covered faces are still children of the bench, so all six are counted.
    EXPECT_EQ(count("CardPicNew > bg"), 6);
}

TEST_F(CardWidgets, StrangeCardsDrawWhatTheyCan) {
    const auto panel = bench->add<CardInfoNew>();
    // Nothing has been shown yet, so the panel has no earlier card to fall back on when it is
    // given none.
    panel->show(nullptr, CardInfo::BAG);
    for (const int type : {1, 2, 3}) {
        // Quality, country and equipment lie far outside the usual values, and the numbers at the
        // limits of int. The panel must still show the name as plain text, the bar at its smallest
        // and the attack for type 1 only.
        panel->show(CardHelper::wrap(share(CardEntityClientInfo{.type = type,
                                                                .name = "<b>无名</b>",
                                                                .largeIcon = "1001",
                                                                .quality = 9,
                                                                .currentExp = INT_MAX,
                                                                .skillInfo = QString(300, u'长'),
                                                                .heroAttribute = -1,
                                                                .heroCountry = 77,
                                                                .attack = INT_MIN,
                                                                .additionalPropertyType = 4,
                                                                .equipmentType = 8}),
                                     share(GrowthInfoData{INT_MAX, -3})));
        wait();
        shot(QStringLiteral("strange-%1").arg(type));
        EXPECT_EQ(textOf("cardname"), "<b>无名</b>");
        EXPECT_EQ(find("greenbar").width(), 1);
        EXPECT_EQ(shows("atktext"), type == 1);
    }
    fromServer([](Call& call) {
        call.send(GC_CARD_DETAIL,
                  share(CardDetail{.type = 1, .largeIcon = "1001", .sacrificeType = 99, .heroAttribute = 9}));
    });
    // A sacrifice type the client does not know counts as a card that cannot evolve, with no stars
    // drawn.
    EXPECT_EQ(textOf("levelTime"), "不可进化");
    EXPECT_EQ(pips("starGroup"), 0u);
    panel->setVisible(true);
    EXPECT_FALSE(shows("cardDetail"));
}

TEST_F(CardWidgets, TheBarFillsAndThenRunsToTheNewExperience) {
    const auto face = bench->add<CardPic>();
    int overs = 0;
    face->addEventListener(CardPic::BAR_TWEEN_OVER, bench, [&] { ++overs; });
    face->show(card({.modelId = 1001, .exp = 25}));
    face->tweenBarCurrentTo100();
    wait(1100);
    // Brackets the length of the run: not over at 1.1 s, over exactly once at 1.3 s.
    EXPECT_EQ(overs, 0);
    wait(200);
    EXPECT_EQ(overs, 1);
    const double full = find("barbg").width();
    EXPECT_EQ(find("greenbar").width(), full);

    face->tweenBar0ToCurrent();
    EXPECT_EQ(find("greenbar").width(), 1);
    wait(1100);
    // 25 experience is a quarter of what this level needs, and the width is cut to whole pixels.
    EXPECT_EQ(find("greenbar").width(), std::trunc(full / 4));
}

TEST_F(CardWidgets, TheInfoPanelKeepsItsStateUntilGivenAnother) {
    const auto panel = bench->add<CardInfoNew>();
    const auto shield = card({.id = Long(0, 5), .modelId = 2101});
    // Left unanswered, so that the panel's closing after the tap is its own doing and not the
    // effect of a reply.
    server.replace(CG_LINEUP_EQUIPMENT_OPERATION, [](Call&) {});
    panel->showArrayInfo(shield, CardInfo::LINEUP_EQUIPMENT, 3);
    // Shown again without a state, the panel must stay with the line-up and slot 3; the request
    // below proves it by carrying the 3.
    panel->show(shield);
    wait();
    tap("remove");
    EXPECT_THAT(sent(CG_LINEUP_EQUIPMENT_OPERATION), ElementsAre(std::tuple(3, 1, Long(0, 5))));
    EXPECT_FALSE(panel->visible());

    int taps = 0;
    // The left button gets no callback. Tapping it must do nothing, and only the right one counts.
    panel->showRandomFun("左", "右", {}, {bench, [&] { ++taps; }});
    panel->show(shield, CardInfo::FREE);
    panel->setVisible(true);
    // Naming a state explicitly clears the slot left over from the line-up.
    EXPECT_EQ(panel->SlotIndex, -1);
    tap("左");
    tap("右");
    panel->hide();
    panel->setVisible(true);
    tap("右");
    EXPECT_EQ(taps, 1) << "hiding forgets the callbacks";
}

TEST_F(CardWidgets, PickersFixTheKindsOfTheSortPanel) {
    const auto panel = bench->add<SortPanel>({.name = "panel"});
    panel->show(SortPanel::TARGET_PICKER, 2);
    wait();
    shot("sort-forced");
    // The kind is given by the picker, so the player must not be able to change it.
    EXPECT_FALSE(find<CheckBox>("panel > herocheck").enabled());
    tap("panel > ok");
    EXPECT_EQ(std::get<0>(sent(CG_SET_SELECT_POLICY).at(0)), (List<bool>{false, false, true, false}));

    server.replace(CG_QUERY_CARD_ENTITY_LIST_FOR_SACRIFICE, [](Call&) {});
    panel->show(SortPanel::SACRIFICE_PICKER, 1, Long(0, 9));
    wait();
    // For a sacrifice, kind 1 leaves heroes out and keeps the equipment.
    EXPECT_FALSE(find<CheckBox>("herocheck").selected());
    EXPECT_TRUE(find<CheckBox>("weaponcheck").selected() && find<CheckBox>("horsecheck").selected());
    fromServer([](Call& call) { // Short lists and an unknown order change only what they can.
        call.send(GC_SELECT_POLICY, share(SelectPolicyClientInfo{.qualitySelected = {0}, .sortPolicy = 7}));
    });
    tap("panel > ok");
    // The list with one entry switched off only the first quality and left the other four on; the
    // unknown order 7 left the order at 3.
    EXPECT_THAT(sent(CG_QUERY_CARD_ENTITY_LIST_FOR_SACRIFICE),
                ElementsAre(std::tuple(Long(0, 9), 0, List<bool>{false, true, true, true, true}, 3)));

    // Forgets the policy sent by the first picker, so that an empty list below means that an
    // unknown purpose sends nothing.
    server.clearJournal();
    panel->show(17);
    wait();
    tap("panel > ok");
    EXPECT_THAT(sent(CG_SET_SELECT_POLICY), IsEmpty());
}

// The smallest picker that can be built: it makes showPage callable from the test and notes the
// confirmed card.
class Picker : public CardPicker {
public:
    Picker() : CardPicker("选择卡牌", "sort") {}
    using CardPicker::showPage;

    Long confirmed;

private:
    void onMore() override {}
    void onSort() override {}
    void onConfirm(Long cardId) override { confirmed = cardId; }
};

TEST_F(CardWidgets, APickersChoiceOutlivesALaterPageButNotAFirstOne) {
    const auto picker = bench->add<Picker>();
    picker->cardscroller->list->rows<CardRadioRow>();
    const auto row = [](std::uint32_t id) {
        return share(CardEntitySimpleClientInfo{Long(0, id), "1001", 1, 1, 0, "见习水手艾伦"});
    };
    picker->showPage({row(1), row(2)}, 3, 0);
    wait();
    tap("radio#0");
    // A last argument of 0 makes this a first page, which starts the choice afresh. Confirming
    // without a choice must leave the picker open.
    picker->showPage({row(1), row(2)}, 3, 0);
    tap("okRadio");
    EXPECT_TRUE(picker->visible());
    EXPECT_FALSE(find<RadioButton>("radio#0").selected());

    tap("radio#0");
    picker->chooseRow(1);
    // There is no such row, so the choice made just before must stand.
    picker->chooseRow(7);
    picker->showPage({row(3)}, 3, 3);
    wait();
    shot("picker");
    EXPECT_TRUE(find<RadioButton>("radio#1").selected() && !find<RadioButton>("radio#0").selected());
    tap("okRadio");
    // The page added afterwards kept the second row chosen, so its card is the one confirmed.
    EXPECT_EQ(picker->confirmed, Long(0, 2));
    EXPECT_FALSE(picker->visible());
}

TEST_F(CardWidgets, TheTreasureBoxAndTheSmallWidgetsShowTheirFigures) {
    // The box asks for a big picture that does not exist. It must warn and still show the name.
    expectWarning("treasure/big/");
    const auto box = bench->add<TreasureDetail>({.frame = {100, 60}});
    const auto item = std::make_shared<BagItemInfo>();
    item->itemName = "船长秘匣";
    item->bigItemIcon = "1";
    box->setData(item);
    bench->add<PriceTag>({.frame = {430, 656}})->setPrice(1, 250);
    wait();
    shot("treasure-box");
    EXPECT_EQ(textOf("TreasureDetail"), "船长秘匣");
}

} // namespace
} // namespace brisko::test
