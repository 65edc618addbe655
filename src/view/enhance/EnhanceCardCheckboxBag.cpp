#include "view/enhance/EnhanceCardCheckboxBag.h"

#include "components/cards/SortPanel.h"
#include "framework/ui/controls/Alert.h"
#include "framework/ui/controls/CheckBox.h"
#include "model/ApplicationCMD.h"
#include "model/ids/CardTypes.h"
#include "model/locale/LocaleManager.h"
#include "net/CardMessages.h"
#include "view/cardupgrade/FeeBar.h"
#include "view/cardupgrade/UpgradeKit.h"
#include "view/enhance/CardItemCheckboxRender.h"
#include "view/enhance/EnhanceLayer.h"

namespace brisko {

using namespace UpgradeKit;

void EnhanceCardCheckboxBag::createChildren() {
    using Self = EnhanceCardCheckboxBag;
    add(Theme::screenBackground());
    add(Theme::titleBar(tr("EnhanceLayer.sacrificeTitle")), {.frame = Theme::topTitleArea})
        ->add(Theme::smallButton(tr("CardList.sort"), {this, &Self::onSort}),
              {.name = "changecardsRadio", .frame = {500, 3}});
    cardscroller_ = add<CardList>({.name = "cardscroller", .frame = Theme::tallListArea.above(148)},
                                  "cardlistCheckboxItem", Theme::OnTap{this, &Self::onMore});
    cardscroller_->list->rows<CardItemCheckboxRender>();
    wholecost_ = add<FeeBar>({.frame = feeArea}, "wholecost");
    selectallcheck_ = add<CheckBox>({.name = "selectallcheck", .frame = {20, 782}}, tr("EnhanceLayer.selectAll"),
                                    Theme::OnTap{this, &Self::onSelectAll});
    selectallcheck_->setHitArea(QRectF(0, 0, 150, 64));
    backCheckbox_ = add(Theme::button(tr("CardList.back"), {this, &Self::onBack}),
                        {.name = "backCheckbox", .frame = commitButtonArea});
    okCheckbox_ = add(Theme::button(tr("common.sure"), {this, &Self::onOk}, Theme::Tint::Brass),
                      {.name = "okCheckbox", .frame = commitButtonArea, .visible = false});
    sacrificesort_ = add<SortPanel>({.name = "sacrificesort", .visible = false});
    mediator_.initialized(this);
}

void EnhanceCardCheckboxBag::show(Long target, int kind) {
    sacrificetarget_ = target;
    selecttype_ = kind;
    requestPage(0);
    cardscroller_->setVerticalScrollPosition(0);
    selectnum_ = 0;
    sarcrificeFee_ = 0;
    showTickCount();
}

void EnhanceCardCheckboxBag::clear() {
    selecttype_ = ListKind::NONE;
    sacrifice.reset();
    sacrificetarget_ = {};
    sacrificesort_->setVisible(false);
    cardscroller_->clear();
}

void EnhanceCardCheckboxBag::requestPage(int start) {
    CG_QUERY_CARD_ENTITY_LIST_FOR_SACRIFICE(sacrificetarget_, start, {}, SERVERS_ORDER);
}

BusInterests EnhanceCardCheckboxBag::listResponderinterests() const {
    return {ApplicationCMD::GC_CARD_ENTITY_LIST_FOR_SACRIFICE};
}

void EnhanceCardCheckboxBag::handleResponder(const Notice& notice) {
    if (!sacrificetarget_.isNone()) // Otherwise the screen was reset while the list was on its way.
        notice.on(ApplicationCMD::GC_CARD_ENTITY_LIST_FOR_SACRIFICE, this, &EnhanceCardCheckboxBag::showPage);
}

void EnhanceCardCheckboxBag::showPage(const CardList::Page& page, int total, int start, int /*unused*/, int fee) {
    sarcrificeFee_ = fee;
    setVisible(true);
    if (start == 0)
        forgetTicks();
    cardscroller_->showPage(page, total, start);
    showTickCount();
}

std::vector<CardItemCheckboxRender*> EnhanceCardCheckboxBag::rows() const {
    return cardscroller_->list->builtRows<CardItemCheckboxRender>();
}

void EnhanceCardCheckboxBag::toggleRow(int index) {
    if (auto* row = cardscroller_->list->rowAt<CardItemCheckboxRender>(index))
        row->headinfo_click();
}

void EnhanceCardCheckboxBag::setsacrifice(Long cardId) {
    if (!sacrifice)
        sacrifice.emplace();
    if (const auto ticked = std::ranges::find(*sacrifice, cardId); ticked != sacrifice->end()) {
        sacrifice->erase(ticked);
    } else if (goldCovers(selectnum_ + 1)) {
        sacrifice->push_back(cardId);
    } else {
        for (CardItemCheckboxRender* row : rows()) {
            if (row->cardId() == cardId)
                row->flip();
        }
    }
    okCheckbox_->setVisible(!sacrifice->empty());
    backCheckbox_->setVisible(sacrifice->empty());
    selectnum_ = static_cast<int>(sacrifice->size());
    showTickCount();
}

bool EnhanceCardCheckboxBag::goldCovers(int cardCount) const {
    const bool covered = qint64{cardCount} * sarcrificeFee_ <= FeeBar::playerGold();
    if (!covered)
        Alert::show(tr("EnhanceLayer.goldalert"));
    return covered;
}

void EnhanceCardCheckboxBag::forgetTicks() {
    sacrifice.reset();
    selectnum_ = 0;
}

void EnhanceCardCheckboxBag::showTickCount() {
    wholecost_->setFee(qint64{selectnum_} * sarcrificeFee_);
    if (cardscroller_->hasData())
        selectallcheck_->setSelected(cardscroller_->count() == selectnum_);
}

void EnhanceCardCheckboxBag::onSelectAll() {
    if (!cardscroller_->hasData())
        return;
    if (!selectallcheck_->selected())
        untickAll();
    else if (goldCovers(cardscroller_->count()))
        tickAll();
    showTickCount();
}

void EnhanceCardCheckboxBag::tickAll() {
    forgetTicks();
    for (CardItemCheckboxRender* row : rows()) {
        setsacrifice(row->cardId());
        row->setTicked(true);
    }
}

void EnhanceCardCheckboxBag::untickAll() {
    forgetTicks();
    for (CardItemCheckboxRender* row : rows())
        row->setTicked(false);
}

void EnhanceCardCheckboxBag::onSort() {
    if (selecttype_ >= ListKind::HEROES && selecttype_ <= EquipType::HORSE)
        sacrificesort_->show(SortPanel::SACRIFICE_PICKER,
                             selecttype_ == ListKind::HEROES ? ListKind::HEROES : SortPanel::ANY_EQUIPMENT,
                             sacrificetarget_);
}

void EnhanceCardCheckboxBag::onOk() {
    ancestor<EnhanceLayer>()->SetSacrifice(sacrifice);
    setVisible(false);
}

} // namespace brisko
