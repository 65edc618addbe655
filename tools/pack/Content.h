#pragma once

#include "pack/Catalogue.h"

namespace brisko::pack {

/// Reads the content folder. Given a feature, it runs only that feature's generators and whatever
/// they require.
Catalogue readContent(const QString& folder, const QString& onlyFeature = {});

} // namespace brisko::pack
