/*
 * Checks what the client reports through the native extension, and where the device's identity
 * comes from. Operator settings are given as XML attributes, and a fake extension notes the calls
 * and supplies the answers. On a desktop the identity is read from a file or falls back to test
 * values.
 */
#include "model/config/IOSSettingsModelLocator.h"
#include "platform/io/Xml.h"
#include "shell/login/DeviceIdentity.h"
#include "shell/login/SdkReport.h"
#include "tests/support/FakeExtension.h"
#include "tests/support/TemporaryDevice.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

void setOperator(const QByteArray& attributes) {
    IOSSettingsModelLocator::getInstance().parseSettingsXML(Xml::parse("<s><operator " + attributes + "/></s>"));
}

TEST(SdkReport, PingsTheAdNetworkOnlyWithFiveParameters) {
    const test::TemporaryDevice phone(DeviceKind::Ios);
    const auto tracker = make<test::FakeExtension>();
    for (const char* attribute : {"", "adwordsParams='a,b,1,true'", "adwordsParams='id,label,12.7,TRUE,true'"}) {
        setOperator(attribute);
        SdkReport::adConversion();
    }
    // The fraction of 12.7 is cut off, and "TRUE" in capitals counts as false. The rounds with no
    // parameters and with four send nothing.
    EXPECT_EQ(tracker->calls["pingWithConversionId"], (QList<QVariantList>{{"id", "label", "12", false, true}}));
}

TEST(SdkReport, ReportsStartsAndLoginsOnlyWhenSampled) {
    const test::TemporaryDevice phone(DeviceKind::Android);
    const auto sdk = make<test::FakeExtension>();
    // A missing attribute and '0' both leave reporting off, so only the third round counts below.
    for (const char* attribute : {"", "platformAneReport='0'", "platformAneReport='1' gameId='7'"}) {
        setOperator(attribute);
        SdkReport::start();
        SdkReport::login("passport", "role");
    }
    EXPECT_EQ(sdk->calls["ZabrinoKIVARA_reportActivateEvent"].size(), 1);
    ASSERT_EQ(sdk->calls["ZabrinoKIVARA_reportLoginEvent"].size(), 1);
    const QVariantList pairs = sdk->calls["ZabrinoKIVARA_reportLoginEvent"][0].at(0).toList();
    EXPECT_TRUE(pairs.contains(QStringList{"uid", "passport"}));
    EXPECT_TRUE(pairs.contains(QStringList{"platformid", "7"}));
}

// Inherits the identity class to reach its members. They are static, so a field that one read
// leaves alone keeps its earlier value.
struct Identity : testing::Test, DeviceIdentity {
    static QString read(Purpose purpose) {
        readIdentity(purpose);
        return deviceID.get() + ' ' + deviceType + ' ' + deviceVersion;
    }
};

TEST_F(Identity, OnADesktopComesFromAFileOfThreeLinesOrFromTheTestValues) {
    const test::TemporaryDevice desktop;
    // Two lines are too few, so the test values are used.
    desktop.addToBundle("udid.txt", "one\ntwo\n");
    EXPECT_EQ(read(Purpose::AccountLogin), "QA11111111111 iphone 1.0.1");
    desktop.addToBundle("udid.txt", "id\r\ntype\r\n9\r\n");
    EXPECT_EQ(read(Purpose::AccountLogin), "id type 9");
    // The type goes back to the test value, but the version is still the 9 read from the file.
    EXPECT_EQ(read(Purpose::QuickAccountChange), "1222|333344|222234 iphone 9");
    EXPECT_EQ(read(Purpose::QuickLogin), "1222|333344|222234 android@@ ");
}

TEST_F(Identity, OnAPhoneComesFromTheSdkWhateverTheFileSays) {
    const test::TemporaryDevice phone(DeviceKind::Ios);
    phone.addToBundle("udid.txt", "id\ntype\n9");
    const auto sdk = make<test::FakeExtension>();
    sdk->answers = {{"ZabrinoKIVARA_getUUID1", "uuid"}, {"ZabrinoKIVARA_getMAC", "mac"}};
    // What the fake has no answer for turns into "null".
    EXPECT_EQ(read(Purpose::AccountLogin), "uuid|mac|null null null");
}

} // namespace
} // namespace brisko
