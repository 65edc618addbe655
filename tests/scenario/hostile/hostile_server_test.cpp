#include "framework/log/Logger.h"
#include "framework/ui/managers/PopUpManager.h"
#include "net/BattleMessages.h"
#include "net/ClimbMessages.h"
#include "net/ExploreMessages.h"
#include "net/GamefuncMessages.h"
#include "net/QuestMessages.h"
#include "platform/core/Diagnostics.h"
#include "platform/display/Screen.h"
#include "platform/io/Folders.h"
#include "sandbox/battle.h"
#include "shell/GameSceneManager.h"
#include "shell/ViewManager.h"
#include "tests/scenario/Scenario.h"
#include "tests/scenario/hostile/HostileServer.h"
#include "tests/scenario/hostile/Mischief.h"
#include "tests/scenario/randomPlay/Monkey.h"

#include <QDirIterator>
#include <QFileInfo>
#include <sys/resource.h>

namespace brisko::test {
namespace {

constexpr int BODIES_PER_REPLY = 82;
constexpr int TAPS = 30;
/// The sanitizers take most of it.
constexpr long MEMORY_LIMIT_KB = 2'000'000;

/// Changing scenes is slow, so these are sent less often.
const std::vector<int> LEAVING_THE_WORLD{MessageType::GC_ROLE_LIST,
                                         MessageType::GC_LOGIN_INVALID,
                                         MessageType::GC_PLAY_BATTLE_REPORT,
                                         MessageType::GC_QUEST_BATTLE_REPORT_NEW,
                                         MessageType::GC_GET_UNUSED_QUICKER_RESULT,
                                         MessageType::GC_QUICKER_CREATE_RESULT};

/// Whatever the server sends, the client must not crash, hang, raise an uncaught error, eat memory or keep a file that
/// a path-like name leads to.
class Hostile : public Scenario {
protected:
    Hostile() {
        // Missing pictures and refused replies are the right answers here, and there are too many to keep.
        Logger::monitor = nullptr;
        setDebugConsole({unowned, [](const QString&) {}});
        Folders::install(Folders::below(dataFolder_, Folders::current().application));
    }

