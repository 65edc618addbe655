#pragma once

#include <vector>

namespace brisko::bench {

/// Milliseconds of processor time used so far by the calling thread, and by the one that Qt hands parts of large
/// pictures to. Neither the sandbox nor other programs count.
double cpuTime();

/// The whole process's resident memory in megabytes, now and at its highest.
double residentMemory();
double peakMemory();

/// The lowest sample that at least `percent` of them do not exceed; 0 without any.
double percentile(std::vector<double> samples, int percent);

} // namespace brisko::bench
