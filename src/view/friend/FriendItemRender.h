#pragma once

#include "components/lists/ForgetfulRow.h"
#include "model/records/SocialRecords.h"

namespace brisko {

class BitmapImage;
class Button;
class CheckBox;
class Label;

/// The row that shows one player: a friend, somebody to befriend, or a possible helper.
class FriendItemRender : public ForgetfulRow<FriendInfo> {
public:
    /// Which one control the row shows.
    enum State { FRIEND = 0, STRANGER = 1, HELPER = 2 };

    /// A list of no more rows than this goes back to its top when it loses one.
    static constexpr int ROWS_IN_SIGHT = 4;

    /// Any value but a `State` changes nothing.
    void setState(int state);

    BitmapImage* bgFriend = nullptr;
    Label* txtName = nullptr;
    Label* txtLevel = nullptr;
    Label* txtAttack = nullptr;
    Label* txtArmor = nullptr;
    Button* btnCommunion = nullptr;
    Button* btnInvite = nullptr;
    CheckBox* btnSelected = nullptr;

private:
    void createChildren() override;
    void draw(const FriendInfo& player) override;

    BitmapImage* crest = nullptr;
};

} // namespace brisko
