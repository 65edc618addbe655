/*
 * Carries out a scenario's steps on the running client: each step looks up objects by query, acts
 * on them, and lets manual time pass through wait(). Lookups for a single object go through
 * first(), which throws a Refusal when nothing matches, so a step on something absent ends the
 * test with the texts then on screen.
 */
#include "tests/scenario/Scenario.h"

#include "app/Client.h"
#include "components/Theme.h"
#include "framework/ui/controls/BitmapImage.h"
#include "model/config/IOSAccountModelLocator.h"
#include "net/PlayerMessages.h"
#include "platform/display/Stage.h"
#include "platform/input/Gestures.h"
#include "platform/io/Folders.h"
#include "platform/sound/SilentOutput.h"
#include "platform/time/Frame.h"
#include "platform/time/MainLoop.h"
#include "tests/support/BuildFolders.h"

#include <QDir>
#include <filesystem>

namespace brisko::test {
namespace {

constexpr Milliseconds LOADING_TIME = 200;
/// A little more than a frame, so that each wait holds one.
constexpr Milliseconds FRAME = 1000 / Frame::RATE + 1;

} // namespace

// The desktop kind holds only until launch() installs the scenario's own deviceKind.
Scenario::Scenario() : device(DeviceKind::Desktop, bundleFolder()) {
    server.addPlayer(ACCOUNT, ROLE);
}

void Scenario::TearDown() {
    // Warnings are judged before the picture is taken, so a test that fails by a warning alone
    // gets one too.
    for (const QString& line : warnings_.lines)
        if (std::ranges::none_of(expectedWarnings_, [&line](const QString& text) { return line.contains(text); }))
            ADD_FAILURE() << "Unexpected warning: " << line.toStdString();
    if (HasFailure())
        shot(QString("failed-") + testing::UnitTest::GetInstance()->current_test_info()->name());
}

void Scenario::changeBundle(const QString& path, const std::optional<QByteArray>& bytes) {
    // The copy is made at the first change only; later changes add to it, and the real bundle is
    // never written to.
    if (bundle_.isEmpty()) {
        namespace fs = std::filesystem;
        bundle_ = device.path() + "/bundle";
        QDir().mkpath(bundle_);
        for (const fs::path& entry : fs::directory_iterator(bundleFolder().toStdString()))
            if (entry.filename() != "brisko")
                fs::copy(entry, bundle_.toStdString() / entry.filename(), fs::copy_options::recursive);
        // Points the application folder at the copy and keeps the other folders as they are.
        Folders folders = Folders::current();
        folders.application = bundle_;
        Folders::install(folders);
    }
    QFile file(bundle_ + '/' + path);
    // Without bytes, this removal is the whole change. With them, the file is written anew, in a
    // folder that the bundle must already have.
    file.remove();
    if (bytes && file.open(QIODevice::WriteOnly))
        file.write(*bytes);
}

void Scenario::launch() {
    Descriptor descriptor = Descriptor::current();
    descriptor.deviceKind = deviceKind;
    descriptor.screenWidth = screenSize.width();
    descriptor.screenHeight = screenSize.height();
    Descriptor::install(descriptor);
    startClient();
    wait(LOADING_TIME);
}

void Scenario::enterWorld() {
    // Stored before the launch, so that the client finds a remembered account when it starts.
    IOSAccountModelLocator::getInstance().setIosAccountCookies(ACCOUNT, TestSandbox::password, true);
    launch();
    wait();
    // Called for its check alone: it throws if the home screen has not come up.
    first("GameworldScene");
    // From here sent() tells only what the scenario itself caused, without the requests of signing
    // in.
    server.clearJournal();
}

void Scenario::fromServer(const std::function<void(sandbox::Call&)>& action) {
    // The server can only answer. No screen sends this request, so it is free to carry anything.
    server.replace(CG_PLAYER_CHARGE_DIAMOND, action);
    CG_PLAYER_CHARGE_DIAMOND(0);
    // Lets the request go out and its reply be handled before the scenario looks at the screen.
    wait(3 * FRAME);
}

void Scenario::wait(Milliseconds duration) {
    MainLoop::advance(duration);
}

void Scenario::waitFor(const QString& query, Milliseconds longest) {
    // The query is tried before any time passes, so what is already shown costs no wait. Time then
    // moves three frames a step, about 102 ms at thirty frames a second, so the wait can run past
    // its limit by less than one step.
    for (const Milliseconds end = Clock::now() + longest; !shows(query) && Clock::now() < end;)
        wait(3 * FRAME);
    // Throws with the screen's texts if the time ran out.
    first(query);
}

void Scenario::waitUntilGone(const QString& query, Milliseconds longest) {
    for (const Milliseconds end = Clock::now() + longest; shows(query) && Clock::now() < end;)
        wait(3 * FRAME);
    if (shows(query))
        throw drive::Refusal("\"" + query + "\" is still shown");
}

void Scenario::tap(const QString& query, Milliseconds pause) {
    gestures::tap(drive::reach(query));
    wait(pause);
}

void Scenario::fill(const QString& query, const QString& text) {
    tap(query, FRAME);
    // Selects and deletes the old text first; typing alone would add to it.
    gestures::key(Qt::Key_A, Qt::ControlModifier);
    gestures::key(Qt::Key_Backspace);
    drive::type(text);
    wait(FRAME);
}

DisplayObject& Scenario::first(const QString& query) {
    const std::vector<DisplayObject*> matches = drive::findAll(query);
    if (matches.empty())
        throw drive::Refusal("nothing shown is called \"" + query +
                             "\"; the screen reads: " + drive::textsIn(Stage::getInstance()).join(" | "));
    // The display tree keeps the object, so do not hold the reference across a wait that may
    // remove it.
    return *matches.front();
}

QString Scenario::textOf(const QString& query) {
    return drive::textsIn(first(query)).join(' ');
}

bool Scenario::reads(const QString& words) {
    // Each text is searched by itself and with regard to case, so words spread over two labels do
    // not match here, though textOf() would join them.
    return !drive::textsIn(Stage::getInstance()).filter(words).isEmpty();
}

bool Scenario::enabled(const QString& query) {
    return find<Component>(query).enabled();
}

QString Scenario::sourceOf(const QString& query) {
    return find<BitmapImage>(query).source().text();
}

const QStringList& Scenario::soundsPlayed() {
    // Throws std::bad_cast if the current output is not the silent one.
    return dynamic_cast<SilentOutput&>(AudioOutput::current()).started();
}

void Scenario::expectDialogTitle(const QString& popUp, const QString& title) {
    // Where the title lies below the window's top.
    constexpr double TITLE_TOP = 14;
    const QString where = popUp + " > " + title;
    const QRectF window = find(popUp + " > window").shownBounds();
    const auto& label = find<Label>(popUp + " > " + title);
    const QPointF origin = label.localToGlobal();
    EXPECT_EQ(label.fontSize(), Theme::title.size) << where.toStdString();
    EXPECT_EQ(label.color(), Theme::title.color) << where.toStdString();
    EXPECT_TRUE(label.bold()) << where.toStdString();
    EXPECT_EQ(origin.y() - window.top(), TITLE_TOP) << where.toStdString();
    // Compares middles, not left edges: in a window from 40 to 600, whose middle is 320, a title
    // 100 wide has to start at 270.
    EXPECT_EQ(origin.x() + label.width() / 2, window.center().x()) << where.toStdString();
    expectDialogRule(popUp);
}

void Scenario::expectDialogRule(const QString& popUp) {
    // Where the rule lies below the window's top.
    constexpr double RULE_TOP = PopUpFrame::CONTENT_TOP - 12;
    const QRectF window = find(popUp + " > window").shownBounds();
    // Returns from this function when the rule is missing, so the failure names the pop-up before
    // find() could throw.
    ASSERT_TRUE(shows(popUp + " > titleRule")) << popUp.toStdString();
    EXPECT_EQ(find(popUp + " > titleRule").localToGlobal().y() - window.top(), RULE_TOP) << popUp.toStdString();
}

void Scenario::shot(const QString& name) {
    // Without the variable nothing is saved. A slash in a test's name would be read as a folder,
    // so it becomes a dash.
    if (const QString folder = qEnvironmentVariable("BRISKO_SHOTS"); !folder.isEmpty() && QDir().mkpath(folder))
        drive::shot(folder + '/' + QString(name).replace('/', '-') + ".png");
}

} // namespace brisko::test
