#pragma once

namespace brisko {

/// How one scene gives way to the next. Only `LEFT`, `RIGHT` and `ALPHA` are animated.
struct SceneMoveType {
    static constexpr char MOVEHORIZONTAL[] = "horizontal";
    static constexpr char LEFT[] = "left";
    static constexpr char RIGHT[] = "right";
    static constexpr char MOVEVERTICAL[] = "vertical";
    static constexpr char UP[] = "up";
    static constexpr char DOWN[] = "down";
    static constexpr char ALPHA[] = "alpha";
};

} // namespace brisko
