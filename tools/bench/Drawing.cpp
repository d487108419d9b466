// Whole frames, drawn to the last pixel: a battle, and the least that a frame can draw.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "bench/Crowd.h"
#include "content/ui/Widgets.h"
#include "engine/render/Graphics.h"

namespace bench {
namespace {

constexpr int kBattleUnits = 100;
constexpr int kFramesBetweenBlasts = 20;
constexpr int kWarmUpFrames = 60;
constexpr int kFrames = 300;

harness::Options drawn(harness::Options options = {}) {
    options.drawn = true;
    options.device = engine::Device::phone();
    return options;
}

/// Names the renderer on the benchmark's line: the figures mean little without it.
void nameRenderer(benchmark::State& state) {
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

void drawBattle(benchmark::State& state) {
    harness::Harness play(harness::game(drawn()));
    Crowd crowd(play, kBattleUnits);
    for (int frame = 0; frame < kWarmUpFrames; ++frame) crowd.step();
    nameRenderer(state);
    int frame = 0;
    for (auto _ : state) {
        if (++frame % kFramesBetweenBlasts == 0) crowd.blast();
        crowd.step();
        engine::graphics()->finish();
    }
}

void drawFloor(benchmark::State& state) {
    harness::Harness play(drawn({.scene = [](engine::SceneObject& root) {
        arkon::content::addBackdrop(arkon::content::addCanvas(root, "Screen", 0), "Floor", "Backdrops/title");
    }}));
    play.step(kWarmUpFrames);
    nameRenderer(state);
    for (auto _ : state) {
        play.step();
        engine::graphics()->finish();
    }
}

BENCHMARK(drawBattle)->Name("draw/battle")->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(drawFloor)->Name("draw/floor")->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace bench
