#pragma once

#include "components/BaseView.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class CardPicNew;
class ClickPetListEvent;
class CountedMask;
class DataGroup;
class Label;
class PetListFace;

/// Another player's lineup, only to be looked at. It fills the screen; its host adds it hidden.
class ArrayView : public BaseView, public IResponder {
public:
    /// Opens on the player's first slot.
    void show(Long userId, const QString& name);
    /// The host's mask, which is raised while the viewer is open.
    void setContainer(CountedMask* mask);
    void onClickPetList(const ClickPetListEvent& event);

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

    /// Whose lineup it is.
    Long Tid;
    int curIndex = 0;
    /// Null from the opening until the record arrives.
    Shared<HeroSlotClientInfo> curHeroInfo;

protected:
    void createChildren() override;

private:
    void showSlot(const Shared<HeroSlotClientInfo>& slot, int attack, int defence, int vitality,
                  const Shared<GrowthInfoData>& growth);
    void setOpen(bool open);

    Label* txtname = nullptr;
    PetListFace* petlist = nullptr;
    Component* heroPICBG = nullptr;
    CardPicNew* cardpic = nullptr;
    DataGroup* equipment = nullptr;
    Weak<CountedMask> container_;
    ResponderMediator mediator_;
};

} // namespace brisko
