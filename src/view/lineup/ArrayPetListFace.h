#pragma once

#include "components/lists/PetListFace.h"

namespace brisko {

/// The lineup screen's strip of slots. It greys the fallen, and has the button that asks for a further slot.
class ArrayPetListFace : public PetListFace {
public:
    ArrayPetListFace();

    void handleResponder(const Notice& notice) override;

    /// It lies on the title bar above the strip.
    Button* addslot = nullptr;

protected:
    void createChildren() override;
    void dressSlot(ImageButtonItemRender& slot) override;

private:
    void showOwnSlots(const std::vector<QString>& icons, int slotLimit, const std::vector<int>& statuses);

    std::vector<int> statuses_;
};

} // namespace brisko
