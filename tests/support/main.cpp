#include "platform/core/Diagnostics.h"
#include "platform/core/SanitizerDefaults.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "tests/support/BuildFolders.h"
#include "tests/support/TemporaryDevice.h"
#include "tests/support/UncaughtErrors.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

/// Every test runs without a display, on a temporary device, on a manual clock and with repeatable chance.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_NO_GLIB", "1");
    const QGuiApplication application(argc, argv);
    const brisko::test::TemporaryDevice device(brisko::DeviceKind::Desktop, brisko::test::bundleFolder());
    brisko::Clock::useManual();
    brisko::Random::seed(1);
    brisko::addUncaughtErrorHandler(&brisko::test::UncaughtErrors::report);
    return RUN_ALL_TESTS();
}
