#pragma once

#include "framework/ui/containers/ItemRender.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class BitmapImage;
class Button;
class Label;

/// A row of the tomb list. A tap opens its grave: for nothing, for a price, or not at all.
class TombItemRender : public Row<GraveInfo> {
private:
    void createChildren() override;
    void draw(const GraveInfo& grave) override;
    void open();

    Button* tombBT = nullptr;
    BitmapImage* newIMG = nullptr;
    Label* lockIMG = nullptr;
    BitmapImage* padlock = nullptr;
};

} // namespace brisko
