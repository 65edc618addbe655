#pragma once

#include "platform/core/Callback.h"

namespace brisko {

class Component;

/// The movements that the reveals of rewards have in common. Killing a part's tweens ends its step for good.
namespace RevealSteps {

/// Puts the open box in place of the closed one, with a sound and a jolt.
void showBox2_1(Component& closed, Component& opened, const Callback<>& done);
/// The card grows as it spins on from where it last stopped, and is hidden again at the end.
void cardRise(Component& card, const Callback<>& done);
/// Brings the seal down aslant.
void stamp(Component& seal);

} // namespace RevealSteps
} // namespace brisko
