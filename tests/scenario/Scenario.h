#pragma once

#include "platform/device/Descriptor.h"
#include "tests/scenario/AlertButtons.h"
#include "tests/support/TemporaryDevice.h"
#include "tests/support/Warnings.h"
#include "tests/support/sandbox/TestSandbox.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Finder.h"

#include <QSize>
#include <gtest/gtest.h>

namespace brisko::test {

/// The real client, without a window and on the manual clock, against a sandbox in the same process. A scenario fails
/// on an uncaught error and on any warning that it did not expect, such as a missing picture or text.
///
/// Queries are those of tools/drive/Finder.h. A step that cannot be taken ends the test.
class Scenario : public testing::Test {
protected:
    static constexpr auto ACCOUNT = "drake";
    static constexpr auto ROLE = "德雷克";
    /// Long enough for a screen to be switched to and laid out.
    static constexpr Milliseconds PAUSE = 500;
    /// The game time that waitFor() allows, unless it is told another.
    static constexpr Milliseconds LONGEST_WAIT = 30'000;

    /// Set before launch().
    DeviceKind deviceKind = DeviceKind::Ios;
    QSize screenSize{640, 960};

    Scenario();
    void TearDown() override;

    /// Starts the client and lets it load.
    void launch();
    /// Launches as a returning player, `ACCOUNT`, who arrives at the home screen with nothing over it.
    void enterWorld();
    /// Changes or reads that player's state on the server. The client hears nothing of it.
    void asPlayer(const std::function<void(sandbox::Call&)>& action) { server.asPlayer(ACCOUNT, action); }
    /// Runs `action` on the server, and delivers what it sends as the reply to a request.
    void fromServer(const std::function<void(sandbox::Call&)>& action);
    /// Puts a file into a copy of the bundle, or without `bytes` takes one out. Before launch().
    void changeBundle(const QString& path, const std::optional<QByteArray>& bytes);

    static void wait(Milliseconds duration = PAUSE);
    static void waitFor(const QString& query, Milliseconds longest = LONGEST_WAIT);
    /// Lets time pass until nothing matches the query, and ends the test if something still does after `longest`.
    static void waitUntilGone(const QString& query, Milliseconds longest = LONGEST_WAIT);
    /// Scrolls it into sight if need be, taps it, and lets `pause` pass.
    static void tap(const QString& query, Milliseconds pause = PAUSE);
    /// Taps the bottom bar's home button.
    static void goHome(Milliseconds pause = PAUSE) { tap("mainFunc > 首页", pause); }
    /// Taps an input and replaces its text.
    static void fill(const QString& query, const QString& text);

    static bool shows(const QString& query) { return !drive::findAll(query).empty(); }
    static int count(const QString& query) { return int(drive::findAll(query).size()); }
    /// The texts shown in the first match, joined by spaces.
    static QString textOf(const QString& query);
    /// Whether any shown text contains `words`.
    static bool reads(const QString& words);
    static bool enabled(const QString& query);
    static bool greyed(const QString& query) { return !first(query).filters().empty(); }
    /// The key or address of the picture that an image shows.
    static QString sourceOf(const QString& query);
    /// Every sound that has been started, in order.
    static const QStringList& soundsPlayed();
    /// The first match, for what a player sees but no text tells.
    template <class T = DisplayObject>
    static T& find(const QString& query) {
        return dynamic_cast<T&>(first(query));
    }

    /// The values of each such request that the server has received.
    template <class Message>
    auto sent(const Message& message) {
        return server.received(message);
    }

    /// Expects the title to have the look and the place that the titles of all pop-ups share, under it the rule, in
    /// the pop-up's `window`.
    static void expectDialogTitle(const QString& popUp, const QString& title = "title");
    /// Expects the rule that lies under every pop-up's title, where a pop-up's title is a picture of its own.
    static void expectDialogRule(const QString& popUp);

    /// Saves a picture into the folder that BRISKO_SHOTS names, if it names one.
    static void shot(const QString& name);
    /// Warnings that contain the text do not fail this test.
    void expectWarning(const QString& text) { expectedWarnings_ << text; }

private:
    static DisplayObject& first(const QString& query);

    Warnings warnings_;
    QStringList expectedWarnings_;
    QString bundle_;

protected:
    // Made after the warnings, which so hear what the device and the sandbox report while they are made.
    TemporaryDevice device;
    TestSandbox server;
};

} // namespace brisko::test
