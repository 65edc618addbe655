#pragma once

#include "platform/core/Callback.h"

#include <QString>

namespace brisko {

/// Writes a line to the debug console (standard error, unless redirected). The game's own log is separate.
void debugLine(const QString& line);
void setDebugConsole(const Callback<void(const QString&)>& console);

/// Handlers hear the text of every exception that ended an event. Without one it goes to the debug console.
void addUncaughtErrorHandler(const Callback<void(const QString&)>& handler);

/// Hands the exception being caught to the uncaught-error handlers.
void reportCurrentException() noexcept;

/// Runs one event from outside (a timer, a tap, a reply): an exception ends that event and nothing else.
template <class Function>
void runGuarded(Function&& event) noexcept {
    try {
        event();
    } catch (...) {
        reportCurrentException();
    }
}

} // namespace brisko
