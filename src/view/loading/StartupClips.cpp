#include "view/loading/StartupClips.h"

#include "components/SimpleClip.h"
#include "platform/content/MovieClip.h"
#include "platform/device/DeviceFacts.h"

namespace brisko {

const QString& StartupClip::fileForThisDevice() const {
    const QString os = DeviceFacts::current().os;
    const auto isThisDevice = [&os](const char* model) { return os.contains(model); };
    return std::ranges::any_of(std::array{"iPhone4", "iPhone5", "iPad3", "iPad2"}, isThisDevice) ? file : lightFile;
}

const std::vector<StartupClip>& startupClips() {
    static const std::vector<StartupClip> clips{};
    return clips;
}

} // namespace brisko
