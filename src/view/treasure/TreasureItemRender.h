#pragma once

#include "framework/ui/containers/ItemRender.h"
#include "model/records/AdventureRecords.h"

namespace brisko {

class BitmapImage;
class Label;

/// A piece in its socket, grey while the player has none. It raises a `TreasureClickEvent` when it is tapped.
class TreasureItemRender : public Row<PieceClientInfoData> {
private:
    void createChildren() override;
    void draw(const PieceClientInfoData& pieceInfo) override;
    void onTapped();

    BitmapImage* socket = nullptr;
    BitmapImage* pieceIcon = nullptr;
    Label* enNum = nullptr;
};

} // namespace brisko
