#pragma once

#include "framework/ui/containers/Group.h"

namespace brisko {

class BitmapImage;
class BusyCursorPopUp;
class CheckBox;
class FormField;
class Label;

/// The fields, checks and request that make an operator account, for the registration scene and the home screen alike.
/// Each field is checked when the player leaves it.
class RegistrationForm : public Group {
public:
    static constexpr QSizeF SIZE{520, 440};

    struct Rules {
        /// A regular expression that a password must match somewhere.
        Callback<QString()> passwordPattern;
        /// The registration address, with places for the name, the password and its repetition.
        Callback<QString()> addressTemplate;
        /// The account exists, and the account model holds its name and password.
        Callback<void(const QString& name, const QString& password)> onRegistered;
    };

    explicit RegistrationForm(const Rules& rules) : rules_(rules) {}

    /// The hint and the agreement stay as they are.
    void clear();

protected:
    void createChildren() override;

private:
    /// A field, and the mark beside it.
    struct Entry {
        FormField* field = nullptr;
        BitmapImage* mark = nullptr;
        bool accepted = false;
    };

    Entry addEntry(const char* name, const char* markName, const QString& caption, double y, bool secret,
                   void (RegistrationForm::*check)());
    /// Without a hint's key, a refusal leaves the hint as it is.
    void judge(Entry& entry, bool accepted, const char* hintKey = nullptr);

    void checkName();
    void onNameChecked(const QString& reply, const QString& name);
    void onNameCheckFailed(const QString& error);
    void checkPassword();
    void checkRepetition();

    void submit();
    void onRegistered(const QString& reply, const QString& name, const QString& password);
    void onRegistrationFailed(const QString& error);

    Rules rules_;
    Entry name_;
    Entry password_;
    Entry repetition_;
    Label* errorHintLabel = nullptr;
    CheckBox* agreenProtocl = nullptr;
    Ref<BusyCursorPopUp> busy_;
    bool clearing_ = false;
};

} // namespace brisko
