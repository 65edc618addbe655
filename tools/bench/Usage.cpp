/*
 * Reads processor time and memory use from the system, and picks percentiles out of samples. The
 * first cpuTime() call reduces Qt's global pool to a single thread and remembers its clock; later
 * calls read two clocks and add them up. A difference between two calls has a meaning only if both
 * were made on the same thread.
 */
#include "tools/bench/Usage.h"

#include <QThreadPool>
#include <algorithm>
#include <fstream>
#include <future>
#include <pthread.h>

namespace brisko::bench {
namespace {

double read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

/// Narrows Qt's pool to one lasting thread, whose clock then tells all that the pool does.
clockid_t poolClock() {
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.waitForDone();
    pool.setMaxThreadCount(1);
    // A negative timeout keeps the idle thread alive; if it ended, the clock remembered in
    // cpuTime() would belong to no thread.
    pool.setExpiryTimeout(-1);
    std::promise<clockid_t> found;
    pool.start([&found] {
        clockid_t clock{};
        pthread_getcpuclockid(pthread_self(), &clock);
        found.set_value(clock);
    });
    return found.get_future().get();
}

double statusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    // A line such as "VmRSS:   20480 kB" gives 20: stod() skips the blanks and stops at the unit.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    throw std::runtime_error("the system does not tell the memory in use");
}

} // namespace

double cpuTime() {
    static const clockid_t pool = poolClock();
    return read(CLOCK_THREAD_CPUTIME_ID) + read(pool);
}

double residentMemory() {
    return statusMegabytes("VmRSS:");
}

double peakMemory() {
    return statusMegabytes("VmHWM:");
}

double percentile(std::vector<double> samples, int percent) {
    if (samples.empty())
        return 0;
    std::ranges::sort(samples);
    // Rounds the rank up: 95 percent of 30 samples is 28.5, so the 29th is taken, at index 28. The
    // percentage must be from 1 to 100, as 0 would point before the first.
    return samples[(samples.size() * percent + 99) / 100 - 1];
}

} // namespace brisko::bench
