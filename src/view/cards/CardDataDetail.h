#pragma once

#include "framework/mvc/ResponderMediator.h"
#include "framework/ui/containers/Group.h"
#include "model/records/RecordsFwd.h"

#include <array>

namespace brisko {

class BitmapImage;
class Label;

/// The sheet of every figure that the server keeps for a card. It opens itself on each answer to `CG_CARD_DETAIL`.
class CardDataDetail : public Group, public IResponder {
public:
    void update(const CardDetail& card);

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    void open(const Shared<CardDetail>& card);
    void close() { setVisible(false); }
    void showFightingValues(const CardDetail& card);

    ResponderMediator mediator_;
    BitmapImage* smallCard = nullptr;
    Label* cardName = nullptr;
    Group* starGroup = nullptr;
    BitmapImage* heroAttribute = nullptr;
    Label* level = nullptr;
    Label* curExp = nullptr;
    Label* levelTime = nullptr;
    Label* levelBreak = nullptr;
    Label* composeState = nullptr;
    /// Attack, armour and health, each followed by its growth.
    std::array<Label*, 6> fightingValues{};
    Label* sacrificeType = nullptr;
    Label* sacrificeInfo = nullptr;
    Group* skillGroup = nullptr;
    Label* skillName = nullptr;
    Label* skillInfo = nullptr;
};

} // namespace brisko
