#pragma once

#include "components/BaseView.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class Text;

/// Shows one of the tomb's three questions at a time.
class TombAlert : public BaseView {
public:
    /// Pay for opening this grave?
    void showpaysure(const Shared<GraveInfo>& grave);
    /// Go on with an unfinished exploration?
    void showtombcontinue(const QString& text);
    /// The grave's boss was not beaten: try again?
    void showbossfail();

private:
    /// Its name is also the key of its caption.
    struct Answer {
        const char* name;
        void (TombAlert::*run)();
    };
    struct Dialog {
        Group* group = nullptr;
        Text* text = nullptr;
    };

    void createChildren() override;
    /// `name` is also the key of its title, and names its picture.
    Dialog addDialog(const char* name, const char* textName, const Answer& decline, const Answer& accept);
    void ask(const Dialog& dialog, const QString& question);

    void hide() { setVisible(false); }
    void pay();
    void resume();
    void restart();
    void goOn();
    void giveUp();

    Shared<GraveInfo> tombinfo_;
    Dialog paysure;
    Dialog Tombcontinue;
    Dialog bossfail;
};

} // namespace brisko
