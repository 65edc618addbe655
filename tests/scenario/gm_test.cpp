/*
 * Runs game-master commands from their tree in the client and checks what is sent and what the
 * player sees afterwards. The first test goes through the sandbox's real commands, clearing up
 * after each one so that the next can be picked. The others use openWith to show a made-up list
 * whose commands have no effect on the server, which leaves only the tree, the prompt and the
 * journal to check.
 */
#include "framework/ui/controls/TextInput.h"
#include "model/records/FuncRecords.h"
#include "net/GamefuncMessages.h"
#include "tests/scenario/Battles.h"
#include "tests/scenario/GameMaster.h"
#include "tests/scenario/Scenario.h"
#include "tests/scenario/SignIn.h"

namespace brisko::test {
namespace {

using Runs = std::vector<std::tuple<int, QString>>;

class GameMaster : public Scenario {
protected:
    void openWith(const std::vector<GmFuncInfoData>& commands) {
        enterWorld();
        tap("管理");
        list(commands);
    }

    void list(const std::vector<GmFuncInfoData>& commands) {
        fromServer([commands](sandbox::Call& call) {
            List<GmFuncInfoData> records;
            for (const GmFuncInfoData& command : commands)
                records.push_back(share(command));
            call.send(GC_GM_FUNC_LIST, records);
        });
        wait();
        // The made-up ids must not reach the sandbox's own commands, so runs are recorded but not
        // carried out.
        server.replace(CG_GM_FUNC, [](sandbox::Call&) {});
    }

    /// Finds the command in the tree by taps, and runs it.
    static void run(const sandbox::Routes::Command& command) {
        pickCommand(command.group, command.label);
        if (!command.prompt.isEmpty()) {
            fill("input", "1004");
            tap("sure");
        }
    }

    /// Closes whatever has popped up, and says what the last of it was.
    static QString closePopUps() {
        // Pop-ups are closed in this order, and if several are open the last one closed gives the
        // name.
        static const std::pair<const char*, const char*> popUps[] = {{"level-up", "playerLevelUp > close"},
                                                                     {"card", "maskCardInfo > 确定"},
                                                                     {"offer", "itemUseAlert > bt_Close"},
                                                                     {"prizes", "loginreward > close"},
                                                                     {"page", "closeBrowser"},
                                                                     {"shortage", alert::CANCEL},
                                                                     {"kick", alert::OK}};
        QString closed;
        for (const auto& [name, button] : popUps)
            if (shows(button)) {
                closed = name;
                tap(button);
            }
        return closed;
    }

