/*
 * Plays battle reports in the running client and checks the splash, the fight, the result and what
 * follows from closing it. The fixture lets the sandbox server write a report, which is either
 * handed straight to BattleScene or sent as a server message. Many checks depend on the time since
 * the start or the splash tap, so waits, filmed steps and the delays given to taps add up and
 * cannot be changed singly. Other tests compare the player's holdings on the server with the
 * figures shown.
 */
#include "components/Theme.h"
#include "framework/mvc/EventBus.h"
#include "framework/ui/controls/BitmapImage.h"
#include "model/ApplicationCMD.h"
#include "model/player/PlayerModelLocator.h"
#include "model/records/PlayerRecords.h"
#include "net/ArenaMessages.h"
#include "net/BattleMessages.h"
#include "net/BattleReportKeys.h"
#include "net/TreasureMessages.h"
#include "platform/display/Sprite.h"
#include "platform/io/Json.h"
#include "sandbox/bag.h"
#include "sandbox/battle.h"
#include "sandbox/cards.h"
#include "shell/GameSceneManager.h"
#include "tests/scenario/Battles.h"
#include "tests/scenario/Scenario.h"
#include "view/battle/BattleScene.h"

#include <gmock/gmock.h>

namespace brisko::test {
namespace {

using sandbox::Call;
using testing::ElementsAre;

// The order is the order of the heads: the seventh, 1010, stands in enemyHead7, and enemyHead8
// stays empty.
const std::vector<int> PIRATES{1016, 1014, 1107, 1013, 1015, 1105, 1010};
// The tags are part of the name and must be shown as plain characters wherever the enemy is named.
constexpr auto ENEMY = "<b>黑潮</b>";
// Both halves are non-zero, so a request that lost either of them would not match.
constexpr Long OPPONENT{0x12, 0x3456};
/// The result of a boss battle comes 1.7 s after the boss's bar runs out: the last strike ends, the rounds' 0.1 s gap
/// passes, and then the closing second. This lands early in that second, after the last round.
constexpr Milliseconds INTO_THE_CLOSING_SECOND = 900;

class Battle : public Scenario {
protected:
    // Takes the battle by value because it fills in the enemy. The fleet can only be built inside
    // a server call, so the report is written there too and handed out as text.
    QString report(sandbox::Battle battle, const std::vector<int>& enemy = PIRATES) {
        QString text;
        asPlayer([&](Call& call) {
            battle.enemy = sandbox::fleet(call, ENEMY, 1, enemy);
            text = sandbox::battleReport(call, battle);
        });
        return text;
    }

    /// Returns at the very moment of the start, for tests of timing.
    void start(const sandbox::Battle& battle, const std::vector<int>& enemy = PIRATES) {
        BattleScene::start(report(battle, enemy));
    }
    /// A boss battle of one round, in which the boss answers at once and costs each of nine units five digits.
    QString bossAnswersFiveDigits(int type) {
        namespace key = BattleReportKeys;
        // The server writes a valid boss report first, and only the parts that matter here are
        // replaced, so the remaining fields need not be spelled out.
        QJsonArray whole = Json::parse(report({.type = type}, {9005})).toArray();
        QJsonArray header = whole[0].toArray();
        QJsonArray own = header[1].toArray();
        // The first unit of the player's own side serves as the template for all nine.
        const QJsonObject leader = own[0].toArray()[0].toObject();
        QJsonArray units;
        QJsonArray targets;
        for (int slot = 0; slot < 9; ++slot) {
            QJsonObject unit = leader;
            unit[key::unit::slot.toString()] = slot;
            // There are seven pictures for nine slots, so slots 7 and 8 show the first two again.
            unit[key::unit::photo.toString()] = PIRATES[slot % PIRATES.size()];
            unit[key::unit::hp.toString()] = 99'999;
            units.append(unit);
            // The losses run from 88,888 in slot 0 down to 80,000 in slot 8: all have five digits,
            // all differ, and all stay below the 99,999 points of a unit, so nobody falls.
            targets.append(QJsonObject{{key::entry::side.toString(), key::entry::OWN_SIDE},
                                       {key::entry::slot.toString(), slot},
                                       {key::entry::direction.toString(), key::entry::LOSS},
                                       {key::entry::amount.toString(), 88'888 - 1'111 * slot}});
        }
        // The JSON values read above are copies. Each changed part has to be put back into the one
        // around it, from the inside out, or the report would keep its old units.
        own[0] = units;
        header[1] = own;
        whole[0] = header;
        const QJsonObject boss{{key::entry::side.toString(), 1}, {key::entry::slot.toString(), 0}};
        // From the outside in: the list of rounds, one round, one step, and in the step the list
        // of attackers followed by the targets.
        whole[2] = QJsonArray{QJsonArray{QJsonArray{QJsonArray{boss}, targets}}};
        return Json::write(whole);
    }
    // Sends the text as a server message, so that the handling of the message is covered too;
    // start goes to BattleScene directly.
    void receive(const QString& text) {
        fromServer([&](Call& call) { call.send(GC_PLAY_BATTLE_REPORT, text, 7); });
    }

