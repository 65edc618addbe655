/*
 * Keeps the list of graves and the two counts of openings in step with the server's list message.
 * showGraves turns the used and total numbers into what is left, stores the results in the public
 * fields, writes them on the tiles and then fills the collection that the rows are bound to. It
 * sends no request of its own; TombLayer asks when the screen is shown.
 */
#include "view/tomb/TombList.h"

#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "model/records/AdventureRecords.h"
#include "view/tomb/TombItemRender.h"
#include "view/tomb/TombWidgets.h"

#include <algorithm>
#include <limits>

namespace brisko {
namespace {

/// Never below 0, which would pass for an opening that is left.
int remaining(int inAll, int used) {
    // The subtraction is done in 64 bits so that it cannot overflow before the clamp. With 3 in
    // all and 5 used, -2 becomes 0.
    return int(std::clamp<qint64>(qint64(inAll) - used, 0, std::numeric_limits<int>::max()));
}

} // namespace

void TombList::createChildren() {
    add(Theme::titleBar(tr("TombLayer.title")));
    freetimesTXT = addTile(*this, "freetimesTXT", {86, 204, 228}, Theme::Icon::Star, tr("TombLayer.freeOpenings"));
    paytimesTXT = addTile(*this, "paytimesTXT", {326, 204, 228}, Theme::Icon::Diamond, tr("TombLayer.paidOpenings"));
    // Locked graves are translucent, and need a dark ground.
    add(Theme::panel(Theme::Panel::Glass), {.frame = {70, 286, 500, 590}});
    add<AdvanceScroller>({.name = "scroller", .frame = Theme::listArea.below(96)})
        ->add(Theme::list(), {.name = "TomblistGroup"})
        ->rows<TombItemRender>()
        ->setDataProvider(graves_);
    mediator_.initialized(this);
}

BusInterests TombList::listResponderinterests() const {
    return {ApplicationCMD::GC_ALL_GRAVE_LIST};
}

void TombList::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_ALL_GRAVE_LIST, this, &TombList::showGraves);
}

void TombList::showGraves(int freeUsed, int paidUsed, int freeInAll, int paidInAll, const List<GraveInfo>& graves) {
    freetimes = remaining(freeInAll, freeUsed);
    freetimesmax = freeInAll;
    paytimes = remaining(paidInAll, paidUsed);
    paytimesmax = paidInAll;
    freetimesTXT->setText(tr("TombLayer.openings", freetimes, freetimesmax));
    paytimesTXT->setText(tr("TombLayer.openings", paytimes, paytimesmax));
    // createChildren bound the scroller's list to this collection, so only its contents are
    // replaced here.
    graves_->setSource(graves);
}

} // namespace brisko
