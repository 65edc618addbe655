#pragma once

#include "framework/ui/containers/ItemRender.h"
#include "model/records/CardRecords.h"

namespace brisko {

class BitmapImage;
class FormItem;
class Label;
class RadioButton;

/// What every row of a card list shows: picture, name, quality, level and status. A list's own row adds its controls,
/// at the right end.
class CardRow : public Row<CardEntitySimpleClientInfo> {
public:
    static constexpr double WIDTH = 631;
    static constexpr double HEIGHT = 172;

    /// None until the row is filled.
    Long cardId() const;
    /// Lights the row up as chosen, until it is next filled.
    void setHighlighted(bool highlighted);

    BitmapImage* head = nullptr;

protected:
    void createChildren() override;
    void draw(const CardEntitySimpleClientInfo& card) override;

    /// A tap on the picture of a row that has a card id.
    virtual void onHead() {}
    /// Puts a radio button or a check box in its place, with a tap area of 150 × 150.
    template <class Control>
    Control* addChoice(const char* name, const Ref<Control>& control) {
        control->setHitArea(QRectF(-50, -50, 150, 150));
        return add(control, {.name = name, .frame = {524, 60}});
    }

private:
    void onHeadTap();

    BitmapImage* background = nullptr;
    BitmapImage* wash = nullptr;
    BitmapImage* headstatus = nullptr;
    Label* itemname = nullptr;
    FormItem* quality = nullptr;
    FormItem* level = nullptr;
};

/// A card row of which one in a list can be chosen.
class CardRadioRow : public CardRow {
public:
    /// Chooses the row, as a tap on its radio button does.
    void headinfo_click();

    RadioButton* radio = nullptr;

protected:
    void createChildren() override;
    void draw(const CardEntitySimpleClientInfo& card) override;

    /// The row, which has a card id, was chosen. By default the card becomes the `target` of the `CardPicker` around
    /// it.
    virtual void onChosen();
};

} // namespace brisko
