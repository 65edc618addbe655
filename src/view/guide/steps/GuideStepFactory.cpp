/*
 * Chooses the step object that plays a record, by the first test that matches. The order therefore
 * settles records that fit several kinds: a movie comes before any awaited gesture, and a text is
 * the last resort, since other kinds may carry one too.
 */
#include "view/guide/steps/GuideStepFactory.h"

#include "platform/core/Singleton.h"
#include "view/guide/steps/GuideAutoCommitStep.h"
#include "view/guide/steps/GuideMouseDragStep.h"
#include "view/guide/steps/GuideMovieStep.h"
#include "view/guide/steps/GuideTapSteps.h"
#include "view/guide/steps/GuideTextStep.h"

#include <stdexcept>

namespace brisko {

IGuideStep& GuideStepFactory::getGuideStep(const Shared<GuideStepInfoData>& record) {
    if (!record)
        throw std::invalid_argument("gsid is null");
    // An awaited action needs an area as well. A "mouse_click" record of width 0 fails here and
    // plays as a text, or throws if it has none.
    const auto awaits = [&](QStringView action) {
        return record->operationalWidth > 0 && record->operationalHeight > 0 && record->event.contains(action);
    };
    if (record->autoCommit == 1)
        return immortal<GuideAutoCommitStep>();
    if (!record->movie.isEmpty())
        return immortal<GuideMovieStep>();
    if (awaits(u"mouse_double_click"))
        return immortal<GuideMouseDoubleClickStep>();
    if (awaits(u"mouse_click"))
        return immortal<GuideMouseClickStep>();
    if (awaits(u"mouse_drag"))
        return immortal<GuideMouseDragStep>();
    if (!record->guideText.isEmpty())
        return immortal<GuideTextStep>();
    throw std::invalid_argument("gsid error, cannot find IGuideStep instance");
}

} // namespace brisko
