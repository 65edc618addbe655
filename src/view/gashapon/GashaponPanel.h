#pragma once

#include "components/effects/SimpleClip.h"
#include "model/cards/CardData.h"
#include "view/mall/MallTab.h"

namespace brisko {

class GashaponDetail;
class GashaponInfoListPanel;
class gashaponInfoPanel;

/// The mall's tab of gacha machines. A draw's result goes from the clip of the egg to the reveal of its cards and,
/// when there are several, on to their list.
class GashaponPanel : public MallTab {
public:
    /// The clip of the egg, which the loading scene leaves here.
    static inline Ref<SimpleClip> ANIM_ZADAN;

    void clear();

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

    class GashaponDetail* GashaponDetail = nullptr;
    GashaponInfoListPanel* gashaponResult = nullptr;
    gashaponInfoPanel* gashaponInfo = nullptr;

private:
    void createChildren() override;
    void addClip();
    void hidePopUps();
    void showMachines(const List<GashaponInfo>& machines);
    void updateMachine(const Shared<GashaponInfo>& machine);
    void smashEgg(const List<CardData>& cards);
    void revealCards();
    void onRevealClosed(const List<CardData>& cards);

    List<GashaponInfo> machines_;
    List<CardData> drawn_;
};

} // namespace brisko
