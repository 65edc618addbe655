/*
 * Checks the life cycle of components: invalidation, the commit and display passes of a frame,
 * sizes, visibility, touch and names. Probe components write each pass into a trace, and tick runs
 * the passes that are due. The trace is the fixture's shared list heard, which also collects
 * events; takeHeard is used between ticks so that each one is judged on its own.
 */
#include "framework/ui/core/ControlManager.h"
#include "framework/ui/core/Style.h"
#include "platform/time/Frame.h"
#include "tests/support/ToolkitTest.h"
#include "tests/support/UncaughtErrors.h"

#include <gmock/gmock.h>

namespace brisko::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Trace = std::vector<std::string>;
using ComponentTest = ToolkitTest;

// Records its passes under its id and lets a test run code in the middle of them. The trace is not
// owned and must outlive the probe.
class Probe : public Component {
public:
    Probe(std::string id, Trace* trace) : id_(std::move(id)), trace_(trace) {}

    Callback<> duringCommit;
    Callback<> duringDisplay;

private:
    void commitProperties() override {
        trace_->push_back("commit " + id_);
        duringCommit();
    }
    void updateDisplayList() override {
        trace_->push_back("display " + id_);
        duringDisplay();
    }
    void creationCompleteHandler() override { trace_->push_back("complete " + id_); }

    std::string id_;
    Trace* trace_;
};

void tick() {
    Frame::getInstance().tick();
}

TEST_F(ComponentTest, CommitsParentsFirstAndLaysOutChildrenFirst) {
    auto* parent = screen->add<Probe>({}, "parent", &heard);
    parent->add<Probe>({}, "a", &heard);
    // The extra request joins the one a new component already has, so "b" still commits once.
    parent->add<Probe>({}, "b", &heard)->invalidateProperties();
    tick();
    EXPECT_THAT(takeHeard(), ElementsAre("commit parent", "commit a", "commit b", "display a", "display b",
                                         "display parent", "complete parent", "complete a", "complete b"));
    tick();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ComponentTest, AbsorbsItsOwnRequestAndLeavesNewcomersForTheNextRun) {
    auto* probe = screen->add<Probe>({}, "old", &heard);
    probe->duringCommit = {probe, [&] {
                               // Were this request not absorbed, the probe would commit again and
                               // add another newcomer each time. The newcomer itself joins too
                               // late for this run and gets its first passes in the next tick.
                               probe->invalidateProperties();
                               screen->add<Probe>({}, "new", &heard);
                           }};
    tick();
    EXPECT_THAT(takeHeard(), ElementsAre("commit old", "display old", "complete old"));
    tick();
    EXPECT_THAT(takeHeard(), ElementsAre("commit new", "display new", "complete new"));
}

TEST_F(ComponentTest, ARunSurvivesPassesThatThrowDestroyOrNeverAgree) {
    const UncaughtErrors errors;
    auto* thrower = screen->add<Probe>({}, "thrower", &heard);
    auto* ping = screen->add<Probe>({}, "ping", &heard);
    auto* pong = screen->add<Probe>({}, "pong", &heard);
    const Weak<Probe> doomed = screen->add<Probe>({}, "doomed", &heard);
    thrower->duringCommit = {screen, [&] {
                                 // The failing pass also destroys a component that is waiting in
                                 // the same run. The error is collected once, and the remaining
                                 // components still get initialized.
                                 doomed->removeFromParent();
                                 throw std::runtime_error("broken");
                             }};
    // Each display pass of one asks for another pass of the other, so the two never settle. The
    // run has to give up by itself for tick to return.
    ping->duringDisplay = {pong, &Probe::invalidateDisPlayList};
    pong->duringDisplay = {ping, &Probe::invalidateDisPlayList};
    tick();
    tick();
    EXPECT_EQ(errors.texts.size(), 1);
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(thrower->initialized() && ping->initialized());
    screen->removeAllChild();
}

