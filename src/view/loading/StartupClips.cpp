/*
 * Holds the table of start-up clips and the functions that hand them to the battle and other
 * screens. LoadingScene queues the file that fileForThisDevice picks, finds the entry again by its
 * id on arrival and calls handOver. That fills the static slots named in the entry's template
 * arguments.
 */
#include "view/loading/StartupClips.h"

#include "components/effects/SimpleClip.h"
#include "platform/content/MovieClip.h"
#include "platform/device/DeviceFacts.h"
#include "view/battle/MultiBattle.h"
#include "view/battle/SingleBattle.h"
#include "view/cardupgrade/CardXiLian.h"
#include "view/climb/ClimbDetail.h"
#include "view/gashapon/GashaponPanel.h"

namespace brisko {
namespace {

// Taking the slot as a template argument makes each instance a plain function, which fits the
// handOver pointer.
template <Ref<SimpleClip>& slot>
void fill(const MovieClip& clip) {
    slot = make<SimpleClip>(clip.instantiate());
}

/// Gives each slot a copy of its own, since a clip can have only one parent.
template <Ref<SimpleClip>&... slot>
void fillCropped(const MovieClip& clip) {
    // For "fight" this runs twice, once for SingleBattle and once for MultiBattle.
    for (Ref<SimpleClip>* each : {&slot...}) {
        const Ref<MovieClip> copy = clip.instantiate();
        copy->cropToTimeline();
        *each = make<SimpleClip>(copy);
    }
}

} // namespace

const QString& StartupClip::fileForThisDevice() const {
    const QString os = DeviceFacts::current().os;
    const auto isThisDevice = [&os](const char* model) { return os.contains(model); };
    // The names are matched as parts of the text: one containing "iPad3" picks "fight", and one
    // with none of the four picks "fight1".
    return std::ranges::any_of(std::array{"iPhone4", "iPhone5", "iPad3", "iPad2"}, isThisDevice) ? file : lightFile;
}

const std::vector<StartupClip>& startupClips() {
    // Built once and shared by all callers. LoadingScene compares iterators from separate calls,
    // which works only because each call returns this same vector.
    static const std::vector<StartupClip> clips{
        {"fight", "fight", "fight1", fillCropped<SingleBattle::ANIM_FIGHT, MultiBattle::ANIM_FIGHT>},
        {"砸蛋", "zadan", "zadan1", fillCropped<GashaponPanel::ANIM_ZADAN>},
        {"pk", "pk", "pk", fillCropped<SingleBattle::ANIM_PK, MultiBattle::ANIM_PK>},
        {"bomb", "bomb", "bomb", fill<ClimbDetail::simpleClip>},
        {"xilian", "xilian", "xilian", fill<CardXiLian::simpleClip>},
    };
    return clips;
}

} // namespace brisko
