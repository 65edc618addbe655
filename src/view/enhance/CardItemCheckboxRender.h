#pragma once

#include "components/cards/CardRow.h"

namespace brisko {

class CheckBox;

/// A row of the sacrifice picker.
class CardItemCheckboxRender : public CardRow {
public:
    /// Does what a tap on the box does.
    void headinfo_click();
    /// Both change only how the row looks.
    void setTicked(bool ticked);
    void flip();

private:
    void createChildren() override;
    void draw(const CardEntitySimpleClientInfo& card) override;
    void onHead() override;

    void onBoxTap();
    void report();

    CheckBox* checkboxitem = nullptr;
};

} // namespace brisko
