#pragma once

#include "components/BaseView.h"
#include "framework/mvc/IResponder.h"

namespace brisko {

class Button;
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
    TextInput* nameInput = nullptr;
    TextInput* passInput = nullptr;
    Button* returnPlayBtn = nullptr;
};

} // namespace brisko
