/*
 * Hands out loggers by category and sends each accepted line first to the monitor, then to the
 * sink.
 */
#include "framework/log/Logger.h"

#include "framework/log/ILoggerClip.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/Singleton.h"
#include "platform/time/Clock.h"

#include <QDateTime>
#include <QStringList>

#include <map>

namespace brisko {

Logger& Logger::getLogger(const QString& category) {
    auto& loggers = immortal<std::map<QString, Logger>>();
    const QString name = category.toLower();
    // An existing logger is returned as it is, and map nodes do not move, so earlier references
    // survive new categories.
    return loggers.try_emplace(name, name).first->second;
}

Logger::Logger(QString category) : category_(std::move(category)) {}

void Logger::infoTime(const QString& text) const {
    info(text + QDateTime::fromMSecsSinceEpoch(Clock::wallTime()).toString("[H:m:s]"));
}

void Logger::write(Level level, std::initializer_list<QString> texts) const {
    // Larger numbers are less severe: at DEBUG, the default threshold, every level passes.
    if (level > level_)
        return;
    const QString line = category_.toUpper() + u':' + QStringList(texts).join(u',');
    monitor(level, line);
    if (outputClip)
        outputClip->output(line);
    else
        debugLine(line);
}

} // namespace brisko