TEST_F(ComponentTest, ShowsOnlyOnceValidatedAndReportsLaterChanges) {
    auto* shown = screen->add<Tile>();
    auto* hidden = screen->add<Tile>({.visible = false});
    for (Tile* tile : {shown, hidden})
        listen(tile, Component::SHOW, Component::HIDE);
    // Validating by hand neither initializes the component nor makes it drawn; visible() already
    // tells true because it reports the setting.
    shown->validateNow();
    EXPECT_TRUE(shown->visible());
    EXPECT_FALSE(shown->isDrawn() || shown->initialized());

    tick();
    EXPECT_TRUE(shown->isDrawn());
    EXPECT_FALSE(hidden->isDrawn());
    EXPECT_THAT(heard, IsEmpty());

    hidden->setVisible(true);
    shown->setVisible(false);
    // The second argument keeps this change silent, so only the "show" and "hide" of the two calls
    // before it are heard.
    hidden->setVisible(false, true);
    EXPECT_THAT(heard, ElementsAre("show", "hide"));
}

TEST_F(ComponentTest, BoundsTheMeasuredSizeButNotAnExplicitOne) {
    auto* component = screen->add<Component>();
    listen(component, Event::RESIZE);
    component->setMinWidth(50);
    // The minimum is larger than the maximum here and wins: a measured 45 becomes 50.
    component->setMaxWidth(40);
    component->setMeasuredWidth(45);
    // The width is already 50, so this call does not count as an explicit size.
    component->setWidth(50);
    EXPECT_EQ(component->width(), 50);
    EXPECT_FALSE(isSet(component->explicitWidth()));

    component->setWidth(300);
    component->setMeasuredWidth(10);
    EXPECT_EQ(component->width(), 300);
    // Clearing the explicit size brings back the measured 10, raised to the minimum of 50.
    component->setActualSize(notSet, notSet);
    EXPECT_EQ(component->width(), 50);
    EXPECT_THAT(heard, ElementsAre("resize", "resize"));

    component->move(10.5, -3.5);
    // Halves round towards the larger number: 10.5 gives 11 and -3.5 gives -3.
    EXPECT_EQ(component->position(), QPointF(11, -3));
}

TEST_F(ComponentTest, DisabledAndUntouchableComponentsLetTapsThrough) {
    listen(screen->add<Tile>(), MouseEvent::CLICK);
    auto* cover = screen->add<Group>();
    cover->add<Tile>();
    // This group lies on top of the others but is not touchable, so taps pass to the cover. Once
    // the cover is disabled too, they reach the tile at the bottom.
    screen->add<Group>({.touchable = false})->add<Tile>();
    validate();
    tap(cover);
    EXPECT_THAT(heard, IsEmpty());

    cover->setEnabled(false);
    tap(cover);
    EXPECT_THAT(heard, ElementsAre("click"));
    EXPECT_EQ(cover->alpha(), 0.5);
}

TEST_F(ComponentTest, TheLastComponentGivenANameOwnsIt) {
    ControlManager& registry = ControlManager::getInstance();
    make<Tile>(1, 1)->setCustomName("close");
    // Nothing else holds this tile after the statement, so the registry itself must keep it alive
    // until the name is unregistered.
    make<Tile>(2, 2)->setCustomName("close");
    EXPECT_EQ(registry.getComponent("close")->width(), 2);
    registry.unregisterControl("close");
    EXPECT_EQ(registry.getComponent("close"), nullptr);
}

TEST_F(ComponentTest, StyleKindsFollowTheirSettings) {
    listen(&Style::staticEventDispatcher(), Event::CHANGE);
    Style::colonGoldFontColor = 0x123456;
    // Assigning the same colour again must not send a second change.
    Style::colonGoldFontColor = 0x123456;
    EXPECT_THAT(heard, ElementsAre("change"));
    EXPECT_EQ(Style::lookOf(Style::SHOW_STYLEKIND_TRACESONLY)->color, 0x123456u);
    EXPECT_FALSE(Style::lookOf(14));
}

} // namespace
} // namespace brisko::test
