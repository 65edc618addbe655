#pragma once

#include "framework/net/Long.h"
#include "framework/ui/containers/Group.h"

#include <optional>

namespace brisko {

class BitmapImage;
class Button;
class CountedMask;
class DraftArea;
class Label;

/// The pop-up through which the player writes to another: a word, a friend application, or the answer to one. It sends
/// the request and closes itself. Add it hidden, at its screen's origin.
class LeaveWordPanel : public Group {
public:
    struct Data {
        /// The receiver, or the applicant who is answered.
        Long userId;
        QString name{};
        std::optional<QString> caption{};
        /// A received application has a title, the applicant's words and the id of its mail.
        std::optional<QString> title{};
        std::optional<QString> content{};
        Long messageId{};
    };

    /// Holds from the next opening. A `maxLength` of 0 sets no limit.
    void setConstInfo(const QString& defaultText, int maxLength, const QString& noWordTips,
                      const QString& sendWordTips);
    void setContainer(CountedMask* container);

    /// Opens to leave a word for `data.name`.
    void refresh1(const Data& data);
    /// Opens to apply for friendship.
    void refresh2(const Data& data);
    /// Opens to answer an application or, without one, to reply with a word.
    void refresh3(const Data& data);
    /// Neither hides the panel nor touches the mask.
    void clear();

    Label* txtCaption1 = nullptr;
    BitmapImage* bmCaption2 = nullptr;
    Label* txtCaption3 = nullptr;
    Label* txtFriendRequest = nullptr;
    DraftArea* txtInput = nullptr;
    Label* txtLeavingNum = nullptr;
    Button* btnSend1 = nullptr;
    Button* btnSend2 = nullptr;
    Button* btnSend3 = nullptr;
    Button* btnRefuse = nullptr;
    Button* btnClose1 = nullptr;
    Button* btnClose2 = nullptr;

private:
    struct Constants {
        QString defaultText;
        int maxLength = 0;
        QString noWordTips;
        QString sendWordTips;
    };

    void createChildren() override;

    void open(const Data& data, Component* caption, Button* sendButton);
    void close();
    void offerInput();
    void showApplicantsWords(const QString& words);
    void startCounting();
    void count();

    void sendWord();
    void sendApplication();
    void answer(bool accepted);

    void avoidKeyboard();
    void takeFullHeight();
    void setInputHeight(double height);

    BitmapImage* well = nullptr;
    BitmapImage* watermark = nullptr;
    Label* counterCaption = nullptr;
    Weak<CountedMask> container_;
    Constants configured_;
    Constants inForce_;
    Data data_;
};

} // namespace brisko
