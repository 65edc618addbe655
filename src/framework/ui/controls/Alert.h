#pragma once

#include "framework/ui/core/Component.h"

#include <vector>

namespace brisko {

class Button;
class TextField;

/// Tells an alert's close handler which button was pressed.
class CloseEvent : public Event {
public:
    explicit CloseEvent(unsigned flag) : Event(CLOSE), detail(flag) {}

    unsigned detail;
};

/// The modal message box. Boxes are pooled; each keeps the close handler that it was shown with.
///
///     Alert::show(question, title, Alert::OK | Alert::CANCEL, {this, &Screen::onAnswer});
class Alert : public Component {
public:
    using CloseHandler = Callback<void(const CloseEvent&)>;

    static constexpr unsigned YES = 1;
    static constexpr unsigned NO = 2;
    static constexpr unsigned OK = 4;
    static constexpr unsigned CANCEL = 8;
    static constexpr unsigned ADDFRIEND = 16;
    static constexpr unsigned GORECHARGE = 32;
    static constexpr unsigned BESURETOBUY = 64;
    static constexpr unsigned THINKABOUT = 128;
    static constexpr unsigned GOAHEAD = 256;
    static constexpr unsigned CHANGEMONEY = 512;
    static constexpr unsigned RESET = 1024;
    /// Makes no button, and the box is modal all the same.
    static constexpr unsigned NONMODAL = 32768;

    /// Captions, read when a button is built. The `CANCEL` button shows `closeLabel`.
    static QString okLabel, cancelLabel, closeLabel, yesLabel, noLabel, addfriendLabel, beSureToBuyLabel,
        thinkAboutLabel, goRechargeLabel, changeMoneyLabel, goAheadLabel, resetLabel;

    static constexpr int MIN_WIDTH = 612;
    static constexpr int MIN_HEIGHT = 346;
    static constexpr int TITLE_HEIGHT = 30;
    /// A button's `customName` is this followed by its flag.
    static constexpr QStringView ALERT_BUTTON_PREFIX = u"alert_button_";
    static inline double buttonWidth = 283;
    static inline double buttonHeight = 79;
    static inline double btnGap = 20;
    /// The pop-up layer is not scaled with the game, so the box scales its own parts.
    static inline double scaleXNumber = 1;
    static inline double scaleYNumber = 1;

    /// `text` is markup: escape what a player or a server wrote. `title` is plain.
    static Alert* show(const QString& text = {}, const QString& title = {}, unsigned flags = OK,
                       const CloseHandler& closeHandler = {});

    unsigned flags() const { return flags_; }
    void setFlags(unsigned flags);
    const QString& text() const { return text_; }
    void setText(const QString& text);
    const QString& title() const { return title_; }
    void setTitle(const QString& title);

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;

private:
    void rebuildButtons();
    void addButton(unsigned flag, const QString& label);
    void placeMessage();
    void onButtonClick(Event& event);

    DisplayObject* background_ = nullptr;
    TextField* titleField_ = nullptr;
    TextField* textField_ = nullptr;
    Sprite* buttonRow_ = nullptr;
    std::vector<Ref<Button>> spareButtons_;
    CloseHandler closeHandler_;
    QString text_;
    QString title_;
    unsigned flags_ = 0;
    bool flagsChanged_ = false;
    bool textChanged_ = false;
    bool titleChanged_ = false;
};

} // namespace brisko
