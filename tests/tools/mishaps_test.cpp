/*
 * Lets saving go wrong in several ways and checks after each that the next start still signs
 * Nelson in. The fixture saves Nelson's account from the test's own process, into the folder that
 * the driven client then uses. Most tests have Drake sign in under the mishap, then lift it and
 * start again; the last one plants leftover files instead.
 */
#include "model/config/IOSAccountModelLocator.h"
#include "platform/io/Folders.h"
#include "platform/io/StandInKeyring.h"
#include "tests/support/Mishaps.h"
#include "tests/tools/DriveProgram.h"

namespace brisko {
namespace {

using test::AtTheLimit;

/// Nelson's account is saved, and Drake signs in while the disk fails. The next start must still know Nelson.
class Mishaps : public DriveProgram {
protected:
    /// Room for a part of any record.
    static constexpr int FEW_BYTES = 30;

    Mishaps() {
        server.addPlayer("nelson", "纳尔逊");
        server.addPlayer("drake", "德雷克");
        // Both are installed before the locator is first used here, so that it saves where the
        // client will look.
        Folders::install(Folders::below(data, test::bundleFolder()));
        Keyring::install(std::make_shared<StandInKeyring>(data + "/keyring"));
        IOSAccountModelLocator& account = IOSAccountModelLocator::getInstance();
        account.setIosAccountCookies("nelson", test::TestSandbox::password, true);
        // Without automatic login the first start stops at LoginScene, where Drake's account can
        // be typed.
        account.auto_login_type = false;
        account.setIosLoginTypeCookie();
    }

    // Stops short of the login button, so that a test can still step in before the tap.
    void fillInDrakesAccount() {
        start();
        waitFor("LoginScene");
        run({"tap nameInput", "type drake", "tap passInput", QString("type ") + test::TestSandbox::password});
    }

    void expectToPlayAs(const QString& role) {
        waitFor("MainLayer");
        EXPECT_FALSE(shown("text", role).isEmpty());
        finish();
    }

    void expectTheNextStartToKnowNelson() {
        // Without this cookie the client signs in by itself again, and so reaches the main layer
        // with no tap.
        IOSAccountModelLocator::getInstance().removeIosLoginTypeCookie();
        // The driver would apply the last modifier to every process it starts; an empty one lifts
        // the mishap.
        driver.setChildProcessModifier({});
        start();
        expectToPlayAs("纳尔逊");
    }

    // Initialised after the base class, which owns `work`, and before the constructor's body,
    // which uses it.
    const QString data = work.filePath("data");
};

TEST_F(Mishaps, AFullDiskStopsNothingAndKeepsWhatWasSaved) {
    // The modifier runs in the child process before the client does, so the test itself can still
    // write files.
    driver.setChildProcessModifier([] { test::limitFileSize(FEW_BYTES, AtTheLimit::WriteFails); });
    fillInDrakesAccount();
    run({"tap loginBtn"});
    expectToPlayAs("德雷克");
    expectTheNextStartToKnowNelson();
}

TEST_F(Mishaps, NorDoesAReadOnlyFolder) {
    test::setWritable(data, false);
    driver.setChildProcessModifier(&test::obeyPermissions);
    fillInDrakesAccount();
    run({"tap loginBtn"});
    expectToPlayAs("德雷克");
    // Has to come before the next start, whose preparation changes the saved login type in this
    // folder.
    test::setWritable(data, true);
    expectTheNextStartToKnowNelson();
}

TEST_F(Mishaps, AClientKilledWhileItWritesStartsAgain) {
    driver.setStandardErrorFile(QProcess::nullDevice());
    fillInDrakesAccount();
    // The limit is set on the running process, so that the start and the typing pass undisturbed
    // and the login meets it.
    test::limitFileSize(FEW_BYTES, AtTheLimit::ProcessIsKilled, driver.processId());
    // Written straight to the program, as a killed one answers no step. The long wait keeps it
    // from ending normally before the kill.
    driver.write("tap loginBtn\nwait 10000\n");
    driver.closeWriteChannel();
    ASSERT_TRUE(driver.waitForFinished(ANSWER_LIMIT_MS));
    EXPECT_EQ(driver.exitStatus(), QProcess::CrashExit);
    expectTheNextStartToKnowNelson();
}

TEST_F(Mishaps, TheNextStartRemovesWhatAKilledSaveLeftBehind) {
    // A save that is killed between naming its new contents and putting them in place leaves them under this name.
    QStringList leftovers;
    for (const QString& folder : {data + "/stores", data + "/keyring"})
        for (const QFileInfo& saved : QDir(folder).entryInfoList(QDir::Files)) {
            leftovers << saved.filePath() + ".HDKUTa";
            ASSERT_TRUE(QFile::copy(saved.filePath(), leftovers.last()));
        }
    // Makes sure that the keyring and the stores both have a leftover, or the checks below would
    // prove little.
    ASSERT_TRUE(leftovers.filter("/keyring/").size() == 1 && leftovers.size() > 1);
    expectTheNextStartToKnowNelson();
    for (const QString& leftover : leftovers)
        EXPECT_FALSE(QFile::exists(leftover)) << leftover.toStdString();
}

} // namespace
} // namespace brisko
