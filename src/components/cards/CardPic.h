#pragma once

#include "framework/ui/containers/Group.h"
#include "model/cards/CardData.h"

#include <array>

namespace brisko {

class BitmapImage;
class Label;
class StarLine;

/// The face of one card: its art in the frame of its quality, its level and its figures. It only draws what it is
/// given. Shrink it to fit with `shrinkTo`, which keeps its text readable.
class CardPic : public Group {
public:
    static constexpr double WIDTH = 440;
    static constexpr double HEIGHT = 560;
    /// `tweenBarCurrentTo100` has ended.
    static constexpr EventType<> BAR_TWEEN_OVER{"barTweenOver"};

    /// A flag of 1 marks the card as new. Without a card the face is blank. Stops the bar's tween.
    virtual void show(const Shared<CardData>& card, int newFlag = 0);
    void clear();
    void hide() { setVisible(false); }
    /// Scales the face, and enlarges its lettering as far as it takes to stay readable on the screen.
    void shrinkTo(double scale);

    void tweenBarCurrentTo100();
    void tweenBar0ToCurrent() { tweenBarCurrentToNew(0); }
    /// From that share of the bar to the experience of the card shown.
    void tweenBarCurrentToNew(double startRatio);
    void barTweenOver() { dispatchEvent(BAR_TWEEN_OVER); }

    /// `currentExp` over `levelExp`, or 0 for a card that needs none.
    static double expRatio(const CardEntityClientInfo& card);

    /// The card last shown.
    Shared<CardEntityClientInfo> cardinfo;

protected:
    void createChildren() override;

private:
    /// Attack, armour or health.
    struct Stat {
        void show(int value, double column) const;

        BitmapImage* icon;
        Label* text;
    };

    void showHero(const CardEntityClientInfo& hero);
    void showSkill(const QString& skill);
    void showEquipment(const CardEntityClientInfo& equipment);
    double barWidth(double ratio) const;

    Group* group = nullptr;
    BitmapImage* largeIcon = nullptr;
    BitmapImage* bg = nullptr;
    Label* cardname = nullptr;
    Label* cardlv = nullptr;
    Group* qualitystar = nullptr;
    Group* herodetail = nullptr;
    BitmapImage* attributeIcon = nullptr;
    BitmapImage* countryIcon = nullptr;
    BitmapImage* godIcon = nullptr;
    BitmapImage* skillBG = nullptr;
    Label* skilldesc = nullptr;
    Group* equipdetail = nullptr;
    BitmapImage* equipIcon = nullptr;
    std::array<Stat, 3> stats_{};
    BitmapImage* barbg = nullptr;
    BitmapImage* greenbar = nullptr;
    BitmapImage* imgNew = nullptr;
};

/// The face with the card's growth stars under it.
class CardPicNew : public CardPic {
public:
    static constexpr double HEIGHT = 596;

    void show(const Shared<CardData>& card, int newFlag = 0) override;
    void updateStar(int growth = 0, int maxGrowth = 0);

protected:
    void createChildren() override;

private:
    StarLine* starLine = nullptr;
};

} // namespace brisko
