#pragma once

#include "platform/display/Sprite.h"

namespace brisko {

class StripWindow;

/// A strip of symbols behind a square window. It spins while the server is asked for an outcome, and then comes to
/// rest on the row that the outcome names.
class Reel : public Sprite {
public:
    /// The side of the window, and the height of a row.
    static constexpr int WIDTH = 108;

    /// Spins until `setIndex` is called. Does nothing to a reel that is moving.
    void playSpin();
    /// Asks for a stop on that row, counted from the top, once the running turn has ended.
    void setIndex(int row, const Callback<>& atRest);
    bool isRunning() const;

    /// The row that it rests on, or is making its final run to.
    int curIndex() const { return curIndex_; }

    Ref<DisplayObject> strip1;
    StripWindow* stripWindow = nullptr;

protected:
    struct Design {
        /// Names the strip's picture.
        const char* name;
        int rows;
        int finalTurns;
        double finalSeconds;
    };

    explicit Reel(const Design& design) : design_(design) {}
    void onCreated() override;

private:
    void step();
    void endStep();
    void finalRun();

    Design design_;
    int curIndex_ = 0;
    int targetIndex_ = 0;
    bool bFlag_ = false; ///< A stop has been asked for.
    Callback<> callbackFunc_;
};

class spinx1 : public Reel {
public:
    spinx1() : Reel({.name = "spinx1", .rows = 3, .finalTurns = 3, .finalSeconds = 4}) {}
};

/// A quest's reel: chest, coins, cards, swords.
class spinx4 : public Reel {
public:
    spinx4() : Reel({.name = "spinx4", .rows = 4, .finalTurns = 1, .finalSeconds = 1.5}) {}
};

class spinx5 : public Reel {
public:
    spinx5() : Reel({.name = "spinx5", .rows = 5, .finalTurns = 3, .finalSeconds = 4}) {}
};

/// A tomb's reel: cards, coins, shard, swords, kraken, skull.
class spinx6 : public Reel {
public:
    spinx6() : Reel({.name = "spinx6", .rows = 6, .finalTurns = 3, .finalSeconds = 4}) {}
};

} // namespace brisko
