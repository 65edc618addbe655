#pragma once

#include "framework/ui/containers/ItemRender.h"
#include "model/records/SocialRecords.h"

namespace brisko {

class BitmapImage;
class Label;

/// A player who can be plundered for a piece.
class PlunderItemRender : public Row<FriendSimpleInfoEntity> {
public:
    int pieceID = 0;

private:
    void createChildren() override;
    void draw(const FriendSimpleInfoEntity& fsInfo) override;
    void plunder();

    BitmapImage* crest = nullptr;
    Label* ownerName = nullptr;
    Label* ownerLevel = nullptr;
};

} // namespace brisko
