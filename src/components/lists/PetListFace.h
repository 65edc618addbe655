#pragma once

#include "components/lists/ClickPetListEvent.h"
#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "framework/ui/containers/Group.h"

#include <vector>

namespace brisko {

class Button;
class DataGroup;
class ImageButtonItemRender;
class MouseEvent;
class QuibScroller;

/// The slots of the lineup that the server last sent, as a strip of small cards. A tap on one raises a
/// `ClickPetListEvent`.
class PetListFace : public Group, public IResponder {
public:
    static constexpr QSizeF SIZE{640, 110};

    /// A tap on an arrow scrolls by `arrowStep` pixels.
    explicit PetListFace(double arrowStep = 240) : arrowStep_(arrowStep) {}

    /// Frames that slot from now on, and scrolls to it if it is another than before.
    void markSlot(int index);

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

protected:
    void createChildren() override;
    void updateDisplayList() override;

    void showSlots(const std::vector<QString>& icons);
    /// Runs each time a slot has been given its picture.
    virtual void dressSlot(ImageButtonItemRender& slot);

private:
    void placeMark();
    void drawSlot(ImageButtonItemRender& slot);
    void onListTapped(MouseEvent& event);
    void scrollBy(double distance);
    void updateArrows();

    Button* left = nullptr;
    Button* right = nullptr;
    QuibScroller* petScroller = nullptr;
    DataGroup* petList = nullptr;
    double arrowStep_;
    Ref<Component> mark;
    int markedSlot_ = -1;
    bool markMoved_ = false;
    ResponderMediator mediator_;
};

} // namespace brisko
