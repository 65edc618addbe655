#pragma once

#include <string>

namespace brisko {

/// One line for each declared message, by ascending id: the id, the name and the wire types with
/// records flattened, as in "10656 GC_TOWER_MODEL_LIST [ s32 ]".
std::string protocolListing();

} // namespace brisko
