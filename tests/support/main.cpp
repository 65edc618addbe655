#include "platform/core/Diagnostics.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "tests/support/BuildFolders.h"
#include "tests/support/TemporaryDevice.h"
#include "tests/support/UncaughtErrors.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

// Fontconfig and Qt's plug-ins keep what they load until the process ends. Qt Network forgets a request that
// was cancelled just before then.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libglib\nleak:libgobject\nleak:libdbus\nleak:libQt6DBus\nleak:libQt6Network\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
// The sanitizer guesses where thread-local blocks lie, and a wrong guess crashes its leak check at exit.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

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
