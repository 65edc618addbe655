/*
 * Owns a sandbox server and gives tests access to its world and journal. Changes go through
 * edit(), which asPlayer() and addPlayer() build on, and the server's access() hands over the
 * state. Each server ends in stop(), whether by restart() or the destructor, so its recorded
 * faults reach the test.
 */
#include "tests/support/sandbox/TestSandbox.h"

#include "platform/device/Descriptor.h"
#include "platform/time/Clock.h"
#include "sandbox/base/Accounts.h"
#include "tests/support/BuildFolders.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace brisko::test {

using namespace sandbox;

TestSandbox::TestSandbox(const Switches& switches) {
    Switches stopped = switches;
    // Without a time from the caller, the clock stands still at the moment of construction.
    stopped.fixedTime = switches.fixedTime.value_or(Clock::wallTime());
    start(0, stopped);

    Descriptor descriptor = Descriptor::current();
    // host() asks the running server, so this must follow start().
    descriptor.operatorHost = descriptor.paymentHost = host();
    Descriptor::install(descriptor);
}

TestSandbox::~TestSandbox() {
    stop();
}

void TestSandbox::addPlayer(const QString& account, const QString& roleName) {
    edit([&](World& world) { EXPECT_EQ(world.state<Accounts>().add(account, password), ""); });
    // The account must exist by now, as asPlayer() looks up its player by name.
    asPlayer(account, [&](Call& call) { call.role().name = roleName; });
}

void TestSandbox::asPlayer(const QString& account, const std::function<void(Call&)>& action) {
    edit([&](World& world) {
        Call call(world);
        call.actFor(world.state<Accounts>().byName.at(account).playerId);
        action(call);
    });
}

void TestSandbox::edit(const std::function<void(World&)>& action) {
    server_->access([&](World& world, Server::Journal&) { action(world); });
}

void TestSandbox::restart() {
    // The port has to be read while the server still exists, for host() goes through it.
    const int port = QUrl(host()).port();
    Switches switches;
    edit([&](World& world) {
        switches = world.switches;
        // The next server gets the same data folder but a new World, so the state is saved before
        // the stop, and the switches are carried over by hand.
        world.save();
    });
    stop();
    start(port, switches);
}

Server::Journal TestSandbox::journal() {
    Server::Journal copy;
    server_->access([&](World&, Server::Journal& journal) { copy = journal; });
    return copy;
}

void TestSandbox::clearJournal() {
    // The faults are kept, or stop() could no longer report them.
    server_->access([](World&, Server::Journal& journal) { journal = {.faults = journal.faults}; });
}

void TestSandbox::start(int port, const Switches& switches) {
    server_ = std::make_unique<Server>(Server::Options{port, dataFolder(), sandboxFilesFolder(), true});
    edit([&](World& world) { world.switches = switches; });
}

void TestSandbox::stop() {
    for (const QString& fault : journal().faults)
        ADD_FAILURE() << "The sandbox failed: " << fault.toStdString();
    server_.reset();
}

} // namespace brisko::test
