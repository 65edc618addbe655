#pragma once

#include "framework/load/MassLoader.h"
#include "platform/core/Singleton.h"

#include <deque>

namespace brisko {

/// The fetch slots that all batches share. Records are served in the order of their arrival.
class MassLoaderManager : public Singleton<MassLoaderManager> {
public:
    static constexpr int max = 7;

    using Record = std::shared_ptr<MassLoaderInfo>;

    void start(Record record);

private:
    /// A record with its batch, which it keeps alive while it waits and while it is fetched.
    struct Job {
        Record record;
        Ref<MassLoader> batch;
    };

    void fillSlots();
    void fetch(const Job& job);

    std::deque<Job> queue_;
    int idleSlots_ = max;
};

} // namespace brisko
