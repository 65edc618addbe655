/*
 * Puts the price question; the hero's id is captured by value, since the answer comes after this
 * function has returned.
 */
#include "view/cards/Revival.h"

#include "components/popUps/Confirm.h"
#include "framework/ui/controls/Alert.h"
#include "model/locale/LocaleManager.h"
#include "net/CardMessages.h"

namespace brisko {

void offerRevival(int cost, Long heroId) {
    confirm(tr("CardLayer.fuhuo", cost), tr("CardLayer.fuhuotitle"), Alert::OK, Alert::CANCEL,
            {unowned, [heroId] { CardCGMessage::CG_RESURRECT_HERO(heroId); }});
}

} // namespace brisko
