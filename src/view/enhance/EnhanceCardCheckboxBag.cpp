/*
 * Lets the player tick cards to feed to a target and hands the chosen ids to EnhanceLayer. show
 * sends a request, and the reply brings the fee for each card and makes the view visible. Ticks
 * from the rows come in through setsacrifice, which checks the gold, while the select-all box goes
 * through tickAll and untickAll. selectnum_ mirrors the size of the chosen list and drives both
 * the total fee and the select-all box.
 */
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
    cardscroller = add<CardList>({.name = "cardscroller", .frame = Theme::tallListArea.above(148)},
                                 "cardlistCheckboxItem", Theme::OnTap{this, &Self::onMore});
    cardscroller->list->rows<CardItemCheckboxRender>();
    wholecost = add<FeeBar>({.frame = feeArea}, "wholecost");
    selectallcheck = add<CheckBox>({.name = "selectallcheck", .frame = {20, 782}}, tr("EnhanceLayer.selectAll"),
                                   Theme::OnTap{this, &Self::onSelectAll});
    selectallcheck->setHitArea(QRectF(0, 0, 150, 64));
    backCheckbox = add(Theme::button(tr("CardList.back"), {this, &Self::onBack}),
                       {.name = "backCheckbox", .frame = commitButtonArea});
    // Shares its place with the back button; setsacrifice shows one or the other.
    okCheckbox = add(Theme::button(tr("common.sure"), {this, &Self::onOk}, Theme::Tint::Brass),
                     {.name = "okCheckbox", .frame = commitButtonArea, .visible = false});
    sacrificesort = add<SortPanel>({.name = "sacrificesort", .visible = false});
    mediator_.initialized(this);
}

// The count and fee start at zero, so the total reads 0 until the reply brings the real fee.
void EnhanceCardCheckboxBag::show(Long target, int kind) {
    sacrificetarget_ = target;
    selecttype_ = kind;
    requestPage(0);
    cardscroller->setVerticalScrollPosition(0);
    selectnum_ = 0;
    sarcrificeFee_ = 0;
    showTickCount();
}

void EnhanceCardCheckboxBag::clear() {
    selecttype_ = ListKind::NONE;
    sacrifice.reset();
    // An unset target also makes handleResponder ignore a late reply.
    sacrificetarget_ = {};
    sacrificesort->setVisible(false);
    cardscroller->clear();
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
    // Start 0 means a fresh list, whose rows are drawn unticked. A later page keeps the cards
    // already chosen.
    if (start == 0)
        forgetTicks();
    cardscroller->showPage(page, total, start);
    showTickCount();
}

std::vector<CardItemCheckboxRender*> EnhanceCardCheckboxBag::rows() const {
    return cardscroller->list->builtRows<CardItemCheckboxRender>();
}

void EnhanceCardCheckboxBag::toggleRow(int index) {
    if (auto* row = cardscroller->list->rowAt<CardItemCheckboxRender>(index))
        row->headinfo_click();
}

// A card in the list is removed without a gold check, as that can only lower the cost. A new one
// is added only if the gold covers one card more than now.
void EnhanceCardCheckboxBag::setsacrifice(Long cardId) {
    if (!sacrifice)
        sacrifice.emplace();
    if (const auto ticked = std::ranges::find(*sacrifice, cardId); ticked != sacrifice->end()) {
        sacrifice->erase(ticked);
    } else if (goldCovers(selectnum_ + 1)) {
        sacrifice->push_back(cardId);
    } else {
        // Refused: the row already looks ticked, or is about to be flipped by headinfo_click, so
        // one flip here leaves it unticked in both cases.
        for (CardItemCheckboxRender* row : rows()) {
            if (row->cardId() == cardId)
                row->flip();
        }
    }
    // Unticking the last card leaves an empty list rather than none, and the back button returns.
    okCheckbox->setVisible(!sacrifice->empty());
    backCheckbox->setVisible(sacrifice->empty());
    selectnum_ = static_cast<int>(sacrifice->size());
    showTickCount();
}

bool EnhanceCardCheckboxBag::goldCovers(int cardCount) const {
    // Widened before multiplying: 30 cards at 100,000,000 cost 3,000,000,000, which an int can't
    // hold. Gold equal to the cost is enough.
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
    wholecost->setFee(qint64{selectnum_} * sarcrificeFee_);
    // The box follows the count, so ticking the last open row by hand ticks it too, and unticking
    // one row clears it.
    if (cardscroller->hasData())
        selectallcheck->setSelected(cardscroller->count() == selectnum_);
}

void EnhanceCardCheckboxBag::onSelectAll() {
    if (!cardscroller->hasData())
        return;
    if (!selectallcheck->selected())
        untickAll();
    else if (goldCovers(cardscroller->count()))
        tickAll();
    // Also puts the box back after a refusal: with 3 of 10 cards ticked, 10 differs from 3 and the
    // box is cleared.
    showTickCount();
}

void EnhanceCardCheckboxBag::tickAll() {
    // Cards ticked earlier must be forgotten first, because setsacrifice would take them out
    // instead of adding them.
    forgetTicks();
    for (CardItemCheckboxRender* row : rows()) {
        setsacrifice(row->cardId());
        // setsacrifice changes only the list, so the row's look is set separately.
        row->setTicked(true);
    }
}

void EnhanceCardCheckboxBag::untickAll() {
    forgetTicks();
    for (CardItemCheckboxRender* row : rows())
        row->setTicked(false);
}

void EnhanceCardCheckboxBag::onSort() {
    // Kinds outside this range have no sorting. Heroes sort as heroes, and the other kinds in it
    // share one equipment setting.
    if (selecttype_ >= ListKind::HEROES && selecttype_ <= EquipType::HORSE)
        sacrificesort->show(SortPanel::SACRIFICE_PICKER,
                            selecttype_ == ListKind::HEROES ? ListKind::HEROES : SortPanel::ANY_EQUIPMENT,
                            sacrificetarget_);
}

void EnhanceCardCheckboxBag::onOk() {
    ancestor<EnhanceLayer>()->SetSacrifice(sacrifice);
    setVisible(false);
}

} // namespace brisko
