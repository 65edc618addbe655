#pragma once

#include "components/lists/ImageItemRender.h"

namespace brisko {

class Label;

/// A tile of the catalogue: a card's small picture, faint while the player has never had it, over its name.
class CardIdentifyItemRender : public ImageItemRender {
public:
    static constexpr double SIZE = 90;
    /// The plaque behind the picture and the name, which takes taps too.
    static constexpr Box PLAQUE{-30, -18, 150, 156};

    void setData(const ListItem& data) override;

private:
    void createChildren() override;
    void onClick();

    DisplayObject* picture = nullptr;
    Label* cardName = nullptr;
};

} // namespace brisko
