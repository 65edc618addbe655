/*
 * Declares a panel that opens itself on a reward notice and is closed by the player.
 */
#pragma once

#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "framework/ui/containers/Group.h"
#include "model/cards/CardData.h"

namespace brisko {

class BitmapImage;
class CardPicNew;
class DescriptionLines;
class DownloadImage;
class FormItem;
class TextArea;

/// Shows the card or the item that sharing has earned.
class WeiboRewardPanel : public Group, public IResponder {
public:
    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    void showCard(const Shared<CardData>& reward);
    void showItem(const Shared<ItemRewardInfoData>& reward);
    // Expects part to be card or item; another group would leave both hidden.
    void open(const Group* part, const QString& name, const QString& text);
    // Leaves the reward records in place; the next notice of the same kind replaces them.
    void hide() { setVisible(false); }

    // These pointers are null until createChildren has run, and point to children held by the
    // panel's tree.
    Group* card = nullptr;
    CardPicNew* picinfo = nullptr;
    Group* item = nullptr;
    DownloadImage* bg = nullptr;
    BitmapImage* itemType = nullptr;
    TextArea* itemName = nullptr;
    FormItem* resultInfo = nullptr;
    DescriptionLines* description = nullptr;

    Shared<CardData> cardRewardInfo_;
    Shared<ItemRewardInfoData> itemRewardInfo_;
    ResponderMediator mediator_;
};

} // namespace brisko
