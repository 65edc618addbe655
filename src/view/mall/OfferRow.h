#pragma once

#include "components/Theme.h"
#include "model/locale/LocaleManager.h"

namespace brisko {

/// What the rows of the item mall and of the pub share: a picture that can be tapped, a name over a description, and a
/// buy button. A row's price goes at `PRICE_LINE`.
template <class Record>
class OfferRow : public Row<Record> {
protected:
    static constexpr Box PRICE_LINE{156, 112};

    struct Names {
        const char* icon;
        const char* name;
        const char* description;
    };

    void addOffer(const Names& names) {
        this->setActualSize(Theme::rowWidth, 168);
        this->add(Theme::panel(Theme::Panel::Row), {.frame = {0, 0, Theme::rowWidth, 168}});
        this->add(Theme::picture("Art('mallAssets/showcase.png')"), {.frame = {20, 21}});
        icon = this->template add<DownloadImage>({.name = names.icon, .frame = {31, 32, 104, 104}});
        icon->addEventListener(MouseEvent::CLICK, this, &OfferRow::onPicture);
        auto* itemInfo = this->template add<Group>({.name = "itemInfo", .frame = {156, 12}});
        title = itemInfo->add(Theme::label({}, Theme::heading), {.name = names.name, .frame = {0, 0, 450}});
        description = itemInfo->add(Theme::paragraph({}, Theme::body.sized(20)),
                                    {.name = names.description, .frame = {0, 38, 450, 58}});
        this->add(Theme::smallButton(tr("MallItem.buy"), {this, &OfferRow::onBuy}, Theme::Tint::Brass),
                  {.name = "itemBuy", .frame = {478, 98}});
    }

    virtual void onPicture() = 0;
    virtual void onBuy() = 0;

    DownloadImage* icon = nullptr;
    Label* title = nullptr;
    Label* description = nullptr;
};

} // namespace brisko
