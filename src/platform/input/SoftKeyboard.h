#pragma once

#include "platform/events/Event.h"

#include <QRectF>

/// The keyboard that a touch screen lays over the stage. Its events are raised on the stage.
namespace brisko::SoftKeyboard {

inline constexpr EventType<> ACTIVATING{"softKeyboardActivating"};
inline constexpr EventType<> ACTIVATE{"softKeyboardActivate"};
inline constexpr EventType<> DEACTIVATE{"softKeyboardDeactivate"};

/// What it covers of the stage; empty while it is down.
QRectF rect();
/// For the window, when the keyboard has come, moved or gone.
void setRect(const QRectF& covered);

} // namespace brisko::SoftKeyboard
