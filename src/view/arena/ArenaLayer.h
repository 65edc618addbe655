#pragma once

#include "components/BaseView.h"
#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"

namespace brisko {

class ArenaPanel;
class ArrayPlayerInfoFace;
class CountedMask;
class previewPanel;
class RivalPanel;
class TabBar;

/// The arena: two lists of players to challenge, and the preview of a fight. It keeps its tab between visits.
class ArenaLayer : public BaseView, public IResponder {
public:
    static ArenaLayer& instance();

    void onShow() override { clear(); }
    void clear();
    void showMask(bool show);

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

    brisko::previewPanel* previewPanel = nullptr;

private:
    void createChildren() override;
    void creationCompleteHandler() override;
    void openTab(int type);

    ArrayPlayerInfoFace* GroupInfo = nullptr;
    TabBar* tabList = nullptr;
    ArenaPanel* arena = nullptr;
    RivalPanel* rival = nullptr;
    CountedMask* maskImage = nullptr;
    ResponderMediator mediator_;
};

} // namespace brisko
