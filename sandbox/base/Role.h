#pragma once

#include <QString>

namespace brisko::sandbox {

/// A player's name and figures. Just change one: the Call tells the client.
struct Role {
    static constexpr auto section = "role";

    /// Empty until the role has been created.
    QString name;
    // A newcomer gets enough to try everything.
    int level = 1;
    int exp = 0;
    int maxExp = 100;
    int diamond = 3000;
    int gold = 200'000;
    int vim = 120;
    int maxVim = 120;
    int kill = 10;
    int maxKill = 10;
    /// When protection from attacks ends, on the World's clock.
    qint64 protectedUntil = 0;
};

} // namespace brisko::sandbox
