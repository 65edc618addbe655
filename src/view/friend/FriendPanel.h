#pragma once

#include "framework/ui/containers/Group.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class FriendItemRender;
class Label;
class PagedList;

/// The player's friends, a page at a time, under their count.
class FriendPanel : public Group {
public:
    static constexpr EventType<> GO_SEARCH_PANEL{"goSearchPanel"};

    void setConstInfo(int maxFriends, const QString& noFriendTips);
    void clear();
    void refresh(int total, const List<FriendInfo>& rows);
    /// `total` is the number of friends that are left.
    void deleteFriend(Long userId, int total);

private:
    void createChildren() override;
    void setUpRow(FriendItemRender& row);
    void showCount(int total);

    Label* txtFriendNum = nullptr;
    PagedList* pages = nullptr;
    Label* txtNoFriendTips = nullptr;
    int maxFriends_ = 100;
};

} // namespace brisko
