#include "platform/device/Lifecycle.h"
#include "platform/time/MainLoop.h"
#include "services/extensions/AdwordsExtension.h"
#include "services/extensions/NativeExtension.h"
#include "services/zabrino/KivaraZabrinoDeviceInfo.h"
#include "services/zabrino/KivaraZabrinoHttpService.h"
#include "tests/support/FakeExtension.h"
#include "tests/support/TemporaryDevice.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

using Calls = QList<QVariantList>;

TEST(NativeExtension, KeepsOneEntryForEachIdAndTypeUntilItIsDisposed) {
    const Ref<NativeExtension> entry = NativeExtension::registerExtension("compass", QString());
    EXPECT_EQ(NativeExtension::registerExtension("compass", ""), entry);
    EXPECT_NE(NativeExtension::registerExtension("compass", "spare"), entry);

    NativeExtension::dispose("compass");
    NativeExtension::dispose("never registered");
    EXPECT_NE(NativeExtension::registerExtension("compass"), entry);
}

TEST(NativeExtension, LooksForAMissingExtensionAtEveryCallAndRoutesItsStatuses) {
    const auto native = make<test::FakeExtension>();
    native->answers["heading"] = 270;
    QStringList heard;
    const Ref<NativeExtension> entry = NativeExtension::registerExtension("compass");
    entry->addEventListener(NativeExtension::INIT_FAILED, native.get(), [&] { heard << "failed"; });
    entry->addEventListener(NativeExtension::INIT_SUCCESS, native.get(), [&] { heard << "opened"; });
    entry->addEventListener(StatusEvent::STATUS, native.get(),
                            [&](StatusEvent& e) { heard << e.code + ' ' + e.level; });
    entry->addCallBack("drift", {native.get(), [&](const QString& level) { heard << "callback " + level; }});

    native->available = false;
    EXPECT_FALSE(entry->call("heading").isValid());
    native->available = true;
    EXPECT_EQ(NativeExtension::call("compass", "heading", {}), 270);
    native->report("drift", "3");
    native->report("storm", "9");
    entry->dispose();
    native->report("storm", "10");

    EXPECT_EQ(heard, QStringList({"failed", "opened", "callback 3", "storm 9"}));
}

TEST(Adwords, PingsOnIosOnly) {
    const auto native = make<test::FakeExtension>();
    for (const DeviceKind kind : {DeviceKind::Desktop, DeviceKind::Android, DeviceKind::Ios}) {
        const test::TemporaryDevice device(kind);
        AdwordsExtension::pingWithConversionId("id", "label", 12, true);
    }
    ASSERT_EQ(native->calls["pingWithConversionId"], (Calls{{"id", "label", "12", true, false}}));
    EXPECT_EQ(native->calls["pingWithConversionId"][0][2].typeId(), QMetaType::QString);
}

class OperatorSdk : public testing::Test, public Object {
protected:
    /// Listens, so call it once the device is set up.
    KivaraZabrinoHttpService& service() {
        auto& reports = KivaraZabrinoHttpService::instance();
        reports.addEventListener(KivaraZabrinoHttpEvent::KIVARAZABRINO_EVENT_HTTP_REQUEST_FINISHED, this,
                                 &OperatorSdk::note);
        return reports;
    }
    void note(const KivaraZabrinoHttpEvent& result) {
        results << QString("%1 %2 %3 %4")
                       .arg(result.getRequestType())
                       .arg(result.getEventStatus(), result.getResponseString(), result.getOriginalURL())
                       .trimmed();
    }
    void leaveAndReturn() {
        Lifecycle::getInstance().setActive(false);
        Lifecycle::getInstance().setActive(true);
        MainLoop::settle();
    }

    QStringList results;
};

TEST_F(OperatorSdk, IsAskedForAnIdentityUntilItAnswers) {
    EXPECT_EQ(KivaraZabrinoDeviceInfo::getMAC(), "null");

    const auto native = make<test::FakeExtension>();
    native->answers = {{"ZabrinoKIVARA_getAppType", "android"}, {"ZabrinoKIVARA_getIMEI", ""}};
    EXPECT_EQ(KivaraZabrinoDeviceInfo::getMAC(), "null");
    native->answers["ZabrinoKIVARA_getMAC"] = "0a:0b";
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(KivaraZabrinoDeviceInfo::getMAC(), "0a:0b");
        EXPECT_EQ(KivaraZabrinoDeviceInfo::getIMEI(), "null");
        KivaraZabrinoDeviceInfo::getConnectType();
    }
    for (const auto& [operation, count] : {std::pair{"INIT", 1}, {"getMAC", 2}, {"getIMEI", 1}, {"getConnectType", 3}})
        EXPECT_EQ(native->calls[QString("ZabrinoKIVARA_") + operation].size(), count) << operation;
}

TEST_F(OperatorSdk, GetsReportsWithoutNullValuesAndItsWellFormedAnswersAreRaised) {
    const auto native = make<test::FakeExtension>();
    service().reportLoginEvent("7", QString(), "", "p");
    const QVariant payload =
        QVariantList{QStringList{"uid", "7"}, QStringList{"gameid", ""}, QStringList{"platformid", "p"}};
    EXPECT_EQ(native->calls["ZabrinoKIVARA_reportLoginEvent"], Calls{QVariantList() << payload});

    for (const char* level : {"2#fine#url", "x#odd#", "2#two", "2#four#a#b"})
        native->report("ZABRINO_REPORT_SUCCESS_KIVARA", level);
    native->report("ZABRINO_REPORT_FAILURE_KIVARA", "-1#down#url");
    native->report("OTHER", "2#fine#url");
    EXPECT_EQ(results,
              QStringList({"2 request_succeed fine url", "0 request_succeed odd", "-1 request_failed down url"}));
}

TEST_F(OperatorSdk, FollowsTheFocusOnAndroid) {
    const test::TemporaryDevice device(DeviceKind::Android);
    service().reportActivateEvent("game", "f", "domain", "app", "1");
    EXPECT_EQ(results, QStringList{}) << "answers come between frames";
    leaveAndReturn();
    EXPECT_EQ(results, QStringList({"1 request_succeed ok", "3 request_succeed ok", "1 request_succeed ok"}));
}

TEST_F(OperatorSdk, IgnoresTheFocusOnIos) {
    const test::TemporaryDevice device(DeviceKind::Ios);
    service().reportActivateEvent("game", "f", "domain", "app", "1");
    leaveAndReturn();
    EXPECT_EQ(results, QStringList{"1 request_succeed ok"});
}

TEST(SimulatedPhone, KeepsItsIdentityAcrossStartsAndSharesItWithNoOther) {
    const auto identityAtStart = [] {
        return ExtensionContext::create("com.kivara.zabrino")->call("ZabrinoKIVARA_getUUID1").toString();
    };
    const test::TemporaryDevice phone(DeviceKind::Ios);
    const QString identity = identityAtStart();
    EXPECT_EQ(identityAtStart(), identity);

    const test::TemporaryDevice otherPhone(DeviceKind::Ios);
    EXPECT_NE(identityAtStart(), identity);
}

} // namespace
} // namespace brisko
