#pragma once

#include "framework/ui/containers/Group.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class BitmapImage;
class Label;

/// The pop-up of what can be done with one friend: leave a word, look at their lineup, or delete them.
class CommunionPanel : public Group {
public:
    void refresh(const Shared<FriendInfo>& data);
    void clear();

private:
    void createChildren() override;

    void leaveWord();
    void seeLineup();
    void askToDelete();
    void deleteFriend();
    void close();

    BitmapImage* crest = nullptr;
    Label* txtInfo = nullptr;
    Shared<FriendInfo> friend_;
};

} // namespace brisko
