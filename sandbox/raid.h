#pragma once

#include "sandbox/base/Call.h"

namespace brisko::sandbox {

/// The player comes upon a raid boss: a new one, unless the last that they found is still about. Announcing it is the
/// caller's business. Gives its id.
int meetRaidBoss(Call& call);

} // namespace brisko::sandbox
