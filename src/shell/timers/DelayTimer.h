#pragma once

#include "platform/time/Clock.h"

#include <vector>

namespace brisko {

struct UserInfo;

/// Counts down times that the game server has sent, in milliseconds. Selectors are those of `DelayTimerType`.
class DelayTimer {
public:
    virtual ~DelayTimer() = default;

    virtual void update(Milliseconds elapsed) = 0;
    /// Asks the server for fresh times.
    virtual void sendMessage() = 0;
    virtual void setData(const std::vector<int>& values) = 0;
    /// Never negative.
    virtual int getData(int selector) const = 0;
};

/// A resource that comes back a point at a time: the times to the next point and until it is full.
class RegenerationTimer : public DelayTimer {
public:
    void update(Milliseconds elapsed) override;
    /// Throttled, so that a server that does not answer is not asked every second.
    void sendMessage() override;
    void setData(const std::vector<int>& values) override;
    int getData(int selector) const override;

protected:
    virtual void request() const = 0;
    virtual bool isFull(const UserInfo& player) const = 0;

private:
    void countDown(Milliseconds& remaining, Milliseconds elapsed);

    Milliseconds next_ = 0;
    Milliseconds all_ = 0;
    int throttle_ = 0;
};

/// Stamina.
class VimDelayTimer : public RegenerationTimer {
    void request() const override;
    bool isFull(const UserInfo& player) const override;
};

/// Attack points.
class KillDelayTimer : public RegenerationTimer {
    void request() const override;
    bool isFull(const UserInfo& player) const override;
};

/// Protection from attacks. It never asks the server.
class AvoidDelayTimer : public DelayTimer {
public:
    void update(Milliseconds elapsed) override;
    void sendMessage() override {}
    void setData(const std::vector<int>& values) override;
    int getData(int selector) const override;

private:
    Milliseconds remaining_ = 0;
};

} // namespace brisko
