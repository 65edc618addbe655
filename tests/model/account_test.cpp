/*
 * Checks what the client remembers of a login between runs, and what is left when saving goes
 * wrong. The name and bind flag go into a record of the cookie store, while the password goes to
 * the keyring, so one save touches two places. Tests save through rememberCookie, blank or alter
 * the model, then load again with initIosCookies or getIosAccountCookies; without that blanking,
 * the values in memory would hide a failed load. Sound switches, the login type, the device token
 * and version comparison are covered as well.
 */
#include "framework/managers/CookieManager.h"
#include "model/config/IOSAccountModelLocator.h"
#include "model/ids/StoreKeyType.h"
#include "platform/core/Diagnostics.h"
#include "platform/io/Keyring.h"
#include "platform/io/StandInKeyring.h"
#include "tests/support/Mishaps.h"
#include "tests/support/TemporaryDevice.h"

#include <QDir>
#include <gmock/gmock.h>

namespace brisko {
namespace {

constexpr auto& accountStore = StoreKeyType::IOS_LOGIN_ACCOUNT;

// A device with no usable keyring: reads find nothing and writes report failure.
class AbsentKeyring : public Keyring {
    std::optional<QString> read(const QString&) override { return std::nullopt; }
    bool write(const QString&, const QString&) override { return false; }
    void remove(const QString&) override {}
};

struct Account : testing::Test {
    void signInRemembering(const QString& name, const QString& password) {
        // Must be set before the save, because rememberCookie leaves the stored account alone when
        // it is off.
        model.rememberNamePass = true;
        model.rememberCookie(name, password, false);
    }

