/*
 * Checks that launch scripts named in the settings cannot lie outside the script folder: such a
 * name brings a warning and no request.
 */
#include "model/config/IOSSettingsModelLocator.h"
#include "platform/io/Xml.h"
#include "platform/time/MainLoop.h"
#include "shell/login/LaunchScripts.h"
#include "tests/support/HeldHttp.h"
#include "tests/support/TemporaryDevice.h"
#include "tests/support/Warnings.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

TEST(LaunchScripts, ANameOutsideTheScriptFolderStartsNoDownload) {
    const test::TemporaryDevice device;
    const test::HeldHttp http;
    const test::Warnings warnings;
    // The comma separates two names that both mean "../x.lua", the second once its "%2E%2e" is
    // decoded, hence the two warnings below.
    IOSSettingsModelLocator::getInstance().parseSettingsXML(Xml::parse(R"(<s>
        <operator resourceUrl="http://operator/"/>
        <applua><version versionID="1.0.1" launchLua="../x.lua,%2E%2e/x.lua"/></applua></s>)"));
    make<LaunchScripts>()->start();
    MainLoop::settle();
    EXPECT_EQ(http.count(), 0u);
    EXPECT_EQ(warnings.lines.filter("leads out of its folder").size(), 2);
    EXPECT_EQ(warnings.lines.size(), 2) << "no download was queued: " << qPrintable(warnings.lines.join('\n'));
}

} // namespace
} // namespace brisko
