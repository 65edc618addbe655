#pragma once

#include <QtGlobal>
#include <iterator>
#include <random>

namespace brisko::test {

/// The seed or the length of a run, which the environment may set.
inline int setting(const char* variable, int otherwise) {
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : otherwise;
}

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

    template <class List>
    List shuffled(List list) {
        for (int left = int(std::size(list)); left > 1; --left)
            std::swap(list[left - 1], list[below(left)]);
        return list;
    }

private:
    std::mt19937 engine_;
};

} // namespace brisko::test
