#pragma once

#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "framework/ui/containers/Group.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class Button;
class FriendItemRender;
class Label;
class MouseEvent;
class PagedList;

/// Lets the player choose exactly two friends to help in a tomb. The rows' check boxes hold the choice.
class TombUsePanel : public Group, public IResponder {
public:
    /// Starts a fresh choice, and asks for the first page.
    void show();
    void clear();
    /// Adds a page of candidates.
    void refresh(int total, const List<FriendInfo>& page);

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    void setUpRow(FriendItemRender& row);
    std::vector<FriendItemRender*> rows() const;
    /// How many rows are ticked.
    int selNum() const;

    void onBoxTapped(MouseEvent& event);
    void showChoice();
    void confirm();

    PagedList* pages = nullptr;
    Label* txtHelpFriendNum = nullptr;
    Button* btnSure = nullptr;
    ResponderMediator mediator_;
};

} // namespace brisko