    void TearDown() override {
        for (QDirIterator files(device.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QString file = files.next();
            EXPECT_FALSE(leadsOut(file)) << file.toStdString();
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        EXPECT_LT(usage.ru_maxrss, MEMORY_LIMIT_KB);
        std::printf("%d bodies, %ld MB at most\n", hostile.bodiesSent(), usage.ru_maxrss / 1024);
        std::printf("Reached: %s\n", qPrintable(monkey.reached().join(' ')));
        Scenario::TearDown();
    }

    /// Whether the file was kept where a path-like name leads. A spoilt byte can turn such a name into a plain one,
    /// which is rightly kept below the stored resources: the absolute name less its leading slash, or a climb whose
    /// ".." lost a dot, so that the folder it names holds one. A climb lands in the client's own folders, whose names
    /// hold no dot, or outside the stored resources; an absolute name kept as if it were plain spells the whole path.
    bool leadsOut(const QString& file) const {
        const QString stray = QString('/') + Mischief::STRAY_NAME;
        if (!file.contains(stray))
            return false;
        const QString forbidden = device.path() + stray;
        if (!file.startsWith(Folders::current().storage + "/resource/") || file.contains(forbidden))
            return true;
        return !file.contains(forbidden.mid(1)) && !QFileInfo(file).dir().dirName().contains('.');
    }

    /// Lets up to `longest` pass, and sometimes paints.
    void play(Milliseconds longest) {
        wait(34 + mischief.below(longest));
        if (mischief.oneIn(6))
            screen_.update();
    }

    void tapSomething() {
        monkey.act();
        monkey.takeTrail();
    }

    /// From wherever the replies have led.
    static void returnTo(int view) {
        for (DisplayObject* alert : drive::findAll("Alert"))
            PopUpManager::removePopUp(alert);
        GameSceneManager::setCurrentScence(GameSceneType::GAMEWORLD_SCENE);
        ViewManager& views = ViewManager::getInstance();
        views.setCurrentView(view);
        if (views.currentView() != view)
            wait(ViewManager::SWITCH_DELAY);
    }

    /// Makes the screen and asks for its contents, as its button does.
    static void open(int view) {
        ViewManager::getInstance().getView(view, true);
        if (view == ViewType::CLIMB)
            ClimbCGMessage::CG_ENTER_CLIMB();
        else
            GamefuncCGMessage::CG_CLICK_FUNC(view);
    }

    void tapAbout() {
        for (int taps = 0; taps < TAPS; ++taps) {
            play(400);
            tapSomething();
        }
    }

    /// Sends every message that stays in the world while the screen is shown. The hidden ones listen too.
    void flood(int view, int times) {
        std::vector<int> ids;
        for (; times > 0; --times)
            std::ranges::copy(mischief.shuffled(replyIds()), std::back_inserter(ids));
        std::erase_if(ids, [](int id) { return std::ranges::count(LEAVING_THE_WORLD, id) > 0; });
        for (auto first = ids.begin(); first != ids.end();) {
            const auto last = first + std::min<std::ptrdiff_t>(BODIES_PER_REPLY, ids.end() - first);
            returnTo(view);
            hostile.send({std::exchange(first, last), last});
            play(100);
            if (mischief.oneIn(2))
                returnTo(view);
            tapSomething();
        }
    }

    /// Gives the four messages that carry a report a sound one of that type to start from.
    void learnBattle(int type) {
        QString report;
        asPlayer([&](sandbox::Call& call) {
            report = battleReport(call, {.type = type,
                                         .source = mischief.below(BattleSource::PLUNDER + 1),
                                         .enemy = fleet(call, "黑潮", 12, {1016, 1014, 1107}),
                                         .won = mischief.oneIn(2),
                                         .drop = {.cardId = mischief.oneIn(2) ? 1004 : 0}});
        });
        hostile.learn(GC_PLAY_BATTLE_REPORT.id, encodeBody(GC_PLAY_BATTLE_REPORT, report, 0));
        hostile.learn(GC_QUEST_BATTLE_REPORT_NEW.id, encodeBody(GC_QUEST_BATTLE_REPORT_NEW, report, 1));
        hostile.learn(GC_EXPLORE_BATTLE_REPORT.id, encodeBody(GC_EXPLORE_BATTLE_REPORT, report));
        hostile.learn(GC_TOWER_QUEST_BATTLE_REPORT.id, encodeBody(GC_TOWER_QUEST_BATTLE_REPORT, report));
    }

    /// Each test sends at least so many.
    const int bodies = setting("BRISKO_BODIES", 0);
    const unsigned seed = setting("BRISKO_SEED", 1);
    Mischief mischief{2 * seed, device.path()};
    Monkey monkey{2 * seed + 1};
    HostileServer hostile{mischief, server.host()};

private:
    /// So deep that a path which climbs out of it still ends on the test's device.
    const QString dataFolder_ = device.path() + QString("/data").repeated(Mischief::LONGEST_CLIMB);
    Screen screen_;
};

TEST_F(Hostile, EveryMessageReachesEveryScreen) {
    enterWorld();
    hostile.spoils = true;
    const std::vector<int> views = ViewManager::getInstance().viewTypes();
    for (const int view : mischief.shuffled(views))
        open(view);
    wait();

    hostile.asksSandbox = false;
    const int times = 1 + bodies / int(views.size() * (replyIds().size() - LEAVING_THE_WORLD.size()));
    for (const int view : mischief.shuffled(views)) {
        learnBattle(mischief.below(BattleType::BOSS_SINGLE_2 + 1));
        flood(view, times);
        if (times > 1 || view == ViewType::MAIN) {
            hostile.send(mischief.shuffled(LEAVING_THE_WORLD));
            play(100);
        }
    }
}

TEST_F(Hostile, AScreensOwnRepliesAreSpoiltWhileItIsUsed) {
    enterWorld();
    hostile.spoils = true;
    do {
        const int view = mischief.pick(ViewManager::getInstance().viewTypes());
        returnTo(view);
        open(view);
        tapAbout();
    } while (hostile.bodiesSent() < bodies && !HasFailure());
}

TEST_F(Hostile, ASpoiltBattleComesToAnEnd) {
    constexpr Milliseconds LONGEST_BATTLE = 120'000;
    enterWorld();
    hostile.asksSandbox = false;
    for (int battle = 0; battle < std::max(bodies, BattleType::BOSS_SINGLE_2 + 1) && !HasFailure(); ++battle) {
        learnBattle(battle % (BattleType::BOSS_SINGLE_2 + 1));
        hostile.send({GC_PLAY_BATTLE_REPORT.id});
        for (const Milliseconds end = Clock::now() + LONGEST_BATTLE; shows("BattleScene") && Clock::now() < end;) {
            play(2000);
            monkey.retreat();
        }
        EXPECT_FALSE(shows("BattleScene")) << battle;
        play(500);
        tapSomething();
    }
}

TEST_F(Hostile, AStartOnSpoiltFilesEndsInASceneOrAnAlert) {
    hostile.spoils = true;
    hostile.asksSandbox = false;
    launch();
    EXPECT_TRUE(shows("LoginScene") || shows("Alert"));
    tapAbout();
}

} // namespace
} // namespace brisko::test
