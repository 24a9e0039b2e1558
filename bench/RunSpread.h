#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace quenza::bench {

// The fastest, median and slowest of the runs in milliseconds; -1 each when there were none.
inline void reportSpread(benchmark::State& state, std::vector<double> ms)
{
    std::ranges::sort(ms);
    state.counters["min_ms"] = ms.empty() ? -1.0 : ms.front();
    state.counters["median_ms"] = ms.empty() ? -1.0 : ms[ms.size() / 2];
    state.counters["max_ms"] = ms.empty() ? -1.0 : ms.back();
}

} // namespace quenza::bench
