/*
 * Declares the row for one mail, whose children are made once and then refilled by draw for each
 * mail it is given.
 */
#pragma once

#include "components/lists/ForgetfulRow.h"
#include "model/records/SocialRecords.h"

namespace brisko {

class DownloadImage;
class ImageSource;
class Label;

/// One mail, in the layout of its operation type. Its buttons change nothing in it: the server deletes a mail.
class InfoItemRender : public ForgetfulRow<MessageEntity> {
public:
    // Hides every layout and empties the time, leaving the children in place for the next draw.
    void clear();

private:
    void createChildren() override;
    Group* addLayout(const char* name, const char* pictogram, const QString& kind);
    void draw(const MessageEntity& mail) override;
    void showPickup(const QString& title, const ImageSource& picture);

    void operate();
    void answerApplication();
    void reply();

    // Each layout group owns the labels named after it, and draw leaves exactly one group visible.
    // A new layout must also be added to the list in clear, or it would stay visible under the
    // next mail.
    Group* groupRead = nullptr;
    Label* txtReadTitle = nullptr;
    Group* groupPickup = nullptr;
    Label* txtPickupTitle = nullptr;
    DownloadImage* iconPickupItem = nullptr;
    Group* groupFight = nullptr;
    Label* txtFightTitle = nullptr;
    Group* groupAddFriend = nullptr;
    Label* txtAddFriendTitle = nullptr;
    Label* txtAddFriendContent = nullptr;
    Group* groupLeaveWord = nullptr;
    Label* txtLeaveWordTitle = nullptr;
    Group* groupCommon = nullptr;
    Label* txtCommonTitle = nullptr;
    Group* groupDefault = nullptr;
    Label* txtDefaultTitle = nullptr;
    Label* txtDefaultContent = nullptr;
    Label* txtTime = nullptr;
};

} // namespace brisko
