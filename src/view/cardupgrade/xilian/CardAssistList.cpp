/*
 * Sorts the assist cards into two fixed entries, one for re-rolls and one for the rest. show() may
 * be called again with other cards, so it sets the visibility of both entries and of the empty
 * notice afresh.
 */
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
    red = add<CardAssistItemRender>({.name = "red", .frame = {Theme::gap, UPPER_PLACE}});
    red->setBgSource("洗练红框");
    red->setTitleName(tr("CardUpgrade.rerollTitle"));
    blue = add<CardAssistItemRender>({.name = "blue", .frame = {Theme::gap, LOWER_PLACE}});
    blue->setBgSource("洗练蓝框");
    blue->setTitleName(tr("CardUpgrade.tutorTitle"));
    empty = add<Placard>({.name = "empty", .frame = {70, 280}}, "scroll", tr("CardUpgrade.noAssist"));
}

void CardAssistList::show(const List<CardData>& cards) {
    setVisible(true);
    red->setVisible(false);
    blue->setVisible(false);
    for (const Shared<CardData>& card : cards) {
        CardAssistItemRender* entry = CardAssistItemRender::rerolls(*card) ? red : blue;
        entry->setVisible(true);
        entry->update(card);
    }
    // Without a re-roll card the blue entry moves up to 153; with one, red is at 153 and blue goes
    // back to 475. It is set on each call because the last one may have moved it.
    blue->setY(red->visible() ? LOWER_PLACE : UPPER_PLACE);
    empty->setVisible(cards.empty());
}

} // namespace brisko
