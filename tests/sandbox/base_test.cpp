/*
 * Speaks to a sandbox server as a bare client does, by messages and web requests, and checks the
 * answers, the players' state and what a restart keeps. The fixture pairs one server with one
 * client; tests arrange or inspect the server's side through asPlayer() and edit(), then send a
 * request and read its reply. The tests after the fixture's own build a World or a Table directly,
 * with no client at all.
 */
#include "model/ids/CurrencyType.h"
#include "model/ids/GameFuncType.h"
#include "model/ids/RoleProperties.h"
#include "net/CommonMessages.h"
#include "net/GamefuncMessages.h"
#include "net/PlayerMessages.h"
#include "platform/io/WholeFile.h"
#include "platform/io/Xml.h"
#include "sandbox/player.h"
#include "tests/support/BuildFolders.h"
#include "tests/support/sandbox/BareClient.h"
#include "tests/support/sandbox/TestSandbox.h"

#include <QUrl>
#include <gmock/gmock.h>

namespace brisko::sandbox {
namespace {

using test::TestSandbox;
using testing::ElementsAre;

class Sandbox : public testing::Test {
protected:
    void signIn() {
        server.addPlayer("drake", "德雷克");
        client.signIn("drake");
    }

    void login(const QString& name, const QString& password) {
        client.send(CG_PUBLIC_PLAYER_LOGIN, name, password, "", "", "", "", "");
    }

    QByteArray registerAccount(const QString& name, const QString& password) {
        // Both values go into the address as they are, so the caller percent-encodes them. Passing
        // them to arg() together fills all markers in one pass, so a %26 within a password is not
        // taken for a marker.
        return client.get(QString("/account/register?name=%1&password=%2&repeat=%2").arg(name, password)).body;
    }

    // The client is built from the server, so the server has to be declared first; it is then also
    // destroyed last.
    TestSandbox server;
    test::BareClient client{server};
};

TEST_F(Sandbox, RegistersSignsInAndCreatesARole) {
    server.addPlayer("other", "德雷克");
    EXPECT_TRUE(client.get("/account/check?name=drake").body.contains(R"("valid":"Y")"));
    // Decoded, this password is "a&b+c d", the text that the login below sends. An address taken
    // apart before decoding, or a plus turned into a space, would make that login fail.
    EXPECT_TRUE(registerAccount("drake", "a%26b%2Bc%20d").contains(R"("result":"true")"));
    EXPECT_TRUE(client.get("/account/check?name=drake").body.contains(R"("valid":"N")"));
    EXPECT_TRUE(registerAccount("drake", "stolen").contains(R"("result":"false")"));

    // The refused second registration must not have changed the password of the first.
    login("drake", "stolen");
    EXPECT_THAT(client.ids(), ElementsAre(GC_LOGIN_FAILED.id));
    login("drake", "a&b+c d");
    EXPECT_EQ(client.reply(GC_ROLE_LIST), std::tuple(0));
    // The other player's role already has this name, so a message comes back instead of a role
    // list.
    client.send(CG_CREATE_ROLE, "德雷克", "");
    EXPECT_THAT(client.ids(), ElementsAre(GC_CREATE_ROLE_MESSAGE.id));
    client.send(CG_CREATE_ROLE, "郑和", "");
    EXPECT_EQ(client.reply(GC_ROLE_LIST), std::tuple(1));
    // The saved world must not hold the password as plain text.
    EXPECT_FALSE(readWholeFile(server.dataFolder() + "/world.json")->contains("a&b+c d"));
}

TEST_F(Sandbox, AQuickAccountBelongsToItsDeviceUntilItIsBound) {
    client.send(CG_GET_UNUSED_QUICKER, "iphone", "device");
    // The reply proposes a name and password even though no account exists yet; the rest of the
    // test works with these two.
    const auto [exists, name, password] = client.reply(GC_GET_UNUSED_QUICKER_RESULT);
    EXPECT_EQ(exists, 0);
    client.send(CG_QUICKER_CREATE, "iphone", "device", name, password);
    EXPECT_EQ(std::get<2>(client.reply(GC_QUICKER_CREATE_RESULT)), 0) << "not yet registered";
    registerAccount(name, password);
    client.send(CG_QUICKER_CREATE, "iphone", "device", name, password);
    EXPECT_EQ(std::get<2>(client.reply(GC_QUICKER_CREATE_RESULT)), 1);
    // Only the first text differs from the earlier requests. The same device gets the same account
    // back, now marked as existing.
    client.send(CG_GET_UNUSED_QUICKER, "android@@", "device");
    EXPECT_EQ(client.reply(GC_GET_UNUSED_QUICKER_RESULT), std::tuple(1, name, password));

    login(name, password);
    client.send(CG_CREATE_ROLE, "郑和", "");
    // The veteran already has a named role and is refused despite the right password. The fresh
    // account has none, so it can take over the role made with the quick account.
    server.addPlayer("veteran", "老兵");
    server.addPlayer("fresh", "");
    const auto bind = [&](const QString& account, const QString& secret) {
        client.send(CG_QUICKER_BAND, "iphone", "device", account, secret);
        return std::get<0>(client.reply(GC_QUICKER_BAND_RESULT));
    };
    EXPECT_EQ(bind("veteran", TestSandbox::password), 0);
    EXPECT_EQ(bind("fresh", "wrong"), 0);
    EXPECT_EQ(bind("fresh", TestSandbox::password), 1);
    server.asPlayer("fresh", [](Call& call) { EXPECT_EQ(call.role().name, "郑和"); });
    client.send(CG_GET_UNUSED_QUICKER, "iphone", "device");
    // Once bound, the quick account no longer belongs to the device, which is offered another
    // name.
    EXPECT_NE(std::get<1>(client.reply(GC_GET_UNUSED_QUICKER_RESULT)), name);
}

TEST_F(Sandbox, ARequestWithoutItsSessionIsToldSo) {
    client.send(CG_ENTER_SCENE);
    EXPECT_THAT(client.ids(), ElementsAre(GC_LOGIN_INVALID.id));
    signIn();
    // Puts a wrong key in place and keeps the real one for the second half of the test.
    const QString key = std::exchange(client.key, "guessed");
    client.send(CG_ENTER_SCENE);
    EXPECT_THAT(client.ids(), ElementsAre(GC_LOGIN_INVALID.id));

    client.key = key;
    // From here the key is right but the session has ended, so a correct key alone must not be
    // enough.
    server.asPlayer("drake", [](Call& call) { call.endSession(); });
    client.send(CG_ENTER_SCENE);
    EXPECT_THAT(client.ids(), ElementsAre(GC_LOGIN_INVALID.id));
}

// A section made up for the restart test, with one field for each kind of value that saving has to
// bring back: nested containers, an enum, an empty optional, a fixed array, a set, a wide integer
// and a flag.
struct Logbook {
    static constexpr auto section = "logbook";
    enum class Weather { Calm, Storm };
    struct Entry {
        Long ship;
        Weather weather;
        std::optional<QString> note;
        std::array<S16, 2> position;
    };

