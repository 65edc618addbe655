/*
 * Keeps one console sink and a list of error handlers in process-wide storage. A caught exception
 * is turned to text and passed to each handler, or to the debug console when none was added.
 */
#include "platform/core/Diagnostics.h"

#include "platform/core/Singleton.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace brisko {
namespace {

using LineSink = Callback<void(const QString&)>;

struct Sinks {
    LineSink console;
    std::vector<LineSink> errorHandlers;
};

// Rethrows the exception in flight to learn its type, so it may be called only while one is being
// handled; otherwise `throw` ends the program.
QString currentExceptionText() {
    try {
        throw;
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return "unknown error";
    }
}

} // namespace

void debugLine(const QString& line) {
    if (const LineSink& console = immortal<Sinks>().console)
        console(line);
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

void setDebugConsole(const LineSink& console) {
    immortal<Sinks>().console = console;
}

void addUncaughtErrorHandler(const LineSink& handler) {
    auto& handlers = immortal<Sinks>().errorHandlers;
    if (std::ranges::count(handlers, handler) == 0)
        handlers.push_back(handler);
}

void reportCurrentException() noexcept {
    const QString text = currentExceptionText();
    // Loops over a copy, since a handler may add another and so move the vector's storage.
    const auto handlers = immortal<Sinks>().errorHandlers;
    if (handlers.empty())
        debugLine("Uncaught error: " + text);
    for (const LineSink& handler : handlers) {
        try {
            handler(text);
        } catch (...) {
            // Here the current exception is the handler's own, while `text` still holds the first
            // one.
            debugLine("Error while reporting \"" + text + "\": " + currentExceptionText());
        }
    }
}

} // namespace brisko
