#include "framework/log/Logger.h"
#include "net/PlayerMessages.h"
#include "platform/core/Diagnostics.h"
#include "platform/io/Encoding.h"
#include "platform/io/WholeFile.h"
#include "sandbox/base/World.h"
#include "tests/scenario/Scenario.h"
#include "tests/scenario/SignIn.h"

#include <QDirIterator>

namespace brisko::test {
namespace {

/// Hears every line of the game's log, the debug console and Qt, whatever its level.
class Password : public Scenario {
protected:
    Password() {
        Logger::monitor = [](Logger::Level, const QString& line) { log << line; };
        setDebugConsole({unowned, [](const QString& line) { log << line; }});
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { log << line; });
    }

    /// Searches the log, and the names and contents of the files of both the client and the sandbox.
    void expectNowhere(const QString& password) {
        std::map<QString, QByteArray> places{{"the log", log.join('\n').toUtf8()}};
        for (const QString& folder : {device.path(), server.dataFolder()}) {
            for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
                 files.hasNext();) {
                const QString file = files.next();
                places[file] = file.toUtf8() + readWholeFile(file).value();
            }
        }
        EXPECT_TRUE(places["the log"].contains("CG_PUBLIC_PLAYER_LOGIN"));
        EXPECT_TRUE(places.contains(device.path() + "/stores/jx_game_account.json"));

        const QByteArray plain = password.toUtf8();
        const QByteArray wide(reinterpret_cast<const char*>(password.utf16()), password.size() * 2);
        for (const QByteArray& form : {plain, wide, encodeURIComponent(password).toUtf8(), plain.toHex(),
                                       plain.toBase64(QByteArray::OmitTrailingEquals)})
            for (const auto& [place, bytes] : places)
                EXPECT_FALSE(bytes.contains(form)) << form.toStdString() << " is in " << place.toStdString();
    }

    static inline QStringList log;
};

TEST_F(Password, IsInNoFileOrLogLineAfterARegistrationASignInAndAPurchase) {
    const QString password = "k&ss#me+hardy";
    launch();
    tap("注册账号", 2 * PAUSE);
    fill("emailTxt", "nelson");
    fill("passwordTxt", password);
    fill("repasswordTxt", password);
    tap("agreenProtocl");
    // The registration's address carries the password, and a failure is what gets logged.
    server.edit([](sandbox::World& world) { world.switches.failingPaths = {"/account/register"}; });
    tap("submitBtn");
    tap(alert::OK);
    server.edit([](sandbox::World& world) { world.switches.failingPaths = {}; });
    tap("submitBtn", 2 * PAUSE);
    ASSERT_TRUE(shows("CreateRoleScene"));

    fromServer([](sandbox::Call& call) { call.send(GC_LOGIN_INVALID); });
    // The registration's sign-in reached no role, so the login screen's spinner is still up and takes every tap.
    waitUntilGone("BusyIndicator");
    signInByHand(3 * PAUSE);
    tap("商城");
    tap("recharge");
    tap("RechargeItemRender#1 > itemBuy", 2000);
    EXPECT_TRUE(reads("充值成功"));

    expectNowhere(password);
    expectNowhere(TestSandbox::password);
}

TEST_F(Password, NorIsThatOfAQuickAccount) {
    launch();
    signInQuickly();
    tap("randomName");
    createRoleByHand();
    expectNowhere(std::get<3>(sent(CG_QUICKER_CREATE).at(0)));
}

} // namespace
} // namespace brisko::test
