/*
 * Checks how a logger joins its category and values into one line, and where that line goes. A
 * Sink takes over the static Logger::outputClip while it is in scope and clears it again when it
 * ends.
 */
#include "framework/log/ILoggerClip.h"
#include "framework/log/Logger.h"
#include "platform/core/Diagnostics.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <optional>

namespace brisko {
namespace {

struct Sink : ILoggerClip {
    Sink() { Logger::outputClip = this; }
    ~Sink() { Logger::outputClip = nullptr; }
    void output(const QString& line) override { lines << line; }

    QStringList lines;
};

TEST(Logger, JoinsValuesAfterTheCategory) {
    Sink sink;
    Logger& log = Logger::getLogger("HTTPService");
    EXPECT_EQ(&log, &Logger::getLogger("httpservice"));
    log.debug();
    log.info("收到: ", QString("GC_ROLE_LIST"), 854);
    log.info(0.1, 3.0, true, nullptr, std::vector{1, 2}, std::optional<int>(), std::optional(7));
    // A null pointer and an empty optional each leave an empty field between commas, while a
    // vector adds its elements as separate fields.
    EXPECT_EQ(sink.lines,
              (QStringList{"HTTPSERVICE:", "HTTPSERVICE:收到: ,GC_ROLE_LIST,854", "HTTPSERVICE:0.1,3,true,,1,2,,7"}));

    Logger::getLogger().infoTime("start");
    // Hours, minutes and seconds carry no leading zero, as in [9:5:7].
    EXPECT_TRUE(sink.lines.last().contains(QRegularExpression(R"(^ROOT:start\[[12]?\d:[1-5]?\d:[1-5]?\d\]$)")));
}

TEST(Logger, WritesToTheConsoleOnlyUntilASinkIsInstalled) {
    QStringList console;
    Object owner;
    setDebugConsole({&owner, [&](const QString& line) { console << line; }});
    Logger::getLogger().info("early");
    Sink sink;
    Logger::getLogger().info("late");
    EXPECT_EQ(console, QStringList{"ROOT:early"});
    EXPECT_EQ(sink.lines, QStringList{"ROOT:late"});
}

} // namespace
} // namespace brisko
