#pragma once

#include "framework/net/Long.h"
#include "framework/ui/containers/Group.h"
#include "view/battle/BattleRecord.h"

namespace brisko {

class BitmapImage;
class Button;
class Label;

/// The end of a battle: won or lost, what it brought, and the way on. It is filled when the playback starts and shown
/// when that is over.
class ResultPopUp : public Group {
public:
    /// Leaves the pop-up as hidden as it is.
    virtual void refresh(const BattleSummary& summary);
    virtual void clear();
    void show1();
    /// After a win, also lets the screen that began the battle go on with its rewards.
    void close();

protected:
    /// Where the layout puts what both pop-ups have.
    struct Places {
        Box mark;
        double descriptionY;
        double gainsY;
        double buttonsY;
        QPointF close;
    };

    void addControls(const Places& places);
    virtual bool offersRematch(int sourceType) const = 0;

private:
    void placeButtons(const BattleSummary& summary);
    void fightAgain();
    void showLineups();
    void hide();

    BitmapImage* win = nullptr;
    BitmapImage* lose = nullptr;
    Label* txtDescription = nullptr;
    Label* txtXP = nullptr;
    Label* txtMoney = nullptr;
    Button* btnOK = nullptr;
    Button* btnFight = nullptr;
    Button* btnLineup = nullptr;

    int battleType_ = 0;
    Long targetUserId_;
    int pieceId_ = 0;
};

} // namespace brisko
