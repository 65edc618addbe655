#pragma once

#include "components/Theme.h"

/// The frames that the referral screen's tabs share.
namespace brisko::SpreaderLayout {

inline constexpr Box tabs{0, 98, 640, 64};
inline constexpr Box page = Theme::tallListArea.below(68);
inline constexpr double blockWidth = 585;

} // namespace brisko::SpreaderLayout
