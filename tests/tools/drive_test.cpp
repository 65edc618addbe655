#include "tests/tools/DriveProgram.h"

#include <QImage>
#include <QTcpServer>

namespace brisko {
namespace {

TEST_F(DriveProgram, SignsInAndFindsTheAccountAgainInItsDataFolder) {
    server.addPlayer("drake", "德雷克");
    start();
    waitFor("LoginScene");
    const QJsonArray bounds = shown("name", "accountViewBtn")["bounds"].toArray();
    run({QString("tap %1 %2").arg(bounds[0].toInt() + 20).arg(bounds[1].toInt() + 20), "wait 100", "tap nameInput",
         "type drake", "tap passInput", QString("type ") + test::TestSandbox::password, "key enter"});
    waitFor("MainLayer");
    run({"drag 500 800 100 800", "shot " + work.filePath("a shot.png")});
    EXPECT_FALSE(shown("text", "德雷克").isEmpty());
    EXPECT_EQ(QImage(work.filePath("a shot.png")).size(), QSize(640, 960));
    finish();

    start();
    waitFor("MainLayer");
    finish();
}

TEST_F(DriveProgram, RefusesWhatItCannotDoAndGoesOn) {
    start();
    waitFor("LoginScene");
    for (const char* command : {"sail", "wait", "wait soon", "wait nan", "tap", "tap nobody", "drag 1 2 3", "type x",
                                "key any", "shot /nowhere/a.png"})
        EXPECT_EQ(ask(command)["ok"], false) << command;
    run({"tap 账号登录"});
    finish();
}

TEST_F(DriveProgram, EndsWithoutALeakWhileAServerHoldsItsRequest) {
    QTcpServer silent; // Takes the connection, and never answers.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    useOperatorHost("http://127.0.0.1:" + QString::number(silent.serverPort()));
    start();
    run({"wait 100"});
    finish(); // Its leak check fails the program if the request was not freed.
}

} // namespace
} // namespace brisko
