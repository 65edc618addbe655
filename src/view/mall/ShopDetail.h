#pragma once

#include "components/BaseView.h"

namespace brisko {

class BitmapImage;
class DescriptionLines;
class PopUpFrame;
class PriceTag;

/// What the mall's detail pop-ups share: a window that ends in a line for the price, a description and two buttons. It
/// hides itself after every button.
class ShopDetail : public BaseView {
public:
    void hide() { setVisible(false); }

protected:
    static constexpr double WIDTH = 600;

    /// A button's layout name and the language entry of its caption.
    struct Choice {
        const char* name;
        const char* caption;
    };

    /// `lineTop` is where the picture above the price line ends.
    PopUpFrame* addWindow(const QString& title, double lineTop, const Choice& accept = {"bt_buy", "MallItem.buy"},
                          const Choice& decline = {"bt_use", "MallItem.notNow"});
    /// The large picture `bg`, framed and centred under the title.
    static BitmapImage* addPicture(PopUpFrame& window, QSizeF size);
    static PriceTag* addPrice(PopUpFrame& window, double lineTop, const char* name);

    virtual void onAccept() = 0;

    DescriptionLines* description = nullptr;

private:
    void accept();
};

} // namespace brisko
