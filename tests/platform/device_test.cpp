/*
 * Checks how the client meets its device: settings read from the descriptor with their fallbacks,
 * links handed out for opening, and the events that tell of becoming active, becoming inactive and
 * exiting.
 */
#include "platform/device/Descriptor.h"
#include "platform/device/Lifecycle.h"
#include "platform/device/Links.h"
#include "platform/io/File.h"
#include "platform/io/Xml.h"
#include "tests/support/TemporaryDevice.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

// The foreign namespace does not hide the elements. An empty paymentHost borrows operatorHost
// without its closing slash, and a height of -1 falls back to 960.
TEST(Descriptor, AbsentAndSenselessSettingsTakeTheirDefaults) {
    const Descriptor descriptor = Descriptor::parse(Xml::parse(R"(
        <application xmlns="urn:any">
          <versionNumber>2.1</versionNumber>
          <operatorHost>https://operator.example/</operatorHost>
          <paymentHost/>
          <device kind="android" width="480" height="-1"/>
        </application>)"));
    EXPECT_EQ(descriptor.id, "com.vask.game.brisko");
    EXPECT_EQ(descriptor.versionNumber, "2.1");
    EXPECT_EQ(descriptor.paymentHost, "https://operator.example");
    EXPECT_EQ(descriptor.deviceKind, DeviceKind::Android);
    EXPECT_EQ(descriptor.screenWidth, 480);
    EXPECT_EQ(descriptor.screenHeight, 960);
}

TEST(Descriptor, TheBuildWritesOneIntoTheBundle) {
    const Xml written = Xml::parse(File::inApplication("application.xml").read().value_or(""));
    // The key written into the bundle must equal the one that Descriptor has as its default.
    EXPECT_EQ(written.child("requestKey").text(), Descriptor().requestKey);
}

TEST(Links, OnlyWebMailAndStoreAddressesAreOpened) {
    test::TemporaryDevice device;
    const QStringList allowed{"https://a.example/?x=1", "mailto:help@a.example", "itms-apps://store.example/1"};
    const QStringList refused{"file:///bin/sh", "/bin/sh", "javascript:alert(1)", "smb://a/b", "--help", ""};
    for (const QString& address : allowed + refused)
        EXPECT_EQ(Links::open(address), allowed.contains(address)) << address.toStdString();
    // Opened links are recorded in order, so this also shows that none of the refused ones got
    // through.
    EXPECT_EQ(device.openedLinks, allowed);
}

TEST(Lifecycle, AnnouncesEachChangeOnce) {
    Lifecycle& lifecycle = Lifecycle::getInstance();
    const Object owner;
    std::string heard;
    for (const EventType<> type : {Event::ACTIVATE, Event::DEACTIVATE, Lifecycle::EXITING})
        lifecycle.addEventListener(type, &owner, [&](Event& event) { (heard += event.type()) += ' '; });

    // The lifecycle starts out active, so the first true is silent, as is the second false. exit
    // likewise speaks once.
    for (const bool active : {true, false, false, true})
        lifecycle.setActive(active);
    lifecycle.exit();
    lifecycle.exit();
    EXPECT_EQ(heard, "deactivate activate exiting ");
}

} // namespace
} // namespace brisko
