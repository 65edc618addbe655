#include "view/cardupgrade/xilian/CardAssistList.h"

#include "components/Theme.h"
#include "components/lists/Placard.h"
#include "model/locale/LocaleManager.h"
#include "view/cardupgrade/xilian/CardAssistItemRender.h"

namespace brisko {

namespace {

constexpr double UPPER_PLACE = 153;
constexpr double LOWER_PLACE = 475;

} // namespace

void CardAssistList::createChildren() {
    add(Theme::screenBackground());
    add(Theme::titleBar(tr("CardUpgrade.assistTitle"), {this, &CardAssistList::clear}), {.frame = Theme::topTitleArea});
    red_ = add<CardAssistItemRender>({.name = "red", .frame = {Theme::gap, UPPER_PLACE}});
    red_->setBgSource("洗练红框");
    red_->setTitleName(tr("CardUpgrade.rerollTitle"));
    blue_ = add<CardAssistItemRender>({.name = "blue", .frame = {Theme::gap, LOWER_PLACE}});
    blue_->setBgSource("洗练蓝框");
    blue_->setTitleName(tr("CardUpgrade.tutorTitle"));
    empty_ = add<Placard>({.name = "empty", .frame = {70, 280}}, "scroll", tr("CardUpgrade.noAssist"));
}

void CardAssistList::show(const List<CardData>& cards) {
    setVisible(true);
    red_->setVisible(false);
    blue_->setVisible(false);
    for (const Shared<CardData>& card : cards) {
        CardAssistItemRender* entry = CardAssistItemRender::rerolls(*card) ? red_ : blue_;
        entry->setVisible(true);
        entry->update(card);
    }
    blue_->setY(red_->visible() ? LOWER_PLACE : UPPER_PLACE);
    empty_->setVisible(cards.empty());
}

} // namespace brisko
