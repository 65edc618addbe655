#pragma once

#include "model/records/RecordsFwd.h"
#include "view/mall/MallTab.h"

namespace brisko {

class Button;
class Label;
class PriceTag;
class PubItemDetail;
class TimerLabel;

/// The mall's tab of cards in limited stock, which is renewed when a countdown ends or when the player pays for it.
class PubPanel : public MallTab {
public:
    /// Hours appear only when there are any; no time at all gives the empty text.
    static QString formatCountdown(int ms);

    /// The offers stay until the next list.
    void clear();

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

    PubItemDetail* itemPubDetail = nullptr;

private:
    void createChildren() override;
    void showOffers(int refreshMs, int resetsLeft, int resetCurrencyId, int resetPrice,
                    const List<PubItemInfo>& offers);
    void askToReset();

    TimerLabel* reflushLabel = nullptr;
    Label* resetTimes = nullptr;
    PriceTag* resetCost = nullptr;
    Button* resetBtn = nullptr;
    int reflushCost_ = 0;
};

} // namespace brisko
