#pragma once

#include <QThread>

#include <atomic>
#include <future>
#include <vector>

namespace brisko::pack {

/// Calls `work(index)` for each index below `count` on all cores, and rethrows a failure.
void forEachInParallel(qsizetype count, const auto& work) {
    std::atomic<qsizetype> next = 0;
    std::vector<std::future<void>> workers;
    for (int i = 0; i < QThread::idealThreadCount(); ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (qsizetype index = next++; index < count; index = next++)
                work(index);
        }));
    }
    for (std::future<void>& worker : workers)
        worker.get();
}

} // namespace brisko::pack
