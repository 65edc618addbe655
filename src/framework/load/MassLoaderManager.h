#pragma once

#include "framework/load/MassLoader.h"
#include "platform/core/Singleton.h"

#include <deque>

namespace brisko {

/// The fetch slots that all batches share. Records are served in the order of their arrival.
class MassLoaderManager : public Singleton<MassLoaderManager> {
public:
    static constexpr int max = 7;

    void start(MassLoader& batch, std::shared_ptr<MassLoaderInfo> record);

private:
    struct Job {
        Ref<MassLoader> batch;
        std::shared_ptr<MassLoaderInfo> record;
    };

    void fillSlots();
    void fetch(const Job& job);

    std::deque<Job> queue_;
    int idleSlots_ = max;
};

} // namespace brisko
