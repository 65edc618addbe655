#pragma once

#include "framework/ui/containers/Group.h"
#include "model/cards/CardData.h"

#include <array>

namespace brisko {

class Button;
class CardDataDetail;
class CardPicDesc;

/// The full-screen panel that shows one card, over a row of buttons that depends on where it was opened. Its host
/// shows it, and hands it the server's answers. The card's buttons do nothing while an answer is awaited.
class CardInfo : public Group {
public:
    /// Chooses the row of buttons.
    enum State {
        PLAIN,            ///< Close. As an argument of `show`: keep the state.
        REWARD,           ///< Close.
        BAG,              ///< Enhance, detail.
        LINEUP_HERO,      ///< Enhance, change.
        LINEUP_EQUIPMENT, ///< Enhance, remove.
        LINEUP_PICKER,    ///< Select, detail.
        TARGET_PICKER,    ///< Select, detail.
        SACRIFICE_PICKER, ///< Select, detail.
        ENHANCE_TARGET,   ///< Change target, detail.
        FREE,             ///< The two buttons of `showRandomFun`.
    };

    /// Neither changes the panel's visibility, and both ignore a missing card.
    void show(const Shared<CardData>& card, int state = PLAIN, int newFlag = 0);
    void showArrayInfo(const Shared<CardData>& card, int state, int slot, int newFlag = 0);
    /// Both ask the server for the card; the last one stays drawn meanwhile.
    void showID(Long cardId, int state);
    void showBagInfo(Long cardId, int state, int rowIndex);
    /// The callbacks are kept until the panel is hidden.
    void showRandomFun(const QString& leftCaption, const QString& rightCaption, const Callback<>& left,
                       const Callback<>& right);
    void clear();
    void hide() { setVisible(false); }
    /// Also closes the detail sheet.
    void setVisible(bool visible) override;

    int state() const { return state_; }

    int SlotIndex = -1;
    int selectindex = -1;
    /// The card shown; null while one is awaited.
    Shared<CardEntityClientInfo> cardinfo;

    CardPicDesc* picdesc = nullptr;
    CardDataDetail* cardDetail = nullptr;
    Button* closeButton = nullptr;
    Button* rightCloseButton = nullptr;

private:
    /// A button that acts on the card. Its name is also the key of its caption.
    struct Action {
        const char* name;
        void (CardInfo::*run)();
    };

    void createChildren() override;
    Button* addCloseRow(State state);
    std::array<Button*, 2> addRow(State state, const Action& left, const Action& right);
    void setState(int state);

    void enhance();
    void askForDetail();
    void changeHero();
    void removeEquipment();
    void select();
    void changeTarget();
    void runLeftFun() { leftFun_(); }
    void runRightFun() { rightFun_(); }

    int state_ = PLAIN;
    Callback<> leftFun_;
    Callback<> rightFun_;
    std::array<Group*, FREE + 1> rows{};
    std::array<Button*, 2> freeButtons{};
};

/// The panel as its hosts create it.
class CardInfoNew : public CardInfo {
public:
    void updateStar(int growth, int maxGrowth);
};

} // namespace brisko