    IOSAccountModelLocator& model = IOSAccountModelLocator::getInstance();
};

TEST_F(Account, IsRestoredWithItsPasswordKeptOutOfTheStore) {
    signInRemembering("ann", "secret");
    EXPECT_EQ(CookieManager::find(accountStore), (QJsonObject{{"username", "ann"}, {"isBindAccount", false}}));

    model.accountName = model.accountPassword = QString();
    // Set to the opposite of the saved value, so the final check shows that the flag really came
    // from the store.
    model.isBindAccount = true;
    model.initIosCookies();
    EXPECT_EQ(model.accountName.get(), "ann");
    EXPECT_EQ(model.accountPassword.get(), "secret");
    EXPECT_FALSE(model.isBindAccount.get());
}

TEST_F(Account, AnOldRecordGivesItsPasswordAndLosesItAtTheNextSave) {
    // The old form of the record carries the password itself and has no bind flag; such an account
    // is loaded as bound.
    CookieManager::sync(accountStore, {{"username", "ann"}, {"passwordValue", "old"}});
    model.getIosAccountCookies();
    EXPECT_EQ(model.accountPassword.get(), "old");
    EXPECT_TRUE(model.isBindAccount.get());

    signInRemembering("ann", "old");
    EXPECT_FALSE(CookieManager::find(accountStore)->contains("passwordValue"));
}

TEST_F(Account, WithoutAKeyringOnlyTheNameAndBindFlagAreSaved) {
    CookieManager::sync(accountStore, {{"username", "bob"}, {"passwordValue", "old"}});
    Keyring::install(std::make_shared<AbsentKeyring>());
    signInRemembering("ann", "secret");

    // The password is not written to the record as a fallback. It lives on in memory for this run,
    // and the next load finds it empty.
    EXPECT_EQ(CookieManager::find(accountStore), (QJsonObject{{"username", "ann"}, {"isBindAccount", false}}));
    EXPECT_EQ(model.accountPassword.get(), "secret");
    model.initIosCookies();
    EXPECT_EQ(model.accountName.get(), "ann");
    EXPECT_EQ(model.accountPassword.get(), "");
}

TEST_F(Account, AKeyringThatRefusesANewPasswordKeepsNoOlderOne) {
    struct Refusing : StandInKeyring {
        using StandInKeyring::StandInKeyring;
        bool write(const QString& key, const QString& secret) override {
            // While refusing, it leaves the earlier secret where it is, so a correct result
            // depends on the caller dealing with the old password.
            return !refuses && StandInKeyring::write(key, secret);
        }
        bool refuses = false;
    };
    const test::TemporaryDevice device;
    const auto keyring = std::make_shared<Refusing>(device.path() + "/keyring");
    Keyring::install(keyring);
    signInRemembering("ann", "old");
    keyring->refuses = true;
    signInRemembering("ann", "new");

    model.initIosCookies();
    EXPECT_EQ(model.accountName.get(), "ann");
    // Empty rather than "old": a stale password must not be offered for the account.
    EXPECT_EQ(model.accountPassword.get(), "");
}

TEST_F(Account, IsTheOldOrTheNewOneWhereverASaveBreaksOff) {
    using test::AtTheLimit;
    setDebugConsole({unowned, [](const QString&) {}});
    // Each outcome is tried with several file size limits, so the save is interrupted at different
    // stages. An interrupted save must give a complete pair, never the new name with the old
    // password or the reverse.
    for (const AtTheLimit outcome : {AtTheLimit::WriteFails, AtTheLimit::ProcessIsKilled}) {
        QStringList found;
        // The password fits from the first size on, the record only into the last ones.
        for (int room = 10; room < 60; room += 10) {
            // Saved without a limit in every round, so each attempt starts from the same complete
            // account.
            signInRemembering("ann", "old");
            const bool survived = test::survives([&] {
                test::limitFileSize(room, outcome);
                signInRemembering("bob", "new");
            });
            model.accountName = model.accountPassword = QString();
            model.getIosAccountCookies();
            found << model.accountName.get() + ':' + model.accountPassword.get();
            // A failed write must leave the client running. Where the process is killed at the
            // limit, it can only have survived if the whole new account fitted.
            EXPECT_EQ(survived, outcome == AtTheLimit::WriteFails || found.back() == "bob:new");
        }
        found.removeDuplicates();
        // Duplicates keep their first position, so this also proves the order: small limits give
        // the old account, larger ones the new. A mixed pair would appear as a third entry.
        EXPECT_EQ(found, (QStringList{"ann:old", "bob:new"}));
    }
}

TEST_F(Account, SigningInAgainOnAFullDiskKeepsIt) {
    signInRemembering("ann", "secret");
    EXPECT_TRUE(test::survives([&] {
        // With no room for even one byte, saving the same account again must not destroy the copy
        // already there.
        test::limitFileSize(0, test::AtTheLimit::WriteFails);
        signInRemembering("ann", "secret");
    }));
    model.accountPassword = QString();
    model.getIosAccountCookies();
    EXPECT_EQ(model.accountPassword.get(), "secret");
}

TEST_F(Account, OnlyATokenSignInForgetsTheSavedAccount) {
    const test::TemporaryDevice device;
    signInRemembering("earlier", "secret");
    signInRemembering("ann", "secret");
    model.rememberNamePass = false;
    // With remembering off, a named login leaves the saved account as it was, even though a token
    // is passed.
    model.rememberCookie("bob", "other", true, "token");
    EXPECT_EQ(CookieManager::find(accountStore)->value("username"), "ann");

    // An empty name and password mark the login by token alone, which clears the record and the
    // keyring, including what the earlier account left there.
    model.rememberCookie({}, {}, true, "token");
    EXPECT_EQ(model.iosLoginToken, "token");
    EXPECT_FALSE(CookieManager::isExsitAlready(accountStore));
    EXPECT_TRUE(QDir(device.path() + "/keyring").isEmpty());
}

TEST_F(Account, SwitchesAreStoredAndTheSoundOnesApplied) {
    std::vector<int> applied;
    model.ctrlSoundPlay = {unowned, [&](int a, int b, int c, int d) { applied = {a, b, c, d}; }};
    model.initIosCookies();
    // The first and third values are the background and effect switches, as the change to the
    // background switch below shows.
    EXPECT_THAT(applied, testing::ElementsAre(0, 100, 0, 100));

    model.bg_sound_close = 1;
    model.auto_login_type = false;
    model.setIosSoundCookies();
    model.setIosLoginTypeCookie();
    EXPECT_EQ(CookieManager::find(StoreKeyType::IOS_GAME_SOUND), (QJsonObject{{"bgsound", "1"}, {"effectsound", "0"}}));

    // Both values are reversed in memory only, so the load has to bring the stored ones back.
    model.bg_sound_close = 0;
    model.auto_login_type = true;
    model.initIosCookies();
    EXPECT_THAT(applied, testing::ElementsAre(1, 100, 0, 100));
    EXPECT_FALSE(model.auto_login_type.get());
}

TEST_F(Account, TheFirstDeviceTokenStays) {
    for (const char* token : {"first", "second"}) {
        model.diviceToken = token;
        model.saveDeviceToken();
    }
    EXPECT_EQ(CookieManager::find(StoreKeyType::IOS_GAME_DEVICE_TOKEN)->value("diviceToken"), "first");
}

TEST_F(Account, VersionsCompareByTheirComponents) {
    // Components compare as numbers: 10 is above 9, although "1.0.10" sorts before "1.0.9" as
    // text. An empty version is older than 0.1.
    const std::pair<const char*, const char*> newerAndOlder[] = {
        {"1.0.1", "1.0.0"}, {"1.0.10", "1.0.9"}, {"10.0.0", "2.0.0"}, {"1.1", "1.0.9"}, {"0.1", ""}};
    for (const auto& [newer, older] : newerAndOlder) {
        EXPECT_TRUE(model.isUpdateWithCurrentClient(newer, older)) << newer;
        EXPECT_TRUE(model.serverAdaptCurrentClient(older, newer)) << newer;
    }
    // A missing component counts as zero, which makes 1.1.0 equal to 1.1 and not newer.
    EXPECT_FALSE(model.isUpdateWithCurrentClient("1.1.0", "1.1"));
}

} // namespace
} // namespace brisko
