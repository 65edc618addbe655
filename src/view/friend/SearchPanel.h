#pragma once

#include "framework/core/ArrayList.h"
#include "framework/ui/containers/Group.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class AdvanceScroller;
class Button;
class DataGroup;
class FriendItemRender;
class Placard;
class TextInput;

/// Finds players to befriend: those that the server recommends, or those of a name.
class SearchPanel : public Group {
public:
    static constexpr EventType<> GO_FRIEND_PANEL{"goFriendPanel"};

    void clear();
    /// With `hideRefresh`, no other players are offered while any of these is left.
    void refresh(const List<FriendInfo>& rows, bool hideRefresh);
    /// True until a list has arrived, even an empty one.
    bool isNeedRefresh() const { return !players_; }
    /// Takes out the player who has just been applied to.
    void deleteFriend(Long userId);

private:
    void createChildren() override;
    void setUpRow(FriendItemRender& row);
    void search();
    void showIfEmpty();

    TextInput* txtSearch = nullptr;
    Button* btnRefresh = nullptr;
    AdvanceScroller* scroller = nullptr;
    DataGroup* friendList = nullptr;
    Placard* nobody = nullptr;
    Ref<ArrayList<Shared<FriendInfo>>> players_;
};

} // namespace brisko
