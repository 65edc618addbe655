#pragma once

#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"
#include "view/mall/ShopDetail.h"

namespace brisko {

class CardPicNew;

/// A detail pop-up around a card's face.
class ShopCardDetail : public ShopDetail, public IResponder {
protected:
    static constexpr double LINE_TOP = 534;

    void addFace(PopUpFrame& window);
    /// Opens on a card that the player does not own, from the few values that the server tells of it.
    void showPreview(int type, int heroAttribute, int equipmentType, const QString& name, const QString& text,
                     const QString& largeIcon, int quality, int country, int health, int attack, int armor,
                     const Shared<GrowthInfoData>& growth);

    CardPicNew* picinfo = nullptr;
    ResponderMediator mediator_;
};

} // namespace brisko