    // Waits for the prompt because the splash ignores a tap that comes too early. The delay of 0
    // lets callers count their times from the tap itself.
    static void tapSplash() {
        waitFor("bmTouchToFight");
        tap("yudi", 0);
    }
    // Waits before each shot, so filming also moves the clock by shots times step: 9 shots of 200
    // take 1.8 s. The checks after a film count on that.
    static void film(const QString& name, int shots, Milliseconds step) {
        for (int i = 1; i <= shots; ++i) {
            wait(step);
            shot(QString("battle-%1-%2").arg(name).arg(i, 2, 10, QChar('0')));
        }
    }
    // The names come in this fixed order, whatever their places on screen, so expected lists must
    // be written in it.
    static QStringList buttons() {
        QStringList shown;
        for (const char* name : {"btnOK", "btnFight", "btnLineup"}) {
            if (shows(name))
                shown << name;
        }
        return shown;
    }
    static QStringList takeFightSounds() {
        // Marks how far earlier calls have read. The exchange returns the old mark and moves it to
        // the end of the list, so a call yields only the sounds played since the one before.
        static qsizetype taken = 0;
        const QStringList& all = soundsPlayed();
        return all.mid(std::exchange(taken, all.size())).filter("fight");
    }

    std::vector<sandbox::Routes::Command> stagedBattles() {
        std::vector<sandbox::Routes::Command> commands;
        // Copies the commands out of the world, so that callers can run them on the server while
        // they loop over the list.
        server.edit([&](sandbox::World& world) { commands = world.routes.commands; });
        std::erase_if(commands, [](const auto& command) { return command.group != "战斗"; });
        return commands;
    }

    /// The player's figures on the server, and a name for every card and every single item.
    struct Holdings {
        int exp = 0;
        int gold = 0;
        QStringList things;

