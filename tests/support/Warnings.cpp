/*
 * Gathers lines from two sources, the logger's monitor and the debug console, into one list for a
 * test to search.
 */
#include "tests/support/Warnings.h"

#include "framework/log/Logger.h"
#include "platform/core/Diagnostics.h"

namespace brisko::test {

Warnings::Warnings() {
    current_ = this;
    // Captures nothing and finds the collector through `current_`, which is therefore set first.
    Logger::monitor = [](Logger::Level level, const QString& line) {
        if (level <= Logger::WARN)
            current_->lines << line;
    };
    setDebugConsole({this, [this](const QString& line) {
                         if (line.startsWith("Warning::"))
                             lines << line;
                     }});
}

Warnings::~Warnings() {
    Logger::monitor = nullptr;
}

} // namespace brisko::test
