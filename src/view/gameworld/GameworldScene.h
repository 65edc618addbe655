#pragma once

#include "framework/app/IScene.h"
#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "framework/ui/containers/Group.h"

namespace brisko {

class CardCreateState2;
class CountedMask;
class Report;
class Result1;
class Result2;
class GameUILayer;
class GuideLayer;
class MaskCardInfo;

/// Hosts the game world for the rest of the run: the screens, and the overlays that lie above them all.
class GameworldScene : public Group, public IScene, public IResponder {
public:
    void enter() override;
    void exit() override {}

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

    /// The mask under the battle's result and report panels.
    void showMask(bool show);

    Component* viewHoldLayer = nullptr;
    GameUILayer* gameUILayer = nullptr;
    Component* panelLayer = nullptr;
    CardCreateState2* cardCreateState = nullptr;
    MaskCardInfo* maskCardInfo = nullptr;
    CountedMask* maskImage = nullptr;
    Result1* result1 = nullptr;
    Result2* result2 = nullptr;
    Report* report = nullptr;
    GuideLayer* guideLayer = nullptr;

protected:
    void init() override;
    void createChildren() override;
    void creationCompleteHandler() override;

private:
    void placePanelLayer();

    ResponderMediator mediator_;
};

} // namespace brisko
