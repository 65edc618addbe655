#pragma once

#include "framework/core/ArrayList.h"
#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "framework/ui/containers/Group.h"

namespace brisko {

class Button;
class ButtonItemRender;
class DataGroup;
class MouseEvent;
class QuibScroller;

/// The strip of the treasures' names. It raises a `ClickTreasureListEvent` for the one that is tapped.
class TreasureListFace : public Group, public IResponder {
public:
    /// Marks the first name, and brings it into sight.
    void clearselectindexcache();

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    Button* addArrow(const Ref<Button>& arrow, const char* name, double x, double step);
    void showNames(const std::vector<QString>& names);
    void drawName(ButtonItemRender& button);
    void onListTapped(MouseEvent& event);

    const Ref<ArrayList<QString>> names_ = make<ArrayList<QString>>();
    int selectIndexCache_ = 0;
    Button* left = nullptr;
    Button* right = nullptr;
    QuibScroller* treasureScroller = nullptr;
    DataGroup* treasureList = nullptr;
    ResponderMediator mediator_;
};

} // namespace brisko
