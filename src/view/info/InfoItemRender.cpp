/*
 * Draws one mail in a row of the message box. createChildren builds a hidden layout for each kind
 * of mail once; draw then hides them all, reveals the one that fits the mail's operation type and
 * fills in its texts. The buttons either send the mail's id to the server or open one of the two
 * pop-ups that InfoLayer owns, so a row keeps no state of its own beyond what it displays.
 */
#include "view/info/InfoItemRender.h"

#include "components/Theme.h"
#include "model/ids/MailTypes.h"
#include "model/locale/LocaleManager.h"
#include "net/MessageMessages.h"
#include "platform/io/Json.h"
#include "services/ResourcePath.h"
#include "shell/ViewManager.h"
#include "view/friend/LeaveWordPanel.h"
#include "view/info/InfoLayer.h"

namespace brisko {
namespace {

constexpr Box PICTURE{33, 35, 90, 90};
// The texts share a column from x = 148 to 600 and stop above the button: this box ends at 26 +
// 130 = 156, UNDER_HEADING at 62 + 96 = 158, and ACTION starts at 164.
constexpr Box WHOLE_TEXT{148, 26, 452, 130};
constexpr Box HEADING{148, 24, 452};
constexpr Box UNDER_HEADING{148, 62, 452, 96};
constexpr Box ACTION{466, 164};

InfoLayer& messageBox() {
    return *ViewManager::getInstance().getView<InfoLayer>(ViewType::INFO, true);
}

/// No picture for a parameter that names none, or that names one outside its folder.
ImageSource enclosedPicture(const MessageEntity& mail, QString (*addressOf)(const ResourceId&)) {
    const QJsonValue icon = Json::parse(mail.parameter).toObject().value("smallIcon");
    // The id may be written as a number or as a string: 1203 and "1203" both give "1203". A
    // missing key or a value of another kind gives an empty string, and so no picture.
    const QString id = icon.isDouble() ? icon.toVariant().toString() : icon.toString();
    if (id.isEmpty())
        return {};
    const QString address = addressOf(id);
    return address == ResourcePath::refusedAddress ? ImageSource() : address;
}

Label* addTitle(Group* layout, const char* name) {
    return layout->add(Theme::paragraph({}, Theme::ink.sized(24)), {.name = name, .frame = WHOLE_TEXT});
}

void addAction(Group* layout, const char* name, const QString& caption, const Theme::OnTap& onTap,
               Theme::Tint tint = Theme::Tint::Teal) {
    layout->add(Theme::smallButton(caption, onTap, tint), {.name = name, .frame = ACTION});
}

// Reveals a layout but hides none, so the caller must have cleared the row first.
void show(Group* layout, Label* title, const QString& text) {
    layout->setVisible(true);
    title->setText(text);
}

} // namespace

void InfoItemRender::createChildren() {
    using Theme::Tint;
    // The mail's id is all that operate sends, so one handler serves the pick-up, revenge and
    // default buttons alike.
    const Theme::OnTap onOperate{this, &InfoItemRender::operate};
    const Theme::OnTap onReply{this, &InfoItemRender::reply};

    setActualSize(Theme::rowWidth, 238);
    add(Theme::picture("Art('friendAssets/letter.png')"));
    // Belongs to the row and not to a layout, since every kind of mail shows its time. It ends at
    // 182 + 276 = 458, just before the button at 466.
    txtTime = add(Theme::label({}, Theme::ink.sized(20)), {.name = "txtTime", .frame = {182, 180, 276}});

    groupRead = addLayout("groupRead", "horn", tr("info.notice"));
    txtReadTitle = addTitle(groupRead, "txtReadTitle");

    // No pictogram here: iconPickupItem takes up the same place on the stamp with the picture of
    // what is enclosed.
    groupPickup = addLayout("groupPickup", nullptr, tr("info.parcel"));
    iconPickupItem = groupPickup->add<DownloadImage>({.name = "iconPickupItem", .frame = PICTURE});
    txtPickupTitle = addTitle(groupPickup, "txtPickupTitle");
    addAction(groupPickup, "btnPickup", tr("info.pickUp"), onOperate, Tint::Brass);

    groupFight = addLayout("groupFight", "swords", tr("info.battleNews"));
    txtFightTitle = addTitle(groupFight, "txtFightTitle");
    addAction(groupFight, "btnFight", tr("info.revenge"), onOperate, Tint::Red);

    groupAddFriend = addLayout("groupAddFriend", "friends", tr("info.application"));
    txtAddFriendTitle =
        groupAddFriend->add(Theme::label({}, Theme::inkHeading), {.name = "txtAddFriendTitle", .frame = HEADING});
    txtAddFriendContent =
        groupAddFriend->add(Theme::paragraph({}, Theme::ink), {.name = "txtAddFriendContent", .frame = UNDER_HEADING});
    addAction(groupAddFriend, "btnHandle", tr("info.handle"), {this, &InfoItemRender::answerApplication}, Tint::Brass);

    groupLeaveWord = addLayout("groupLeaveWord", "quill", tr("friend.leaveWord"));
    txtLeaveWordTitle = addTitle(groupLeaveWord, "txtLeaveWordTitle");
    addAction(groupLeaveWord, "btnLeaveWord", tr("info.reply"), onReply);

    groupCommon = addLayout("groupCommon", "chat", tr("info.news"));
    txtCommonTitle = addTitle(groupCommon, "txtCommonTitle");
    addAction(groupCommon, "btnReply", tr("friend.leaveWord"), onReply);

    groupDefault = addLayout("groupDefault", "scroll", tr("info.letter"));
    txtDefaultTitle =
        groupDefault->add(Theme::label({}, Theme::inkHeading), {.name = "txtDefaultTitle", .frame = HEADING});
    txtDefaultContent =
        groupDefault->add(Theme::paragraph({}, Theme::ink), {.name = "txtDefaultContent", .frame = UNDER_HEADING});
    addAction(groupDefault, "btnDefaultHandle", tr("common.sure"), onOperate);
}

/// A layout begins with what kind of mail it is: a picture on the stamp, and a word under that.
Group* InfoItemRender::addLayout(const char* name, const char* pictogram, const QString& kind) {
    // Hidden from the start, so a row shows no layout until draw has chosen one.
    auto* layout = add<Group>({.name = name, .visible = false});
    if (pictogram)
        layout->add(Theme::pictogram(pictogram), {.frame = PICTURE.inset(6)});
    layout->add(Theme::label(kind, Theme::inkHeading.sized(22).centered()), {.frame = {22, 178, 112}});
    return layout;
}

void InfoItemRender::clear() {
    for (Group* layout :
         {groupRead, groupPickup, groupFight, groupAddFriend, groupLeaveWord, groupCommon, groupDefault})
        layout->setVisible(false);
    txtTime->setText({});
}

void InfoItemRender::draw(const MessageEntity& mail) {
    using Operation = MailOperationType;

    // A row may have shown a mail of another kind before, whose layout would otherwise stay
    // visible beneath the new one.
    clear();
    switch (mail.operationType) {
    case Operation::READ: show(groupRead, txtReadTitle, mail.title); break;
    // Cards and items both name their picture in the mail's parameter but look it up through
    // different paths; a gift has one fixed picture.
    case Operation::PICK_UP_CARD: showPickup(mail.title, enclosedPicture(mail, ResourcePath::getSmallCard)); break;
    case Operation::PICK_UP_ITEM:
        showPickup(mail.title, enclosedPicture(mail, ResourcePath::getSmallBagItemPath));
        break;
    case Operation::PICK_UP_GIFT: showPickup(mail.title, "Art('commonAssets/礼包.png')"); break;
    case Operation::FIGHT: show(groupFight, txtFightTitle, mail.title); break;
    case Operation::ADD_FRIEND:
        show(groupAddFriend, txtAddFriendTitle, mail.title);
        txtAddFriendContent->setText(tr("info.say", mail.content));
        break;
    case Operation::LEAVE_WORD: show(groupLeaveWord, txtLeaveWordTitle, mail.title); break;
    case Operation::COMMON: show(groupCommon, txtCommonTitle, mail.title); break;
    // A type without a layout of its own still shows its title and content, with a button that
    // calls operate.
    default:
        show(groupDefault, txtDefaultTitle, mail.title);
        txtDefaultContent->setText(mail.content);
        break;
    }
    txtTime->setText(mail.sendingTimeText);
}

void InfoItemRender::showPickup(const QString& title, const ImageSource& picture) {
    show(groupPickup, txtPickupTitle, title);
    // Set even when the source is empty, so that the picture of an earlier parcel doesn't remain.
    iconPickupItem->setSource(picture);
}

void InfoItemRender::operate() {
    MessageCGMessage::CG_MESSAGE_OPERATION(data()->id);
}

void InfoItemRender::answerApplication() {
    const auto mail = data();
    // Passes the mail's id along with its sender and texts, which ties the answer to this
    // application. A plain reply gives the sender alone and leaves the other fields at their
    // defaults.
    messageBox().seeLeaveWordPanel->refresh3(
        {.userId = mail->senderId, .title = mail->title, .content = mail->content, .messageId = mail->id});
}

void InfoItemRender::reply() {
    messageBox().leaveWordPanel->refresh3({.userId = data()->senderId});
}

} // namespace brisko
