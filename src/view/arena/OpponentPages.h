#pragma once

#include "components/BaseView.h"
#include "framework/core/ArrayList.h"
#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class AdvanceScroller;
class Placard;
class TextInput;

/// A page of the arena: a bar with a refresh button, over the players of the last reply.
class OpponentPage : public BaseView, public IResponder {
public:
    void onShow() override { setVisible(true); }
    void onHide() override { setVisible(false); }

protected:
    void createChildren() override;
    virtual void refresh() = 0;
    void showOpponents(const List<ArenaInfo>& opponents);

    Group* bar = nullptr;
    Placard* nobody = nullptr;

private:
    const Ref<ArrayList<Shared<ArenaInfo>>> arenaItemList = make<ArrayList<Shared<ArenaInfo>>>();
    AdvanceScroller* itemScroller = nullptr;
    ResponderMediator mediator_;
};

/// The players that the server proposes, or that a search has found.
class ArenaPanel : public OpponentPage {
public:
    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    void refresh() override;
    void search();

    TextInput* txtSearch = nullptr;
};

/// The players with whom there is a score to settle.
class RivalPanel : public OpponentPage {
public:
    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    void refresh() override;
};

} // namespace brisko
