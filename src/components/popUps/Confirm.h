#pragma once

#include "platform/core/Callback.h"

namespace brisko {

/// Asks in an alert with the two `Alert` buttons, and goes ahead when the player presses the first. `text` is markup.
void confirm(const QString& text, const QString& title, unsigned agree, unsigned decline, const Callback<>& goAhead);

/// Asks whether the player really means to buy. Capture the offer by value: a row may show another by then.
///
///     confirmPurchase({this, [id] { CG_BUY_ITEM(id); }});
void confirmPurchase(const Callback<>& buy);

/// An attack on another player ends the player's own protection, so it is asked about first while there is any.
void confirmIfProtected(const QString& text, const QString& title, const Callback<>& attack);

} // namespace brisko
