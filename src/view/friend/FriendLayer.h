#pragma once

#include "components/BaseView.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class ArrayView;
class CommunionPanel;
class CountedMask;
class FriendPanel;
class LeaveWordPanel;
class SearchPanel;

/// The friends screen: the friend list or the search for new friends, and the pop-ups that act on one player.
class FriendLayer : public BaseView, public IResponder {
public:
    /// The registered screen, made if need be.
    static FriendLayer& instance();

    void onShow() override;
    void clear();
    void showMask(bool shown);

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

    CommunionPanel* communionPanel = nullptr;
    LeaveWordPanel* leaveWordPanel = nullptr;
    ArrayView* arrayView = nullptr;

private:
    void createChildren() override;

    void goSearchPanel();
    void goFriendPanel();

    void showFriends(const List<FriendInfo>& rows, int total);
    void showRecommended(const List<FriendInfo>& rows, int hideRefresh);
    void onApplicationSent(Long userId);
    void takeConstants(const QString& defaultApplication, int maxTextLength, int maxFriends,
                       const QString& noFriendTips, const QString& goSearchTips);

    FriendPanel* friendPanel = nullptr;
    SearchPanel* searchPanel = nullptr;
    CountedMask* maskImage = nullptr;
    ResponderMediator mediator_;
    QString goSearchTips_;
};

} // namespace brisko