    // Appends instead of assigning, so that running again on a player who already has a logbook
    // would double the name. The check after two restarts would then fail.
    void start(Call& call) { owner += call.role().name; }

    QString owner;
    std::map<int, std::vector<Entry>> entriesByDay;
    std::set<QString> ports;
    qint64 stamp = 0;
    bool closed = false;
};

TEST_F(Sandbox, SectionsAndSessionsSurviveARestart) {
    signIn();
    server.asPlayer("drake", [](Call& call) {
        auto& book = call.state<Logbook>();
        // Values that a careless round trip would damage: an optional left empty, a negative
        // position, and below them a stamp too large for 32 bits.
        book.entriesByDay[3] = {{Long(0xFFFFFFFF, 1), Logbook::Weather::Storm, {}, {-4, 5}}};
        book.ports = {"泉州"};
        book.stamp = 1'800'000'000'123;
        book.closed = true;
        call.role().gold = 7;
    });
    server.restart();

    // The client does not sign in again, so an answer here also shows that the session outlived
    // the restart.
    client.send(CG_ENTER_SCENE);
    EXPECT_EQ(std::get<0>(client.reply(GC_USER_INFO))->gold, 7);
    server.restart(); // The logbook was not touched in that run, and must not be lost for it.
    server.asPlayer("drake", [](Call& call) {
        const auto& book = call.state<Logbook>();
        const Logbook::Entry& entry = book.entriesByDay.at(3).at(0);
        EXPECT_EQ(book.owner, "德雷克");
        EXPECT_EQ(std::tuple(entry.ship, entry.weather, entry.note.has_value(), int(entry.position[0])),
                  std::tuple(Long(0xFFFFFFFF, 1), Logbook::Weather::Storm, false, -4));
        EXPECT_EQ(std::tuple(book.ports.count("泉州"), book.stamp, book.closed),
                  std::tuple(1u, 1'800'000'000'123, true));
    });
}

TEST_F(Sandbox, ChangedFiguresGoOutBeforeTheNextMessage) {
    signIn();
    // 15 gold pays the price of 10 once and leaves 5, which is the figure sent ahead of the reply.
    // The second request finds 5, so pay() fails and the handler sends nothing of its own.
    server.asPlayer("drake", [](Call& call) { call.role().gold = 15; });
    server.replace(CG_RANDOM_NAME, [](Call& call) {
        if (pay(call, CurrencyType::GOLD, 10))
            call.send(GC_RANDOM_NAME, "bought");
    });
    client.send(CG_RANDOM_NAME);
    EXPECT_THAT(client.ids(), ElementsAre(GC_PROPERTY_CHANGED_NUMBER.id, GC_RANDOM_NAME.id));
    EXPECT_EQ(client.reply(GC_PROPERTY_CHANGED_NUMBER), std::tuple(RoleProperties::GOLD, 5));
    client.send(CG_RANDOM_NAME);
    EXPECT_THAT(client.ids(), ElementsAre(GC_GOLD_NOT_ENOUGTH.id));
}

TEST_F(Sandbox, StaminaReturnsWithTimeAndItsCountdownStaysPositive) {
    signIn();
    // Two points short of the maximum, so the time until full is twice the time until the next
    // point.
    server.asPlayer("drake", [](Call& call) { call.role().vim = call.role().maxVim - 2; });
    client.send(CG_ASYNC_VIM);
    const auto [next, full] = client.reply(GC_ASYNC_VIM);
    EXPECT_EQ(full, 2 * next);

    // Ten times the needed wait passes on the world's fixed clock. The points still stop at the
    // maximum, and both countdowns then show one whole interval instead of zero or less.
    server.edit([wait = 10 * full](World& world) { *world.switches.fixedTime += wait; });
    client.send(CG_ASYNC_VIM);
    EXPECT_EQ(client.reply(GC_PROPERTY_CHANGED_NUMBER), std::tuple(RoleProperties::CURVIM, Role().maxVim));
    EXPECT_EQ(client.reply(GC_ASYNC_VIM), std::tuple(next, next));
}

TEST_F(Sandbox, FeaturesHookEnteringClicksAndCommands) {
    signIn();
    server.edit([](World& world) {
        world.routes.onEnterWorld([](Call& call) { call.send(GC_RANDOM_NAME, "entered"); });
        world.routes.onClick(999, [](Call& call) { call.send(GC_RANDOM_NAME, "clicked"); });
        world.routes.command("Test", "Echo", "What?",
                             [](Call& call, QString text) { call.send(GC_RANDOM_NAME, text); });
    });
    client.send(CG_ENTER_SCENE);
    EXPECT_EQ(client.reply(GC_RANDOM_NAME), std::tuple("entered"));
    client.send(CG_CLICK_FUNC, 999);
    EXPECT_EQ(client.reply(GC_RANDOM_NAME), std::tuple("clicked"));

    client.send(CG_CLICK_FUNC, GameFuncType::GM);
    // The command registered above comes last in the list. Its funcId is not known beforehand, so
    // it is taken from here for the request that runs it.
    const auto echo = std::get<0>(client.reply(GC_GM_FUNC_LIST)).back();
    EXPECT_EQ(echo->ifExpand, 1);
    client.send(CG_GM_FUNC, echo->funcId, "ahoy");
    EXPECT_EQ(client.reply(GC_RANDOM_NAME), std::tuple("ahoy"));
    EXPECT_THAT(server.received(CG_GM_FUNC), ElementsAre(std::tuple(echo->funcId, "ahoy")));
}

TEST_F(Sandbox, BadRequestsGetAnErrorStatus) {
    const std::pair<const char*, const char*> requests[] = {
        {"nothing", ""},
        {"half a header", "0004 3131"},
        {"a frame shorter than its head", "0000 0000 0002 035e"},
        {"a frame longer than the request", "0000 0000 0009 035e"},
        {"an unknown id", "0000 0000 0004 0001"},
        {"a reply's id", "0000 0000 0004 0356"},
        {"a login without its texts", "0000 0000 0006 0353 0000"},
    };
    // fromHex() skips the spaces, which only keep the rows readable. The row's name is printed on
    // failure, since all of them share one expectation.
    for (const auto& [name, bytes] : requests)
        EXPECT_EQ(client.post(Server::gamePath, QByteArray::fromHex(bytes)).status, 400) << name;
}

TEST_F(Sandbox, AReplyNeverOutgrowsASignedLength) {
    server.edit([](World& world) {
        Call call(world);
        // These letters take one byte each, and six more bytes go around them: 32'761 + 6 =
        // 32'767, the most that a signed 16-bit length can hold. One letter more must throw, and
        // the refused message must leave nothing behind in the reply, as the size checked
        // afterwards shows.
        call.send(GC_RANDOM_NAME, QString(32'761, u'x'));
        EXPECT_THROW(call.send(GC_RANDOM_NAME, QString(32'762, u'x')), std::length_error);
        EXPECT_EQ(call.finish().size(), 32'767);
    });
}

TEST_F(Sandbox, SwitchesShowInTheOperatorsFiles) {
    server.edit([](World& world) {
        // Holds characters that XML reserves, so the notice survives only if it is escaped when
        // the settings are written.
        world.switches.closedNotice = "<closed> & \"quiet\"";
        world.switches.versionsInReview = "1.0.1";
        // Only this path is made to fail; the iOS settings requested below must still be answered.
        world.switches.failingPaths = {"/android/kivara/settings.xml"};
        world.routes.setting("<extra url='{host}/x'/>");
    });
    const Xml settings = Xml::parse(client.get("/ios/kivara/settings.xml").body);
    EXPECT_EQ(settings.child("serverclose").attribute("text"), "<closed> & \"quiet\"");
    EXPECT_EQ(settings.child("currentCheckState").attribute("isCheck"), "true");
    EXPECT_EQ(settings.child("server").attribute("url"), server.gameUrl());
    EXPECT_EQ(settings.child("extra").attribute("url"), server.host() + "/x");
    EXPECT_TRUE(Xml::parse(client.get("/ios/kivara/platformCheck.xml").body));
    EXPECT_EQ(client.get("/android/kivara/settings.xml").status, 503);
}

TEST_F(Sandbox, ASecondServerCannotShareThePort) {
    // The port is read from the running server's own address, so it is certain to be taken.
    EXPECT_THROW(Server({QUrl(server.host()).port(), server.dataFolder()}), std::runtime_error);
}

TEST(SandboxFiles, OnlyTheWebRootIsServed) {
    const QTemporaryDir files;
    // writeWholeFile() gives a result that is false on success, hence ASSERT_FALSE.
    ASSERT_FALSE(writeWholeFile(files.filePath("www/pages/a.html"), "page"));
    // Lies beside www, not in it, so a path that climbs out of the web root would find a real
    // file. A folder and a missing file get the same 404.
    ASSERT_FALSE(writeWholeFile(files.filePath("secret"), "secret"));
    const World world(files.filePath("data"), files.path());
    EXPECT_EQ(world.staticFile("/pages/a.html").body, "page");
    for (const char* path : {"/../secret", "/pages/../../secret", "/pages", "/missing"})
        EXPECT_EQ(world.staticFile(path).status, 404) << path;
}

TEST(SandboxFiles, DamagedStateIsNotOverwritten) {
    const QTemporaryDir data;
    // JSON that breaks off after a key. Loading must throw, because starting with an empty world
    // would let the next save replace what is left of the file.
    ASSERT_FALSE(writeWholeFile(data.filePath("world.json"), "{\"accounts\":"));
    EXPECT_THROW(World(data.path(), test::sandboxFilesFolder()), std::runtime_error);
}

TEST(SandboxTable, ReadsCellsByColumnAndRefusesMistakes) {
    // The text mixes a comment, a header, a CRLF line end, an empty line and a last row without
    // its guns cell, which reads as 0. An unknown id raises BadRequest; a misspelt column or a
    // name read as a number raises a std::runtime_error.
    const Table table = Table::parse("# ships\nid\tname\tguns\r\n\n7\t快船\t1,2\n8\t商船\n");
    EXPECT_EQ(table.row(7).text("name"), "快船");
    EXPECT_THAT(table.row(7).numbers("guns"), ElementsAre(1, 2));
    EXPECT_EQ(table.row(8).number("guns"), 0);
    EXPECT_THROW(table.row(9), BadRequest);
    EXPECT_THROW(table.row(7).text("nmae"), std::runtime_error);
    EXPECT_THROW(table.row(7).number("name"), std::runtime_error);
}

} // namespace
} // namespace brisko::sandbox