        // Both lists must be sorted, which holdings() sees to. Repeated names count one by one:
        // two boxes before and three after give one box gained.
        QStringList gainedSince(const Holdings& before) const {
            QStringList gained;
            std::ranges::set_difference(things, before.things, std::back_inserter(gained));
            return gained;
        }
    };
    Holdings holdings() {
        Holdings held;
        asPlayer([&](Call& call) {
            held = {call.role().exp, call.role().gold, {}};
            for (const sandbox::Card& card : call.state<sandbox::Cards>().owned)
                held.things << sandbox::modelOf(call, card).text("name");
            // An item held three times is entered three times, so a larger count shows up as a
            // gain just as a new item does.
            for (const sandbox::Row& item : call.table("items"))
                for (int count = sandbox::itemCount(call, item.number("id")); count > 0; --count)
                    held.things << item.text("name");
        });
        held.things.sort();
        return held;
    }
};

TEST_F(Battle, ADuelPlaysItsIntroAndEndsInTheResult) {
    enterWorld();
    start({.type = BattleType::SINGLE, .exp = 25, .gold = 0});
    film("duel", 9, 200);
    EXPECT_THAT(takeFightSounds(), testing::UnorderedElementsAre("fightBG.mp3", "fightOver.mp3", "fightYuDi.mp3"));
    EXPECT_EQ(find("groupSelfPhoto").position(), QPointF(410, 580));
    EXPECT_EQ(find("groupEnemyPhoto").scaleX(), 0.75);
    film("fight", 4, 200);
    // At this point 2.6 s have passed: the opening clip is gone and the fight clip has not begun.
    // The next film runs on to 4.2 s, when it must be in place.
    EXPECT_FALSE(shows("pk") || shows("fight"));
    film("fight-clip", 8, 200);
    EXPECT_THAT(takeFightSounds(), ElementsAre("fightLight.mp3"));
    EXPECT_EQ(find("fight").getBounds(nullptr), QRectF(107, 160, 426, 640));

    wait();
    shot("battle-won");
    EXPECT_TRUE(shows("result1 > win") && shows("maskImage"));
    EXPECT_EQ(textOf("txtXP"), "+25");
    EXPECT_EQ(textOf("txtMoney"), "0");
    EXPECT_TRUE(textOf("txtDescription").contains(ENEMY));
    tap("btnOK");
    EXPECT_FALSE(shows("result1") || shows("maskImage"));
}

TEST_F(Battle, TheSplashIntroducesTheEnemyAndTakesNoEarlyTap) {
    enterWorld();
    start({.type = BattleType::SINGLE_WITH_SPLASH}, {1003});
    film("splash", 2, 220);
    wait(560);
    // The films and the wait add up to 1 s, which is still too early: after another 200 the splash
    // must be unchanged. The same tap then works.
    tap("yudi", 200);
    EXPECT_TRUE(shows("bmDiJiangJiaoZhen") && shows("bmTouchToFight"));
    EXPECT_EQ(textOf("groupDelayShow"), QString(ENEMY) + " 242 230 1490");
    shot("battle-splash");
    tap("yudi", 100);
    EXPECT_TRUE(shows("pk") && !shows("yudi"));
}

TEST_F(Battle, TeamsLineUpAndCanBeComparedAfterwards) {
    enterWorld();
    receive(
        report({.type = BattleType::MULTI_WITH_SPLASH, .source = BattleSource::COMPARED, .won = false, .gold = -3}));
    waitFor("bmTouchToFight");
    shot("battle-splash-fleet");
    EXPECT_TRUE(shows("bmJunTuanLaiXi"));
    // The teams are still lining up at 650; 100 later the clip must be there.
    tap("yudi", 650);
    shot("battle-teams");
    EXPECT_FALSE(shows("pk"));
    EXPECT_TRUE(sourceOf("enemyHead7 > photoImg").endsWith("1010.png"));
    EXPECT_EQ(find<BitmapImage>("enemyHead8 > photoImg").bitmapData(), nullptr);
    wait(100);
    EXPECT_TRUE(shows("pk"));
    wait(2300);
    shot("battle-teams-met");

    fightToResult();
    shot("battle-lost");
    // A loss of gold keeps its minus sign, where a gain of experience gets a plus.
    EXPECT_EQ(textOf("txtMoney"), "-3");
    tap("btnLineup");
    shot("battle-lineups");
    EXPECT_TRUE(shows("report > lose"));
    EXPECT_EQ(textOf("txtEnemyName"), ENEMY);
    EXPECT_EQ(textOf("txtEnemyLevel"), "等级：1");
    EXPECT_EQ(count("enemyPetList > PetItemRender"), 7);
    EXPECT_EQ(textOf("enemyPetList > PetItemRender#1"), "神枪手夜莺 370 142 1330");
    // Two of the enemy's seven fell although they won. The grey picture must belong to one of the
    // fallen and not spread to its neighbour.
    EXPECT_EQ(count("enemyPetList > deadImg"), 2);
    EXPECT_TRUE(greyed("enemyPetList > photoImg#2") && !greyed("enemyPetList > photoImg#1"));
    tap("enemyPetList > PetItemRender#6");
    // Tapping the last row must also bring it into view, so its height is measured within the
    // visible part of the list.
    EXPECT_GT(drive::boundsInSight(find("enemyPetList > PetItemRender#6")).height(), 70);
    tap("btnClose2");
    // The mask belongs to the result, so closing the line-ups leaves it, and only closing the
    // result takes it away.
    EXPECT_TRUE(shows("result1") && shows("maskImage"));
    tap("btnOK");
    EXPECT_FALSE(shows("maskImage"));
}

TEST_F(Battle, ABossIsFoughtRoundByRoundAndDropsACard) {
    enterWorld();
    receive(report({.type = BattleType::BOSS_SINGLE, .exp = 80, .gold = 2000, .drop = {2004}}, {9004}));
    waitFor("bmTouchToFight");
    shot("battle-splash-boss");
    // The button that skips the rounds has no place on the splash, before any round has begun.
    EXPECT_FALSE(shows("BattleScene > button"));
    tap("yudi", 950);
    EXPECT_EQ(textOf("bossBar"), "1330/1330");
    EXPECT_EQ(textOf("txtBossName"), ENEMY);
    EXPECT_TRUE(textOf("txtCamp").contains(ROLE));
    film("boss", 8, 170);
    waitFor("深海诅咒");
    film("boss-answers", 4, 100);
    waitFor("0/1330");
    EXPECT_TRUE(greyed("bossHead > photoImg"));
    shot("battle-boss-beaten");

    waitFor("result2");
    wait();
    shot("battle-card");
    // The drop is a card, so the result shows its face and not the treasure box.
    EXPECT_TRUE(textOf("cardPic").contains("镇海重炮"));
    EXPECT_FALSE(shows("treasureDetail"));
}

TEST_F(Battle, FiveDigitFiguresOfTheHeadsKeepClearOfEachOtherAndOfTheHeadsInFront) {
    enterWorld();
    // The two kinds of boss battle place different numbers of heads, nine and five, so each layout
    // is measured.
    for (const auto& [type, count] : {std::pair{BattleType::BOSS_SINGLE, 9}, {BattleType::BOSS_MULTI, 5}}) {
        BattleScene::start(bossAnswersFiveDigits(type));
        tapSplash();
        // The strike has no fixed time here; the first digit over head 1 marks the moment from
        // which to measure.
        waitFor("selfHead1 > groupHPNum > Bitmap");
        std::vector<const DisplayObject*> heads;
        for (int slot = 1; slot <= count; ++slot)
            heads.push_back(&find(QString("selfHead%1").arg(slot)));
        // The figures grow as they rise, and are largest in the last frame before they go.
        std::vector<QRectF> figures;
        for (bool rising = true; rising; wait(10)) {
            std::vector<QRectF> now;
            for (const DisplayObject* head : heads) {
                const auto& group = find<Sprite>(head->name() + " > groupHPNum");
                if (group.numChildren() > 0)
                    now.push_back(group.getChildAt(0)->getBounds(nullptr));
            }
            // The loop ends at the first frame in which some head has no figure any more. The set
            // kept then is the last complete one.
            rising = now.size() == heads.size();
            if (rising) {
                figures = now;
                shot(QString("battle-five-digits-%1").arg(count));
            }
        }
        // If the figures were never all there together, the list is empty; stopping here keeps the
        // loops below from reading past its end.
        ASSERT_EQ(figures.size(), heads.size()) << type;
        // Among children of one parent, the one with the higher index is drawn later and covers
        // the others. A head is never in front of itself, so its own frame does not count against
        // its figure.
        const auto inFront = [](const DisplayObject* one, const DisplayObject* other) {
            return one->parent()->getChildIndex(one) > one->parent()->getChildIndex(other);
        };
        for (std::size_t one = 0; one < heads.size(); ++one) {
            EXPECT_GE(figures[one].left(), 0) << type << " head " << one + 1;
            EXPECT_LE(figures[one].right(), Theme::screen.width) << type << " head " << one + 1;
            for (std::size_t other = 0; other < heads.size(); ++other) {
                const QRectF frame = find(heads[other]->name() + " > bg1").getBounds(nullptr);
                EXPECT_FALSE(other != one && figures[one].intersects(figures[other]))
                    << type << " figures " << one + 1 << ", " << other + 1;
                // A figure may lie over a head behind it. It must only keep out of frames drawn in
                // front, which would hide it.
                EXPECT_FALSE(inFront(heads[other], heads[one]) && figures[one].intersects(frame))
                    << type << " figure " << one + 1 << " under head " << other + 1;
            }
        }
        waitFor("GameworldScene");
        tap("btnOK");
    }
}

TEST_F(Battle, ASkipEndsTheRoundsAndDoesNotCarryOver) {
    enterWorld();
    start({.type = BattleType::BOSS_MULTI, .won = false}, {9005});
    tapSplash();
    wait(1300);
    shot("battle-five");
    // Tapped in the middle of the rounds, the skip must bring the result within 2 s.
    tap("BattleScene > button", 2000);
    EXPECT_TRUE(shows("result1 > lose"));
    tap("btnOK");

    // This skip comes after the last round, when there is nothing left to skip.
    start({.type = BattleType::BOSS_MULTI}, {9005});
    tapSplash();
    waitFor("0/2720");
    wait(INTO_THE_CLOSING_SECOND);
    tap("BattleScene > button", 1000);
    tap("btnOK");

    start({.type = BattleType::BOSS_SINGLE_2}, {9005});
    tapSplash();
    wait(3000);
    // Had the last skip been remembered, these rounds would not be played and the bar would still
    // be full after 3 s.
    EXPECT_NE(textOf("bossBar"), "2720/2720");
}

TEST_F(Battle, TheGameMasterStagesEveryTypeAndEveryDrop) {
    enterWorld();
    QStringList drops;
    for (const auto& command : stagedBattles()) {
        // Runs the command as the game master's tool would, so the battle also changes the player
        // on the server.
        fromServer([&](Call& call) { command.run(call, {}); });
        fightToResult();
        shot("battle-staged-" + command.label);
        // The label of a lost battle contains this character, and no other label may.
        EXPECT_EQ(shows("lose"), command.label.contains("败"));
        // A card shows its name on its face and a box in its detail, so both places are read. The
        // names gather in the order of the commands.
        for (const QString name : {"cardPic > cardname", "treasureDetail"}) {
            if (shows("result2 > " + name))
                drops << textOf("result2 > " + name);
        }
        tap("btnOK");
    }
    EXPECT_THAT(drops, ElementsAre("夜鸦号", "镇海重炮", "船长秘匣"));
}

TEST_F(Battle, EveryStagedBattlePaysWhatItsResultShows) {
    // Room for all of their experience, so that no new level brings gold of its own.
    asPlayer([](Call& call) { call.role().maxExp = 10'000; });
    enterWorld();
    // A reference to the locator's member and not a copy, so that a record replaced by a later
    // update is still the one read.
    const auto& home = PlayerModelLocator::getInstance().userInfo;
    for (const auto& command : stagedBattles()) {
        SCOPED_TRACE(command.label.toStdString());
        // Taken on either side of the battle, the two snapshots give what the server really paid,
        // to hold against what the result claims.
        const Holdings before = holdings();
        fromServer([&](Call& call) { command.run(call, {}); });
        fightToResult();
        const Holdings after = holdings();
        const QString result = shows("result2") ? "result2 > " : "result1 > ";
        EXPECT_EQ(after.exp - before.exp, textOf(result + "txtXP").toInt());
        EXPECT_EQ(after.gold - before.gold, textOf(result + "txtMoney").toInt());
        QStringList shownDrops;
        for (const QString name : {"cardPic > cardname", "treasureDetail"}) {
            if (shows(result + name))
                shownDrops << textOf(result + name);
        }
        EXPECT_EQ(after.gainedSince(before), shownDrops);
        // The client's own figures must equal the server's totals, so a reward that is shown but
        // never added to the model is caught.
        EXPECT_EQ(home->curExp.get(), after.exp);
        EXPECT_EQ(home->gold.get(), after.gold);

        // Closing the result pays nothing more.
        tap("btnOK");
        EXPECT_EQ(holdings().gold, after.gold);
    }
}

TEST_F(Battle, TheSourceDecidesTheButtons) {
    const struct {
        sandbox::Battle battle;
        QStringList buttons;
    } cases[] = {
        {{.source = BattleSource::ARENA}, {"btnFight", "btnLineup"}},
        {{.source = 9}, {"btnOK", "btnLineup"}},
        {{.source = BattleSource::PLAIN}, {"btnOK"}},
        {{.source = BattleSource::PLUNDER}, {"btnFight", "btnLineup"}},
        {{.source = BattleSource::PLUNDER, .drop = {1107}}, {"btnOK", "btnLineup"}},
        {{.source = BattleSource::ARENA, .drop = {1107}}, {"btnFight", "btnLineup"}},
        {{.type = BattleType::BOSS_SINGLE, .source = BattleSource::ARENA}, {"btnOK"}},
    };
    enterWorld();
    // The source alone is not enough. A drop from plundering replaces fighting again with a plain
    // OK, a drop in the arena does not, and a boss battle offers only OK even with the arena as
    // its source.
    for (const auto& [battle, expected] : cases) {
        start(battle);
        fightToResult();
        EXPECT_EQ(buttons(), expected) << battle.source;
    }
}

TEST_F(Battle, AskingTwiceForTheLineupsLeavesNoMaskBehind) {
    enterWorld();
    start({.source = BattleSource::PLUNDER, .drop = {1107}});
    fightToResult();
    // The second tap comes while the line-ups are already open. One close and one OK must then be
    // enough to clear the mask.
    for (const char* button : {"btnLineup", "btnLineup", "report > btnClose2", "btnOK"})
        tap(button);
    EXPECT_FALSE(shows("maskImage"));
}

TEST_F(Battle, OnlyClosingAWinLetsTheScreensGoOn) {
    enterWorld();
    // The requests stay unanswered, so no new battle covers the screen, and it can be seen that
    // fighting again closed the result.
    server.replace(CG_ARENA_ATTACK, [](Call&) {});
    server.replace(CG_TREASURE_RAID, [](Call&) {});
    Object listener;
    std::vector<int> heard;
    // Each event enters its own number, so the list shows which were sent, how often and in what
    // order.
    EventBus::add(ApplicationCMD::BOSS_REPORT_CLOSE, &listener, [&] { heard.push_back(1); });
    EventBus::add(ApplicationCMD::REWARD_NEXT, &listener, [&] { heard.push_back(2); });
    EventBus::add(ApplicationCMD::RAID_BATTLE_CLOSE_REWARD, &listener, [&] { heard.push_back(3); });

    for (const int source : {BattleSource::ARENA, BattleSource::PLUNDER}) {
        start({.source = source, .opponentId = OPPONENT, .pieceId = 31});
        fightToResult();
        tap("btnFight");
        EXPECT_FALSE(shows("result1") || shows("maskImage"));
    }
    EXPECT_THAT(sent(CG_ARENA_ATTACK), ElementsAre(std::tuple(OPPONENT)));
    // The raid names the piece besides the opponent, so both must survive from the report to the
    // button.
    EXPECT_THAT(sent(CG_TREASURE_RAID), ElementsAre(std::tuple(OPPONENT, 31)));
    start({.won = false});
    finishBattle();
    // Covers three closings: fighting again after two wins, and a defeat. None of them may send an
    // event.
    EXPECT_TRUE(heard.empty());

    start({.type = BattleType::MULTI});
    finishBattle();
    EXPECT_THAT(heard, ElementsAre(1, 2, 3));
}

TEST_F(Battle, AReportThatCannotBePlayedLeadsBackToTheWorld) {
    // The warning has to be announced before the broken report arrives.
    expectWarning("cannot play the battle report");
    enterWorld();
    receive("<html>");
    EXPECT_TRUE(shows("GameworldScene"));
    EXPECT_FALSE(shows("maskImage"));

    // This report is well formed but has type 7. The result must come up all the same, with its
    // figures.
    receive(report({.type = 7, .exp = 5}));
    wait();
    EXPECT_EQ(textOf("result1 > txtXP"), "+5");
}

TEST_F(Battle, ALaterReportOrSceneCancelsThePlayback) {
    enterWorld();
    start({.type = BattleType::BOSS_SINGLE}, {9005});
    tapSplash();
    const QPointF home = find("selfHead1").position();
    wait(1100);
    // Proves that the head was caught in mid-move. Without that, finding it at home later would
    // say nothing about the cancelling.
    ASSERT_NE(find("selfHead1").position(), home);

    start({.type = BattleType::SINGLE});
    wait(3000);
    start({.type = BattleType::BOSS_SINGLE}, {9005});
    // The new battle waits at its splash for 30 s, time enough for leftovers of the two cancelled
    // ones to act. A head out of place or a bar no longer full would betray them.
    wait(30'000);
    tapSplash();
    wait();
    EXPECT_EQ(find("selfHead1").position(), home);
    EXPECT_EQ(textOf("bossBar"), "2720/2720");

    GameSceneManager::setCurrentScence(GameSceneType::LOGIN_SCENE);
    // The same for a change of scene: the end of the abandoned battle must not pull the player
    // from the login screen back into the world.
    wait(30'000);
    EXPECT_FALSE(shows("GameworldScene"));
}

TEST_F(Battle, ClipsThatFailedToLoadCountAsFinished) {
    for (const QString name : {"pk", "fight", "fight1"}) {
        // Takes the clip out of the bundle before the client enters the world, so that loading it
        // fails.
        changeBundle("resource/public/battlt/anim/" + name + ".clip", std::nullopt);
        expectWarning(name);
    }
    enterWorld();
    start({});
    // An ordinary duel is still playing its clip after 4 s. Without clips the result must be there
    // within 2 s, and not wait for an end that never comes.
    wait(2000);
    EXPECT_TRUE(shows("result1"));
}

} // namespace
} // namespace brisko::test
