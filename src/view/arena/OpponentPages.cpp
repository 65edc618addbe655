/*
 * Implements the two opponent pages on a common base. The base builds the bar, the scrolling list
 * and the placard for an empty result; each derived page adds its own controls to the bar and
 * chooses which message to send and which reply to listen for. Replies end in showOpponents(),
 * which replaces the whole list.
 */
#include "view/arena/OpponentPages.h"

#include "components/Theme.h"
#include "components/lists/Placard.h"
#include "framework/ui/controls/TextInput.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "net/ArenaMessages.h"
#include "view/arena/ArenaItemRender.h"

namespace brisko {
namespace {

constexpr Box BAR{Theme::gap, 274, Theme::rowWidth, 76};
constexpr int LONGEST_SEARCH = 32;

} // namespace

void OpponentPage::createChildren() {
    bar = add<Group>({.frame = BAR});
    bar->add(Theme::panel(Theme::Panel::Glass), {.frame = {0, 0, BAR.width, BAR.height}});
    bar->add(Theme::smallButton(tr("Arena.refresh"), {this, &OpponentPage::refresh}),
             {.name = "btnRefresh", .frame = {483, 8}});
    // The list starts one gap under the bar, which ends at 274 + 76 = 350. The top of listArea is
    // subtracted because the distance is given from there, not from the top of the screen.
    itemScroller = add<AdvanceScroller>(
        {.name = "itemScroller", .frame = Theme::listArea.below(BAR.bottom() + Theme::gap - Theme::listArea.y)});
    // The list is bound to arenaItemList once; later replies change only that collection's source.
    itemScroller->add(Theme::list(), {.name = "itemList"})->rows<ArenaItemRender>()->setDataProvider(arenaItemList);
    nobody = add<Placard>({.name = "nobody", .frame = {70, 440}, .visible = false}, "spyglass");
    // Replies may be handled before a derived createChildren() has finished, which is fine while
    // showOpponents() uses only what this method has made.
    mediator_.initialized(this);
}

// An empty reply empties the list and shows the placard; the next one with players hides it again.
// Scrolling back to the top keeps a new, shorter list from opening at the old position.
void OpponentPage::showOpponents(const List<ArenaInfo>& opponents) {
    arenaItemList->setSource(opponents);
    itemScroller->setVerticalScrollPosition(0);
    nobody->setVisible(opponents.empty());
}

void ArenaPanel::createChildren() {
    // The base must go first, since it creates the bar and the placard used below.
    OpponentPage::createChildren();
    bar->add(Theme::panel(Theme::Panel::Input), {.frame = {12, 8, 328, 60}});
    bar->add(Theme::pictogram("magnifier"), {.frame = {22, 18, 40, 40}});
    txtSearch = bar->add<TextInput>({.name = "txtSearch", .frame = {70, 8, 260, 60}});
    txtSearch->setMaxChars(LONGEST_SEARCH);
    Theme::apply(Theme::typed, *txtSearch);
    bar->add(Theme::smallButton(tr("Arena.search"), {this, &ArenaPanel::search}, Theme::Tint::Brass),
             {.name = "btnSearch", .frame = {347, 8}});
    nobody->text->setText(tr("Arena.nobodyFound"));
}

void ArenaPanel::refresh() {
    ArenaCGMessage::CG_ARENA_LIST();
}

// Sends the text as typed, even when it is empty. There is no separate handler for what is found:
// this page takes its players from GC_ARENA_LIST alone.
void ArenaPanel::search() {
    ArenaCGMessage::CG_QUERY_ARENA_BY_NAME(txtSearch->text());
}

BusInterests ArenaPanel::listResponderinterests() const {
    return {ApplicationCMD::GC_ARENA_LIST};
}

void ArenaPanel::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_ARENA_LIST, this, &ArenaPanel::showOpponents);
}

void RivalPanel::createChildren() {
    OpponentPage::createChildren();
    bar->add(Theme::pictogram("skull"), {.frame = {16, 12, 52, 52}});
    bar->add(Theme::label(tr("Arena.rivalsHint")), {.frame = {76, 23, 400}});
    nobody->text->setText(tr("Arena.noRivals"));
}

// Sends the same request as opening the rivals tab does.
void RivalPanel::refresh() {
    ArenaCGMessage::CG_OPEN_ENEMY();
}

BusInterests RivalPanel::listResponderinterests() const {
    return {ApplicationCMD::GC_OPEN_ENEMY};
}

void RivalPanel::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_OPEN_ENEMY, this, &RivalPanel::showOpponents);
}

} // namespace brisko
