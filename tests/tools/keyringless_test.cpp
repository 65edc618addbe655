/*
 * Drives the client as a program of its own against the sandbox server while no password can be
 * stored, and checks what a restart still knows. The first run starts a quick account, binds it to
 * a named one and ends. The second run uses the same data folder: it must offer the name, send
 * nothing by itself, and sign in once the password is typed. After each run the files in the work
 * folder are searched for the passwords.
 */
#include "net/PlayerMessages.h"
#include "sandbox/base/Call.h"
#include "tests/scenario/AlertButtons.h"
#include "tests/tools/DriveProgram.h"

#include <QDirIterator>

namespace brisko {
namespace {

constexpr auto NAMED_ACCOUNT = "spare";

/// A device whose keyring takes no secret: a file lies where the keyring's folder would be.
class WithoutAKeyring : public DriveProgram {
protected:
    WithoutAKeyring() {
        EXPECT_FALSE(writeWholeFile(work.filePath("data/keyring"), "not a folder"));
        server.addPlayer(NAMED_ACCOUNT, "");
        // The new role is spared the first card and the tutorial.
        const auto createRole = [](sandbox::Call& call, QString name, auto...) {
            // The name typed in the scene goes into the role, where the second run looks for it.
            call.role().name = name;
            call.send(GC_ROLE_LIST, 1);
        };
        // One handler serves both requests, because its trailing parameter pack accepts whatever
        // fields follow the name.
        server.replace(CG_CREATE_ROLE, createRole);
        server.replace(CG_CREATE_ROLE_SPREAD, createRole);
    }

    /// A spinner takes every tap while it is up.
    void waitForTaps() {
        // Asks once a second and gives up without failing the test, so a spinner that stays shows
        // up in the steps that follow.
        for (int second = 0; second < LONGEST_WAIT_SECONDS && !shown("class", "BusyIndicator").isEmpty(); ++second)
            run({"wait 1000"});
    }

    // Does nothing unless BRISKO_SHOTS names a folder, so no check may depend on a picture.
    void shot(const QString& name) {
        if (const QString folder = qEnvironmentVariable("BRISKO_SHOTS"); !folder.isEmpty())
            run({"shot " + folder + '/' + name + ".png"});
    }

    bool offersTheNamedAccount() { return !nodeWith(shown("name", "nameInput"), "text", NAMED_ACCOUNT).isEmpty(); }

    /// Searches what the program wrote, its log included, for each password as typed and in the forms that files
    /// commonly hold.
    void expectInNoFile(const QStringList& passwords) {
        const auto written = QDir::Files | QDir::Hidden | QDir::NoSymLinks; // The bundle's links lead to the build.
        for (QDirIterator files(work.path(), written, QDirIterator::Subdirectories); files.hasNext();) {
            // The password "ab", for one, would be sought as ab, as 6162 and as YWI=.
            const QByteArray bytes = readWholeFile(files.next()).value_or("");
            for (const QString& password : passwords)
                for (const QByteArray& form :
                     {password.toUtf8(), password.toUtf8().toHex(), password.toUtf8().toBase64()})
                    EXPECT_FALSE(bytes.contains(form))
                        << password.toStdString() << " is in " << files.filePath().toStdString();
        }
    }
};

TEST_F(WithoutAKeyring, ABoundAccountIsOfferedByNameAfterARestart) {
    start();
    waitFor("LoginScene");
    run({"tap quickLoginBtn"});
    waitFor("CreateRoleScene");
    waitForTaps();
    run({"tap nameInput", "type 快枪手", "tap sureBtn"});
    waitFor("MainLayer");
    waitForTaps();
    run({"tap signFunc > 绑定", "tap quickBand > nameInput", QString("type ") + NAMED_ACCOUNT,
         "tap quickBand > passInput", QString("type ") + test::TestSandbox::password, "tap bindBtn", "wait 500"});
    shot("keyringless-bound");
    run({QString("tap ") + test::alert::OK});
    waitFor("LoginScene");
    run({"wait 1000"});
    shot("keyringless-after-binding");
    // The program ends first, so that the search covers all that it wrote up to its exit.
    finish();
    EXPECT_TRUE(readWholeFile(work.filePath("data/stores/jx_game_account.json")).value_or("").contains(NAMED_ACCOUNT));
    // The password that the client sent for its quick account. It has to be taken before
    // clearJournal() forgets the message.
    const QString quickPassword = std::get<3>(server.received(CG_QUICKER_CREATE).at(0));
    expectInNoFile({test::TestSandbox::password, quickPassword});

    // From here on the journal holds the second run's messages alone, which the checks for silence
    // below rely on.
    server.clearJournal();
    start();
    waitFor("LoginScene");
    run({"wait 1000"});
    shot("keyringless-restarted");
    EXPECT_TRUE(offersTheNamedAccount());
    EXPECT_TRUE(server.received(CG_PUBLIC_PLAYER_LOGIN).empty());

    // With a bound account on record, the quick start has to lead to the filled-in login form and
    // not create another account, hence the empty journal.
    run({"tap returnPlayBtn", "wait 500", "tap quickLoginBtn", "wait 500"});
    shot("keyringless-quick-start");
    EXPECT_FALSE(shown("name", "loginBtn").isEmpty());
    EXPECT_TRUE(offersTheNamedAccount());
    EXPECT_TRUE(server.journal().messages.empty());

    // The name is not typed, since it already stands in its input.
    run({"tap passInput", QString("type ") + test::TestSandbox::password, "tap loginBtn"});
    waitFor("MainLayer");
    // The role got this name under the quick account, so seeing it after signing in as "spare"
    // shows that the binding carried it over.
    EXPECT_FALSE(shown("text", "快枪手").isEmpty());
    finish();
    expectInNoFile({test::TestSandbox::password, quickPassword});
}

} // namespace
} // namespace brisko
