// A battle's frame without its drawing, for crowds of three sizes.

#include <benchmark/benchmark.h>

#include "bench/Crowd.h"

namespace bench {
namespace {

/// Lets the first crowd spread out before the clock starts.
constexpr int kWarmUpFrames = 180;
constexpr int kFrames = 1200;

void battle(benchmark::State& state) {
    harness::Harness play(harness::game());
    Crowd crowd(play, static_cast<int>(state.range(0)));
    for (int frame = 0; frame < kWarmUpFrames; ++frame) crowd.step();

    int newcomers = 0;
    for (auto _ : state) newcomers += crowd.step();
    state.counters["newcomers"] = benchmark::Counter(newcomers, benchmark::Counter::kAvgIterations);
}

BENCHMARK(battle)->Arg(50)->Arg(200)->Arg(800)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace bench
