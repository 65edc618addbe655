#pragma once

namespace brisko {

/// How far the player has come with a city or a mission.
struct CompleteStatusType {
    static constexpr int NO_START = 0;
    static constexpr int DOING = 1;
    static constexpr int COMPLETED = 2;
};

} // namespace brisko
