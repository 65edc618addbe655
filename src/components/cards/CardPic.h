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

    Group* group_ = nullptr;
    BitmapImage* largeIcon_ = nullptr;
    BitmapImage* bg_ = nullptr;
    Label* cardname_ = nullptr;
    Label* cardlv_ = nullptr;
    Group* qualitystar_ = nullptr;
    Group* herodetail_ = nullptr;
    BitmapImage* attributeIcon_ = nullptr;
    BitmapImage* countryIcon_ = nullptr;
    BitmapImage* godIcon_ = nullptr;
    BitmapImage* skillBG_ = nullptr;
    Label* skilldesc_ = nullptr;
    Group* equipdetail_ = nullptr;
    BitmapImage* equipIcon_ = nullptr;
    std::array<Stat, 3> stats_{};
    BitmapImage* barbg_ = nullptr;
    BitmapImage* greenbar_ = nullptr;
    BitmapImage* imgNew_ = nullptr;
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
    StarLine* starLine_ = nullptr;
};

} // namespace brisko
