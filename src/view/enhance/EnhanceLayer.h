#pragma once

#include "components/BaseView.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/cards/CardData.h"
#include "model/ids/ListKind.h"
#include "view/cards/CardHosts.h"

#include <optional>

namespace brisko {

class Button;
class CardInfoNew;
class CardPicNew;
class EnhanceCardAni2;
class EnhanceCardCheckboxBag;
class EnhanceCardRadioBag;
class FeeBar;
class Label;
class TabBar;

/// The screen on which cards are fed to a target card for experience.
class EnhanceLayer : public BaseView, public IResponder, public IEnhanceScreen {
public:
    void setEntrance(Long cardId) override;
    void openTargetPicker(int kind) override;
    void chooseTargetRow(int index) override;
    void toggleSacrificeRow(int index) override;
    /// Opens the info panel, in that state, on the card of a picker's row.
    void openRowInfo(Long cardId, int state, int rowIndex);

    /// Asks for the card, unless the id is none.
    void SetTarget(Long cardId);
    /// Asks for the preview, if there is both a list and a target.
    void SetSacrifice(const std::optional<List<Long>>& cardIds);
    /// Back to choosing a target.
    void resetenhance();
    void selectTool(int index = 0);

    void onShow() override;
    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

    EnhanceCardRadioBag* TargetBag = nullptr;
    EnhanceCardCheckboxBag* SacrificeBag = nullptr;
    CardInfoNew* infopanel = nullptr;

private:
    void createChildren() override;
    void createKindButtons();
    void createPreview();
    void creationCompleteHandler() override;
    static EnhanceCardAni2& ani();

    void showStep();
    void closePanels();
    void showCard(const Shared<CardData>& card, int newFlag);
    void showSacrificeKind(int kind);
    void showPreview(int result, int needExp, int offerExp, int fee, int commit);
    void playResult(const Shared<CardData>& before, const Shared<CardData>& after, int, int, int, int, int levelType);

    void onTab(int index);
    void openTargetInfo();
    void openSacrificePicker();
    void requestFeeding(int commit);

    ResponderMediator mediator_;
    Long target_;
    std::optional<List<Long>> sacrifice_;
    /// The target's kind, once its card has arrived.
    int selecttype_ = ListKind::NONE;
    bool entrance_ = false;

    TabBar* toolbargroup = nullptr;
    Label* tipscontent = nullptr;
    Group* selectCard = nullptr;
    Group* preview = nullptr;
    CardPicNew* targetpic = nullptr;
    Component* sacrificePile = nullptr;
    Label* sacrificetxt = nullptr;
    Component* sacrificeKind = nullptr;
    Label* sacrificeType = nullptr;
    Label* sacrificeInfo = nullptr;
    Group* figures = nullptr;
    Label* needexp = nullptr;
    Label* offerexp = nullptr;
    FeeBar* cost = nullptr;
    Button* okbutton = nullptr;
};

} // namespace brisko
