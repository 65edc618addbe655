#pragma once

#include "components/BaseView.h"
#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"

namespace brisko {

class RaidBoss;
class RaidBossList;
class RaidInvite;

/// The raid screen. Its three pages fill themselves; it shows the one that the server's last answer was for.
class RaidLayer : public BaseView, public IResponder {
public:
    static constexpr auto SCENE = "Art('raidAssets/maelstrom.jpg')";

    /// The one in the view registry, made if need be.
    static RaidLayer& instance();

    /// Whoever switches to this screen calls one of these: the first asks for the list of bosses, the others for the
    /// boss that was met on that screen.
    void onshowfrommainlayer();
    void onshowfromtasklayer();
    void onshowfromtomblayer();
    void onshowfromclimblayer();

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

    RaidBossList* raidbosspanel = nullptr;
    RaidInvite* raidinvitepanel = nullptr;
    RaidBoss* raidboss = nullptr;

private:
    void createChildren() override;
    void showOnly(const BaseView* page);

    ResponderMediator mediator_;
};

/// The notice strip makes way for the boss panel.
void setBulletinVisible(bool visible);

/// A boss's level in figures, or the word for its highest.
QString bossLevelText(int level, int maxLevel);

} // namespace brisko
