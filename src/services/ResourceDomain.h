#pragma once

#include "platform/content/ClassTable.h"

#include <optional>

namespace brisko {

class DisplayObject;

/// Loaded content that scenes share.
struct ResourceDomain {
    /// The start-up background, which the game world's loading scene shows again.
    static inline Ref<DisplayObject> loadingBg;
    /// Role creation registers these as "createRoleUI", when there are any.
    static inline std::optional<ClassTable> createRoleAssets;

    static inline ClassTable homeTownMapDomain;
    static inline ClassTable guideDomain;
    static inline ClassTable gameEffectsDomain;
    static inline ClassTable gameLoadingUIDomain;
    static inline ClassTable battleAssets;
    static inline ClassTable worldMapAssets;
    static inline ClassTable createrolegameEffectsDomain;
};

} // namespace brisko