    /// Does what a player would with whatever a command has brought on, and says what that was.
    static QString dealWithOutcome() {
        // Pop-ups go first, since they may cover what lies below. Closing a kick can lead to the
        // login scene, so signing in comes after that, and the last step reopens the command tree
        // that the next run needs.
        QString outcome = closePopUps();
        if (shows("BattleScene")) {
            outcome = "battle";
            finishBattle();
            // What the battle paid may have brought a new level.
            closePopUps();
        }
        if (shows("LoginScene"))
            signInByHand(4 * PAUSE);
        if (!shows("GmLayer")) {
            goHome();
            tap("管理", 2 * PAUSE);
        }
        return outcome;
    }
};

TEST_F(GameMaster, EveryCommandOfTheSandboxRunsAndLeavesThePlayerFreeToGoOn) {
    std::vector<sandbox::Routes::Command> commands;
    server.edit([&](sandbox::World& world) { commands = world.routes.commands; });
    // Last, because it holds the player to its end.
    const auto tutorial = std::ranges::find(commands, "重看新手引导", &sandbox::Routes::Command::label);
    enterWorld();
    tap("管理", 2 * PAUSE);
    shot("gm");

    std::map<QString, int> outcomes;
    for (auto command = commands.begin(); command != commands.end(); ++command) {
        if (command == tutorial)
            continue;
        SCOPED_TRACE(command->label.toStdString());
        server.clearJournal();
        run(*command);
        // Ids follow the order of the commands, starting at 1. The journal was cleared just
        // before, so the check also proves that the command was sent exactly once.
        const int id = int(command - commands.begin()) + 1;
        ASSERT_EQ(sent(CG_GM_FUNC), (Runs{{id, command->prompt.isEmpty() ? "" : "1004"}}));
        shot(QString("gm-%1").arg(id, 2, 10, QChar('0')));
        ++outcomes[dealWithOutcome()];
    }
    run(*tutorial);
    EXPECT_TRUE(reads("再听我讲一遍"));
    // These are minimums, so new commands do not break the test, but commands that quietly stop
    // having an effect do. An outcome that never occurred counts as 0.
    for (const auto& [outcome, least] :
         std::map<QString, int>{{"level-up", 1}, {"shortage", 2}, {"offer", 3}, {"battle", 7}, {"kick", 2}})
        EXPECT_GE(outcomes[outcome], least) << outcome.toStdString();
}

TEST_F(GameMaster, KindsMakeGroupsInTheirOrderAndARepeatedIdMakesOneEntry) {
    // Ids 1 and 3 share a kind and come twice each, yet make two entries: id 1 with its first
    // label and id 3 with its last. Tags stay literal text. The second group is still folded, so
    // its entry is not read.
    openWith({{1, "<b>X", "a"}, {2, "Y", "b"}, {3, "<b>X", "stale"}, {1, "<b>X", "twin"}, {3, "<b>X", "<i>c"}});
    ASSERT_EQ(count("GmMapGroup"), 2);
    EXPECT_EQ(count("GmMapItem"), 0);
    tap("GmMapGroup#0 > groupLabel");
    EXPECT_EQ(textOf("gmMap").simplified(), "<b>X a <i>c Y");
    // An open group measures 30 plus 45 for each entry, here 120; a folded one measures 45.
    EXPECT_EQ(find("GmMapGroup#0").height(), 30 + 2 * 45);
    tap("GmMapGroup#0 > groupLabel");
    EXPECT_EQ(find("GmMapGroup#0").height(), 45);

    list({});
    EXPECT_EQ(count("GmMapGroup"), 0);
}

TEST_F(GameMaster, OnlyTheCommandPickedLastIsConfirmedAndOnlyOnce) {
    openWith({{1, "X", "first", 1, "one?"}, {2, "X", "second", 1, "two?"}, {3, "X", "at once", 2, "never shown"}});
    tap("groupLabel");
    tap("first");
    fill("input", "dropped");
    tap("second");
    EXPECT_EQ(textOf("intro"), "two?");
    tap("sure");
    tap("sure");
    // The text typed for the first command is gone once the second is picked, and the second tap
    // on the button sends nothing.
    EXPECT_EQ(sent(CG_GM_FUNC), (Runs{{2, ""}}));

    tap("first");
    // A command with 2 in its fourth field runs without asking, and it also closes the prompt left
    // open by the first.
    tap("at once");
    EXPECT_FALSE(shows("sure"));
    EXPECT_EQ(sent(CG_GM_FUNC), (Runs{{2, ""}, {3, ""}}));
}

TEST_F(GameMaster, ATextTooLongForAMessageStaysAndCanBeMended) {
    openWith({{1, "X", "say", 1, "what?"}});
    tap("groupLabel");
    tap("say");
    // At one byte each, 70,000 characters exceed a 16-bit length of 65,535. Unlike a successful
    // run, the refusal keeps the prompt open, so the mended text still goes to the same command.
    find<TextInput>("input").setText(QString(70'000, 'x'));
    tap("sure");
    EXPECT_TRUE(sent(CG_GM_FUNC).empty());
    EXPECT_EQ(find<TextInput>("input").text().size(), 70'000);
    fill("input", "ahoy");
    tap("sure");
    EXPECT_EQ(sent(CG_GM_FUNC), (Runs{{1, "ahoy"}}));
}

} // namespace
} // namespace brisko::test
