#pragma once

#include "framework/mvc/IResponder.h"
#include "framework/ui/containers/Group.h"
#include "model/records/RecordsFwd.h"

#include <array>
#include <optional>

namespace brisko {

class Button;
class CreateCardItem;

/// The choice of a first card as a row of small cards. The game world places `CardCreateState2` instead.
class CardCreateState : public Group, public IResponder {
public:
    /// The cards on offer; none until the server has named them.
    static inline std::optional<List<CardEntitySimpleClientInfo>> cardEntitySimpleClientInfo;

    BusInterests listResponderinterests() const override { return {}; }
    void handleResponder(const Notice&) override {}

    Group* createCard = nullptr;
    Group* cardGroup = nullptr;
    Button* confirmButton = nullptr;

protected:
    void createChildren() override;
    void creationCompleteHandler() override;

private:
    void choose(CreateCardItem& chosen);
    void confirm();

    std::array<CreateCardItem*, 5> items{};
    CreateCardItem* chosen_ = nullptr;
};

} // namespace brisko
