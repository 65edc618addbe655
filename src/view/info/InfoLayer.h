#pragma once

#include "components/BaseView.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"

#include <array>

namespace brisko {

class CountedMask;
class InfoPanel;
class LeaveWordPanel;
class TabBar;

/// The message box: the player's mail in four tabs, and the pop-ups that answer it.
class InfoLayer : public BaseView, public IResponder {
public:
    void onShow() override { clear(); }
    /// Starts afresh on the first tab, which asks for its first page.
    void clear();
    void showMask(bool shown);

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

    /// For replies.
    LeaveWordPanel* leaveWordPanel = nullptr;
    /// For answering friend applications.
    LeaveWordPanel* seeLeaveWordPanel = nullptr;

private:
    void createChildren() override;

    /// In the order of the tabs.
    std::array<InfoPanel*, 4> lists() const { return {infoAll, infoFight, infoFriend, infoSystem}; }
    void showTab(int index);

    void showMails(int unused, const List<MessageEntity>& rows, int total, int type);
    void deleteMail(Long id);
    void takeConstants(const QString& defaultApplication, int maxTextLength);

    TabBar* tabList = nullptr;
    InfoPanel* infoAll = nullptr;
    InfoPanel* infoFight = nullptr;
    InfoPanel* infoFriend = nullptr;
    InfoPanel* infoSystem = nullptr;
    CountedMask* maskImage = nullptr;
    ResponderMediator mediator_;
};

} // namespace brisko
