/*
 * Tests the driving program from end to end: signing in and starting again, refusing bad commands,
 * and quitting while a download is still open. The last two use a server that accepts a connection
 * and stays silent, and make sure that it has heard the request before they close the program.
 */
#include "tests/tools/DriveProgram.h"

#include "model/ids/GameFuncType.h"
#include "net/MallMessages.h"
#include "sandbox/base/Call.h"
#include "sandbox/base/World.h"

#include <QImage>

namespace brisko {
namespace {

TEST_F(DriveProgram, SignsInAndFindsTheAccountAgainInItsDataFolder) {
    server.addPlayer("drake", "德雷克");
    start();
    signIn("drake");
    // The space in the file name checks that the path is taken whole.
    run({"drag 500 800 100 800", "shot " + work.filePath("a shot.png")});
    EXPECT_FALSE(shown("text", "德雷克").isEmpty());
    EXPECT_EQ(QImage(work.filePath("a shot.png")).size(), QSize(640, 960));
    finish();

    start();
    // No sign-in this time: the home screen can appear only if the account was kept in the data
    // folder.
    waitFor("MainLayer");
    finish();
}

TEST_F(DriveProgram, RefusesWhatItCannotDoAndGoesOn) {
    start();
    waitFor("LoginScene");
    for (const char* command : {"sail", "wait", "wait soon", "wait nan", "tap", "tap nobody", "drag 1 2 3", "type x",
                                "key any", "shot /nowhere/a.png"})
        EXPECT_EQ(ask(command)["ok"], false) << command;
    // A valid command must still succeed after all the refusals.
    run({"tap 账号登录"});
    finish();
}

TEST_F(DriveProgram, EndsWithoutALeakWhileAServerHoldsItsRequest) {
    const test::CannedServer silent("", "never"); // Takes the connection, and never answers.
    // Rewrites the descriptor before the start, so that the program's first requests go to the
    // silent server.
    useOperatorHost("http://127.0.0.1:" + QString::number(silent.serverPort()));
    start();
    run({"wait 100"});
    EXPECT_TRUE(hears(silent, "GET /ios/kivara/settings.xml HTTP/1.1")) << silent.heard.toStdString();
    finish(); // Its leak check fails the program if the request was not freed.
}

TEST_F(DriveProgram, EndsWithoutALeakWhileAServerHoldsAPicture) {
    const test::CannedServer silent("", "never");
    server.edit([&](sandbox::World& world) {
        // Only resources come from the silent server; sign-in and messages still go to the
        // sandbox, so the shop can open.
        world.switches.resourceUrl = "http://127.0.0.1:" + QString::number(silent.serverPort()) + '/';
        world.routes.clicks[GameFuncType::MALL] = {[](sandbox::Call& call) {
            // "held" names the item's picture, and returns in the path that is expected below.
            call.send(GC_MALL_ITEM_LIST, {share(MallItemInfo{1, "朗姆酒", "", 101, 100, "held", 2, 10, 10})});
        }};
    });
    server.addPlayer("drake", "德雷克");
    start();
    signIn("drake");
    run({"tap 商城", "wait 500", "tap 道具", "wait 500"});
    EXPECT_TRUE(hears(silent, "/item/small/held.png HTTP/1.1")) << silent.heard.toStdString();
    finish();
}

} // namespace
} // namespace brisko
