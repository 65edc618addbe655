#include "model/config/IOSAccountModelLocator.h"
#include "net/GamefuncMessages.h"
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

void refill(sandbox::Call& call) {
    sandbox::Role& role = call.role();
    role.gold = std::max(role.gold, 500'000);
    role.diamond = std::max(role.diamond, 5000);
    role.vim = role.maxVim;
    role.kill = role.maxKill;
}

/// Rounds of random actions, each in its own weather. After each, the home screen must be within reach of taps.
class RandomPlay : public Scenario {
protected:
    RandomPlay() {
        static constexpr DeviceKind kinds[]{DeviceKind::Ios, DeviceKind::Android, DeviceKind::Desktop};
        static constexpr QSize sizes[]{{640, 960}, {640, 960}, {640, 1136}, {768, 1024}};
        deviceKind = dice_.pick(kinds);
        screenSize = dice_.pick(sizes);
        Random::seed(seed_);
        expectWarning(UnreliableNetwork::LOSS);
        server.edit([this](sandbox::World& world) {
            world.routes.command("资源", "补给", refill);
            commands_ = int(world.routes.commands.size());
        });
    }

    void play() {
        const int actions = setting("BRISKO_ACTIONS", SHORT_RUN);
        int done = 0;
        int rounds = 0;
        for (; done < actions && !HasFailure(); ++rounds) {
            network_->weather =
                dice_.pick(std::array{Weather::Instant, Weather::Instant, Weather::Slow, Weather::Lossy});
            monkey_.takeTrail();
            monkey_.note("weather " + QString::number(int(network_->weather)));
            for (const int end = std::min(actions, done + dice_.between(20, 180)); done < end && !HasFailure(); ++done)
                act();
            if (!HasFailure())
                goHome();
        }
        std::cout << "Seed " << seed_ << ": " << done << " actions, " << rounds << " ways home, " << network_->requests
                  << " requests, " << network_->delays << " delays, " << network_->losses << " losses\n"
                  << "Reached: " << monkey_.reached().join(' ').toStdString() << '\n';
        if (HasFailure())
            std::cout << monkey_.takeTrail().join('\n').toStdString() << '\n';
    }

private:
    void act() {
        monkey_.act();
        wait(pause());
        if (dice_.oneIn(25) && GameSceneManager::shownSceneType() == GameSceneType::GAMEWORLD_SCENE)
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
        const int id = dice_.oneIn(4) ? commands_ : dice_.between(1, commands_);
        monkey_.note("command " + QString::number(id));
        CG_GM_FUNC(id, "");
    }

    static bool isHome() {
        if (GameSceneManager::shownSceneType() != GameSceneType::GAMEWORLD_SCENE ||
            ViewManager::getInstance().currentView() != ViewType::MAIN)
            return false;
        return canTap("MainLayer > 强化") && canTap("mainFunc > 任务");
    }

    static bool canTap(const QString& query) {
        return std::ranges::any_of(drive::findAll(query),
                                   [](const DisplayObject* match) { return drive::pointToTap(*match).has_value(); });
    }

    /// The network works again, but what was lost stays lost.
    void goHome() {
        network_->weather = Weather::Instant;
        monkey_.note("going home");
        for (int steps = 0; !isHome(); ++steps) {
            ASSERT_LT(steps, MOST_STEPS_HOME)
                << "No way home from: " << drive::textsIn(Stage::getInstance()).join(" | ").toStdString();
            if (GameSceneManager::shownSceneType() == GameSceneType::LOGIN_SCENE && canTap("nameInput"))
                signIn();
            else
                monkey_.retreat();
            wait(350);
        }
    }

    static void signIn() {
        try {
            fill("nameInput", ACCOUNT);
            fill("passInput", TestSandbox::password);
            tap("loginBtn");
        } catch (const drive::Refusal&) {
            // A late reply got in the way.
        }
    }

    const unsigned seed_ = setting("BRISKO_SEED", 1);
    Dice dice_{seed_ * 3};
    Monkey monkey_{seed_ * 3 + 1};
    std::shared_ptr<UnreliableNetwork> network_ = UnreliableNetwork::install(server, seed_ * 3 + 2);
    Screen screen_;
    int commands_ = 0;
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
