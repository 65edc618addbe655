#pragma once

#include "components/BaseView.h"
#include "framework/mvc/IResponder.h"

namespace brisko {

class Button;
class Label;
class TextInput;

/// The form that switches the running game to another account. It stays open until the server accepts.
class ChangeID : public BaseView, public IResponder {
public:
    /// With both fields empty.
    void show();
    void hide() { setVisible(false); }

    BusInterests listResponderinterests() const override { return {}; }
    void handleResponder(const Notice&) override {}

private:
    void createChildren() override;
    void confirm();

    Group* normalLogin = nullptr;
    TextInput* nameInput = nullptr;
    TextInput* passInput = nullptr;
    Label* passwordLabel = nullptr;
    Button* okbt = nullptr;
    Button* cancelbt = nullptr;
    Button* returnPlayBtn = nullptr;
};

} // namespace brisko
