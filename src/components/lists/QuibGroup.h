#pragma once

#include "framework/ui/containers/Group.h"

namespace brisko {

/// The group that hosts a control of the platform, such as the touch scroller. Those are ordinary
/// display objects, so it has nothing to add to `Group`.
class QuibGroup : public Group {};

} // namespace brisko
