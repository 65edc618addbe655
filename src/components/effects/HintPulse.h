#pragma once

namespace brisko {

class DisplayObject;

/// Fades a hint that invites a tap out and in, for as long as it lives and also while it is hidden.
void pulseHint(DisplayObject* hint);

} // namespace brisko
