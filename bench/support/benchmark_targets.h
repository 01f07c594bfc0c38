#pragma once

#include <string>
#include <vector>

namespace bf::bench {

// A target on a counter of the in-process benchmarks whose names begin with
// `benchmark`: its value must be at least `atLeast`. The benchmarks' entry
// prints one verdict line per run it judges and exits 2 when one is missed.
struct CounterTarget {
    std::string benchmark;
    std::string counter;
    double atLeast = 0;
    std::string what;
};

inline std::vector<CounterTarget> &counterTargets()
{
    static std::vector<CounterTarget> targets;
    return targets;
}

// Registers a target at static initialisation, beside the BENCHMARK lines.
struct TargetRegistration {
    explicit TargetRegistration(CounterTarget target) { counterTargets().push_back(std::move(target)); }
};

} // namespace bf::bench
