#pragma once

#include "components/BaseView.h"
#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/cards/CardData.h"
#include "platform/time/Scheduler.h"

#include <optional>

namespace brisko {

class Button;
class CardInfoNew;
class Gauge;
class Label;
class RaidYuDi;
class Reel;
class ShineLabel;
class TextArea;
class TimerLabel;
class TombAlert;
class TombSuccessPanel;
class TreasureDetail;

/// The tomb screen's page on which a grave is explored. Each step spins a reel; what the server says of the step is
/// only recorded, and shown when the reel has stopped.
class TombExplore : public BaseView, public IResponder {
public:
    /// Hides the dialog and the encounter banner.
    void show();
    /// Hides what the last step found, which the player may have left open by going to another screen.
    void hideFinds();
    /// The reel stops by itself if the server's result is late.
    void playSpin();

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    enum class Drop { None = -1, Card = 0, Piece = 1, Amounts = 2, Battle = 3, RaidBoss = 6 };
    struct Amounts {
        int exp = 0;
        int gold = 0;
    };
    struct Victory {
        QString graveName;
        int playerGold;
        int helpersGold;
    };

    void createChildren() override;
    void addOverlays();

    void draw(const Shared<GraveDetailInfoData>& grave);
    void setCoolingDown(bool coolingDown);
    void takeStep();

    void record(Drop drop, const Amounts& amounts);
    void recordCard(const Shared<CardData>& card, int exp, int gold);
    void recordPiece(const Shared<ItemRewardInfoData>& piece, int exp, int gold);
    void recordDefeat();
    void recordVictory(const QString& graveName, int playerGold, int helpersGold);
    void recordReport(const QString& report);

    void stopAt(int result);
    void showDrop();
    void showCard();
    void showPiece();
    void showBattle();

    Shared<GraveDetailInfoData> gravedetail_;
    Drop dropType_ = Drop::None;
    Amounts currentexpgold_;
    Shared<CardData> currentRewardCardInfo_;
    Shared<ItemRewardInfoData> currentPiece_;
    QString battleReport_;
    /// None after a defeat.
    std::optional<Victory> battlewin_;
    DelayedCall currentTimerId_;

    Label* tombnameTXT = nullptr;
    Reel* spin = nullptr;
    Gauge* progress = nullptr;
    ShineLabel* sorceLabel = nullptr;
    TextArea* tombdesc = nullptr;
    Label* goldReward = nullptr;
    Label* expReward = nullptr;
    Label* completeReward = nullptr;
    Button* explore = nullptr;
    TimerLabel* reflushLabel = nullptr;
    CardInfoNew* cardrewardpenal = nullptr;
    Group* pieceFound = nullptr;
    TreasureDetail* pieceDetail = nullptr;
    TombAlert* tombalert = nullptr;
    TombSuccessPanel* tombwin = nullptr;
    RaidYuDi* raidyudi = nullptr;
    ResponderMediator mediator_;
};

} // namespace brisko
