#pragma once

#include "platform/core/Callback.h"

namespace brisko {

/// Makes the call once, in the next frame. Asking for the same method of the same owner again before then adds nothing.
void callInNextFrame(const Callback<>& callback);

} // namespace brisko
