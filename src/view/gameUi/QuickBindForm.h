#pragma once

#include "framework/ui/containers/Group.h"
#include "framework/ui/controls/Button.h"

namespace brisko {

class FormField;

/// Where the player of a quick account names the operator account that is to take it over.
class QuickBindForm : public Group {
public:
    explicit QuickBindForm(const Button::ClickHandler& onRegister) : onRegister_(onRegister) {}

    /// Shows it with empty fields.
    void open();

protected:
    void createChildren() override;

private:
    void bind();

    Button::ClickHandler onRegister_;
    FormField* nameInput = nullptr;
    FormField* passInput = nullptr;
};

} // namespace brisko
