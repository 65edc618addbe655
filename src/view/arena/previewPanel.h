#pragma once

#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "framework/net/Long.h"
#include "framework/ui/containers/Group.h"

#include <optional>

namespace brisko {

class Button;
class Label;

/// What a challenge would bring, won or lost, and the button that makes it.
class previewPanel : public Group, public IResponder {
public:
    /// Opens the panel and asks for the preview. Its texts stay as they were until that arrives.
    void refresh(Long userId);
    void clear();

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    Group* addOutcome(const char* name, const char* picture, double x);
    void showPreview(Long challengerId, const QString& challengerName, Long targetId, const QString& targetName,
                     int winExp, int winMoney, const QString& info, int loseExp, int loseMoney);
    void setTarget(std::optional<Long> userId);
    void startBattle();
    void close();
    void hide();

    /// None while a preview is awaited, so that a challenge cannot go to the opponent before.
    std::optional<Long> targetUserId;
    Label* txtAttackName = nullptr;
    Label* txtBeatenName = nullptr;
    Label* txtInfo = nullptr;
    Label* victoryexp = nullptr;
    Label* victorymoney = nullptr;
    Label* failureExp = nullptr;
    Label* failureMoney = nullptr;
    Button* btnBattle2 = nullptr;
    ResponderMediator mediator_;
};

} // namespace brisko
