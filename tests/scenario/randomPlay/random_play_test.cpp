/*
 * Plays the game with random input over an unreliable network, from three starting points. play()
 * repeats rounds until the actions are spent or a check fails: beginRound() picks the weather and
 * perhaps one feature to stay with, act() performs the single steps, and goHome() must then find
 * the home screen within a bounded number of taps. The fixture's dice, the monkey and the network
 * are all seeded from one number, which is printed at the end with the statistics. A failed run
 * also prints the actions of its last round.
 */
#include "model/config/IOSAccountModelLocator.h"
#include "net/GamefuncMessages.h"
#include "net/MessageType.h"
#include "platform/display/Screen.h"
#include "platform/display/Stage.h"
#include "platform/time/Random.h"
#include "shell/GameSceneManager.h"
#include "shell/ViewManager.h"
#include "tests/scenario/Scenario.h"
#include "tests/scenario/randomPlay/Monkey.h"
#include "tests/scenario/randomPlay/UnreliableNetwork.h"

#include <iostream>

namespace brisko::test {
namespace {

using Weather = UnreliableNetwork::Weather;

constexpr int SHORT_RUN = 300;
constexpr int MOST_STEPS_HOME = 400;

/// A feature that a round keeps to, and so may play to its end.
struct Haunt {
    const char* button;
    /// The group of game-master commands that help there.
    const char* commands;
};
constexpr Haunt HAUNTS[]{
    {"mainFunc > 任务", "任务"},      {"mainFunc > 秘宝", "资源"},  {"mainFunc > 竞技", "资源"},
    {"mainFunc > 阵容", "卡牌"},      {"mainFunc > 商城", "商城"},  {"MainLayer > 强化", "卡牌"},
    {"MainLayer > 探险", "探险"},     {"MainLayer > 灯塔", "灯塔"}, {"MainLayer > 强敌", "强敌"},
    {"MainLayer > 强敌来袭", "强敌"}, {"MainLayer > 卡牌", "卡牌"}, {"MainLayer > 消息", "消息"},
    {"MainLayer > 好友", "消息"},     {"MainLayer > 设置", "公告"}, {"MainLayer > 推广", "消息"},
    {"MainLayer > 背包", "资源"},     {"MainLayer > 签到", "角色"},
};

void refill(sandbox::Call& call) {
    sandbox::Role& role = call.role();
    // Gold and diamonds are only raised to a floor, so a role with 600,000 gold keeps it, while
    // vim and kill go straight to their maximum.
    role.gold = std::max(role.gold, 500'000);
    role.diamond = std::max(role.diamond, 5000);
    role.vim = role.maxVim;
    role.kill = role.maxKill;
}

/// For steps that a pop-up or a late reply may get in the way of.
void attempt(const std::function<void()>& steps) {
    // Only a refused step is swallowed. Other exceptions still reach the test.
    try {
        steps();
    } catch (const drive::Refusal&) {
    }
}

/// Rounds of random actions, each in its own weather. After each, the home screen must be within reach of taps.
class RandomPlay : public Scenario {
protected:
    RandomPlay() {
        static constexpr DeviceKind kinds[]{DeviceKind::Ios, DeviceKind::Android, DeviceKind::Desktop};
        // The size listed twice is drawn half the time.
        static constexpr QSize sizes[]{{640, 960}, {640, 960}, {640, 1136}, {768, 1024}};
        deviceKind = dice_.pick(kinds);
        screenSize = dice_.pick(sizes);
        Random::seed(seed_);
        expectWarning(UnreliableNetwork::LOSS);
        server.edit([this](sandbox::World& world) {
            // Added before the groups are listed, so that its own group is among them and its id
            // equals their number.
            world.routes.command("资源", "补给", refill);
            for (const sandbox::Routes::Command& command : world.routes.commands)
                commandGroups_ << command.group;
        });
    }

    void play() {
        const int actions = setting("BRISKO_ACTIONS", SHORT_RUN);
        int done = 0;
        int rounds = 0;
        for (; done < actions && !HasFailure(); ++rounds) {
            beginRound();
            // The end is drawn once per round and capped by the total: with 290 of 300 actions
            // done, a draw of 50 still ends at 300.
            for (const int end = std::min(actions, done + dice_.between(20, haunt_ ? 300 : 120));
                 done < end && !HasFailure(); ++done)
                act();
            // After a failure nothing more is tapped, so the trail printed below ends with the
            // actions that led to it.
            if (!HasFailure())
                goHome();
        }
        std::cout << "Seed " << seed_ << ": " << done << " actions, " << rounds << " ways home, " << network_->requests
                  << " requests, " << network_->delays << " delays, " << network_->losses << " losses\n"
                  << "Reached: " << monkey_.reached().join(' ').toStdString() << "\nSent:";
        for (const int id : network_->served)
            std::cout << ' ' << MessageType::nameOf(id);
        std::cout << '\n';
        if (HasFailure())
            std::cout << monkey_.takeTrail().join('\n').toStdString() << '\n';
    }

private:
    void beginRound() {
        // Instant is listed twice, so half the rounds run without delays or losses.
        network_->weather = dice_.pick(std::array{Weather::Instant, Weather::Instant, Weather::Slow, Weather::Lossy});
        haunt_ = dice_.oneIn(3) ? std::nullopt : std::optional(dice_.pick(HAUNTS));
        monkey_.lingers = haunt_.has_value();
        // Drops what the round before left behind, so that the trail covers one round only.
        monkey_.takeTrail();
        monkey_.note("weather " + QString::number(int(network_->weather)));
        if (haunt_ && showsHome())
            command();
    }

    void act() {
        // When the round is back on the home screen, every second action or so first enters the
        // haunt again. Otherwise the round would drift away from its feature.
        if (haunt_ && showsHome() && dice_.oneIn(2)) {
            monkey_.note(haunt_->button);
            attempt([this] { tap(haunt_->button); });
        }
        // Even in a haunt, one redraw in four lets the monkey use the closing controls for a
        // while. Without a haunt this always yields false.
        if (dice_.oneIn(30))
            monkey_.lingers = haunt_ && !dice_.oneIn(4);
        monkey_.act();
        wait(pause());
        if (dice_.oneIn(25) && shown(GameSceneType::GAMEWORLD_SCENE))
            command();
        if (dice_.oneIn(50))
            screen_.update();
    }

    /// Mostly as long as a screen takes to open, often less, and now and then as long as an animation.
    Milliseconds pause() {
        if (dice_.oneIn(25))
            return dice_.between(1000, 4000);
        return dice_.oneIn(2) ? dice_.below(100) : dice_.between(100, 400);
    }

    void command() {
        int index = dice_.below(int(commandGroups_.size()));
        // Draws again until the group fits, so each group named in HAUNTS needs at least one
        // command on the server, or this would never end.
        while (haunt_ && commandGroups_[index] != haunt_->commands)
            index = dice_.below(int(commandGroups_.size()));
        // Ids count from 1, so index 4 is sent as 5. One time in four the last id, the refill, is
        // sent whatever the haunt.
        const int id = dice_.oneIn(4) ? int(commandGroups_.size()) : index + 1;
        monkey_.note("command " + QString::number(id));
        CG_GM_FUNC(id, "");
    }

    static bool shown(int scene) { return GameSceneManager::shownSceneType() == scene; }
    static bool showsHome() {
        return shown(GameSceneType::GAMEWORLD_SCENE) && ViewManager::getInstance().currentView() == ViewType::MAIN;
    }
    // The main view can be current while something lies over it, so a button of each of the two
    // groups must also offer a point to tap.
    static bool isHome() { return showsHome() && canTap("MainLayer > 强化") && canTap("mainFunc > 任务"); }

    static bool canTap(const QString& query) {
        return std::ranges::any_of(drive::findAll(query),
                                   [](const DisplayObject* match) { return drive::pointToTap(*match).has_value(); });
    }

    /// The network works again, but what was lost stays lost.
    void goHome() {
        network_->weather = Weather::Instant;
        monkey_.lingers = false;
        monkey_.note("going home");
        for (int steps = 0; !isHome(); ++steps) {
            // The assertion leaves only this method. play() stops because it checks HasFailure()
            // before the next round.
            ASSERT_LT(steps, MOST_STEPS_HOME)
                << "No way home from: " << drive::textsIn(Stage::getInstance()).join(" | ").toStdString();
            // The monkey's retreat is a mere tap and cannot fill in the form. The sign-in uses
            // ACCOUNT, so a run that began with another account, or with none, may continue as
            // that one.
            if (shown(GameSceneType::LOGIN_SCENE) && canTap("nameInput"))
                attempt(signIn);
            else
                monkey_.retreat();
            wait(350);
        }
    }

    static void signIn() {
        fill("nameInput", ACCOUNT);
        fill("passInput", TestSandbox::password);
        tap("loginBtn");
    }

    // Gives each generator its own seed, none shared with neighbouring runs: 1 leads to 3, 4 and
    // 5, and 2 to 6, 7 and 8. It must stay declared ahead of the three members that are
    // initialised from it.
    const unsigned seed_ = setting("BRISKO_SEED", 1);
    Dice dice_{seed_ * 3};
    Monkey monkey_{seed_ * 3 + 1};
    std::shared_ptr<UnreliableNetwork> network_ = UnreliableNetwork::install(server, seed_ * 3 + 2);
    Screen screen_;
    /// By command, from id 1. The last command is the refill.
    QStringList commandGroups_;
    // Empty in about one round in three, which then roams freely.
    std::optional<Haunt> haunt_;
};

TEST_F(RandomPlay, AsAVeteran) {
    enterWorld();
    play();
}

TEST_F(RandomPlay, AsANewcomer) {
    server.addPlayer("cabot", "");
    IOSAccountModelLocator::getInstance().setIosAccountCookies("cabot", TestSandbox::password, true);
    launch();
    play();
}

TEST_F(RandomPlay, WithoutAnAccount) {
    launch();
    play();
}

} // namespace
} // namespace brisko::test
