#pragma once

#include <iterator>
#include <random>

namespace brisko::test {

/// Chance apart from the game's own. The same seed gives the same throws with any standard library.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    /// At least 0 and below 1.
    double fraction() { return double(engine_()) / (double(std::mt19937::max()) + 1); }
    int below(int limit) { return int(fraction() * limit); }
    int between(int least, int most) { return least + below(most - least + 1); }
    bool oneIn(int cases) { return below(cases) == 0; }

    template <class Choices>
    auto pick(const Choices& choices) {
        return choices[below(int(std::size(choices)))];
    }

private:
    std::mt19937 engine_;
};

} // namespace brisko::test
