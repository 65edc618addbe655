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
    BitmapImage* smallCard_ = nullptr;
    Label* cardName_ = nullptr;
    Group* starGroup_ = nullptr;
    BitmapImage* heroAttribute_ = nullptr;
    Label* level_ = nullptr;
    Label* curExp_ = nullptr;
    Label* levelTime_ = nullptr;
    Label* levelBreak_ = nullptr;
    Label* composeState_ = nullptr;
    /// Attack, armour and health, each followed by its growth.
    std::array<Label*, 6> fightingValues_{};
    Label* sacrificeType_ = nullptr;
    Label* sacrificeInfo_ = nullptr;
    Group* skillGroup_ = nullptr;
    Label* skillName_ = nullptr;
    Label* skillInfo_ = nullptr;
};

} // namespace brisko
