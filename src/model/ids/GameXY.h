#pragma once

namespace brisko {

/// Where the loader has put the game on the stage.
struct GameXY {
    static inline double loaderX = 0;
    static inline double loaderY = 0;
};

} // namespace brisko
