#pragma once

#include "tools/bench/Player.h"

namespace brisko::bench {

/// The way through the whole game. Each leg ends at the home screen, where the next begins.
class Tour : Player {
public:
    using Player::Player;

    /// From the loading scene through the login scenes, the first card and the tutorial.
    void arrive();
    /// Every screen of the game world, with its pages and pop-ups, and a battle. It spends nothing, so it can be
    /// repeated.
    void visitScreens();
    /// Every animation, and the screens that only playing leads to.
    void playAnimations();
    /// The time of a scrolling frame in the card bag with that many cards listed.
    double scrollCards(int cards);

private:
    void followTutorial();
    void visitCardScreens();
    void visitAdventures();
    void visitSocialScreens();
    void visitShops();
    void visitOverlays();

    void playBattles();
    void playQuests();
    void playTower();
    void playTomb();
    void playRaid();
    void playGacha();
    void playUpgrades();

    /// From its first frame to its result, which is then closed.
    void watchBattle(const QString& name);
    static void takeReveal();
    static void chooseFirstCard();
    static void goHome();
};

} // namespace brisko::bench
