// Times the game's costly paths, one frame or one physics step per iteration; see docs/speed.md.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "support/LogWatch.h"

int main(int argc, char** argv) {
    int failures = 0;
    harness::setFailureHandler([&](const std::string& message) {
        fmt::print(stderr, "{}\n", message);
        ++failures;
    });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return failures == 0 ? 0 : 1;
}
