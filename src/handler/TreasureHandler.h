#pragma once

#include "model/records/RecordsFwd.h"

namespace brisko {

/// The treasure replies that are not published as they come.
struct TreasureHandler {
    static void GC_QUERY_TREASURE_INFO_RESPONSE(int unused, const Shared<TreasureTemplateClientInfo>& treasure);
};

} // namespace brisko
