#pragma once

namespace brisko {

class Notice;

/// What `EventBus::addCommand` makes anew and runs for each delivery of a key.
class ICommand {
public:
    virtual ~ICommand() = default;

    virtual void execute(const Notice& notice) = 0;
};

/// The base of the game's commands.
class SimpleCommand : public ICommand {
public:
    void execute(const Notice&) override {}
};

} // namespace brisko
