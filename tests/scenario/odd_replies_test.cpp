/*
 * Decodes a reply of senseless values for nearly every message the client listens to, then visits
 * every view and expects no error. The views are fetched before the replies come in, so that each
 * can react to them. Each filling of numbers, texts and list lengths runs as a test of its own.
 */
#include "handler/Receivers.h"
#include "net/MessageType.h"
#include "platform/core/Diagnostics.h"
#include "platform/io/ByteArray.h"
#include "shell/GameSceneManager.h"
#include "shell/ViewManager.h"
#include "tests/scenario/Scenario.h"
#include "tests/support/SampleReplies.h"

#include <limits>
#include <set>

namespace brisko::test {
namespace {

const std::set<int> ENDING_THE_SESSION{
    MessageType::GC_USER_UNIQUEKEY,        MessageType::GC_ROLE_LIST,
    MessageType::GC_LOGIN_INVALID,         MessageType::GC_GET_UNUSED_QUICKER_RESULT,
    MessageType::GC_QUICKER_CREATE_RESULT,
};

/// Replies that are well formed but make no sense reach every screen, since a screen listens whether shown or not.
class OddReplies : public Scenario, public testing::WithParamInterface<Filling> {
protected:
    static void receiveEveryReply() {
        // The bodies are looked up by message id with at(), so an observed message that has no
        // sample fails the test.
        const auto bodies = sampleReplies(GetParam());
        for (const auto& receiver : makeReceivers()) {
            for (const auto& [id, decode] : receiver->getObservers()) {
                ByteArray body(bodies.at(id));
                if (!ENDING_THE_SESSION.contains(id)) {
                    EXPECT_NO_THROW(decode(body)) << MessageType::nameOf(id);
                }
            }
            // Lets time pass, so that work put off by the replies runs before the next receiver's
            // turn.
            wait(100);
        }
    }
};

TEST_P(OddReplies, BreakNoScreen) {
    enterWorld();
    expectWarning(""); // Pictures go missing, and the server refuses the ids that come back to it.
    // Errors raised in a later frame escape EXPECT_NO_THROW, so this handler turns them into
    // failures.
    addUncaughtErrorHandler([](const QString& error) { ADD_FAILURE() << error.toStdString(); });
    ViewManager& views = ViewManager::getInstance();
    for (const int view : views.viewTypes())
        views.getView(view, true);

    receiveEveryReply();
    // The replies may have led elsewhere, so the scene is set again before the views are visited.
    GameSceneManager::setCurrentScence(GameSceneType::GAMEWORLD_SCENE);
    for (const int view : views.viewTypes()) {
        views.setCurrentView(view);
        wait();
    }
}

INSTANTIATE_TEST_SUITE_P(, OddReplies,
                         testing::Values(Filling{0, "", 0}, Filling{1, "<b>&{0}../", 9},
                                         Filling{std::numeric_limits<int>::min(), "{}", 2},
                                         Filling{std::numeric_limits<int>::max(), "[]", 5}));

} // namespace
} // namespace brisko::test
