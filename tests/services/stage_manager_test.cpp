/*
 * Checks the stage size that the stage manager derives from a screen size, and the alert that it
 * raises for an uncaught error. Alerts are found by walking the display tree from the stage.
 */
#include "framework/app/ApplicationBase.h"
#include "framework/ui/controls/Alert.h"
#include "platform/display/Stage.h"
#include "platform/time/MainLoop.h"
#include "platform/time/Scheduler.h"
#include "services/StageManager.h"
#include "tests/support/UncaughtErrors.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

// Goes down through nested sprites depth first, but not into an alert itself.
void collectAlerts(const Sprite& parent, QStringList& texts) {
    for (const DisplayObject* child : parent.children()) {
        if (const auto* alert = dynamic_cast<const Alert*>(child))
            texts << alert->text();
        else if (const auto* container = dynamic_cast<const Sprite*>(child))
            collectAlerts(*container, texts);
    }
}

TEST(StageManager, KeepsTheStageSizeWithinWhatScreensAreLaidOutFor) {
    StageManager::init(Stage::getInstance().addNew<ApplicationBase>());
    // Screen, stage and normal size: 320 by 480 doubles to 640 by 960, and the normal size stops
    // at 640 wide and 1136 high.
    const std::tuple<QSize, QSizeF, QSizeF> cases[] = {{{768, 1024}, {768, 1024}, {640, 1024}},
                                                       {{640, 1200}, {640, 1200}, {640, 1136}},
                                                       {{320, 480}, {640, 960}, {640, 960}}};
    for (const auto& [screen, stage, normal] : cases) {
        Stage::getInstance().setStageSize(screen);
        EXPECT_EQ(QSizeF(StageManager::stageWidth(), StageManager::stageHeight()), stage);
        EXPECT_EQ(QSizeF(StageManager::getNormalWidth(), StageManager::getNormalHeight()), normal);
    }
}

TEST(StageManager, ShowsAnUncaughtErrorOnceAndAsPlainText) {
    test::UncaughtErrors expected;
    StageManager::init(&Stage::getInstance());
    // A second init() must not add a second alert for the same error.
    StageManager::init(Stage::getInstance().addNew<ApplicationBase>());
    Scheduler::post([] { throw std::runtime_error("<b>leak</b>"); });
    MainLoop::advance(100);

    QStringList alerts;
    collectAlerts(Stage::getInstance(), alerts);
    ASSERT_EQ(alerts.size(), 1);
    // Only the end is compared, as other text may precede the message.
    EXPECT_TRUE(alerts[0].endsWith("&lt;b&gt;leak&lt;/b&gt;")) << alerts[0].toStdString();
}

} // namespace
} // namespace brisko
