#pragma once

#include "framework/app/IScene.h"
#include "framework/mvc/IResponder.h"
#include "framework/ui/containers/Group.h"

namespace brisko {

class BossMultiBattle;
class BossSingleBattle;
class MultiBattle;
class SingleBattle;
struct BattleRecord;

/// Plays back the report of a battle that the server has decided. The view that plays it returns to the game world and
/// opens the result.
class BattleScene : public Group, public IScene, public IResponder {
public:
    /// Makes this scene current and plays the report.
    static void start(const QString& report);

    /// Cancels the battle before, if it is still playing. A report that cannot be played ends the battle at once.
    void play(const QString& text);
    void clear();

    void enter() override { clear(); }
    /// A battle that is left early, for the login scene say, must not end into the game world later.
    void exit() override { clear(); }

    BusInterests listResponderinterests() const override { return {}; }
    void handleResponder(const Notice&) override {}

private:
    void createChildren() override;
    void startView(int type, const BattleRecord& record);

    SingleBattle* singleBattle = nullptr;
    MultiBattle* multiBattle = nullptr;
    BossSingleBattle* bossSingleBattle = nullptr;
    BossMultiBattle* bossMultiBattle = nullptr;
};

} // namespace brisko
