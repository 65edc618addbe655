#pragma once

#include "platform/time/Clock.h"

#include <QPointF>

namespace brisko::gestures {

// Whole gestures on the manual clock, for the driver and for tests. They go through real hit testing.

/// Presses and releases at a stage point, without letting time pass.
void tap(QPointF at);
/// Presses, moves in even steps over `duration`, and releases.
void drag(QPointF from, QPointF to, Milliseconds duration = 300);
void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

} // namespace brisko::gestures
