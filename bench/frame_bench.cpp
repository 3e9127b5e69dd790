// What the parts of a frame cost in the benchmark scene. Drawing includes reading the picture back, which is the only
// way to wait for the GPU; it is timed at half the logical size, like a window on a common monitor.

#include <benchmark/benchmark.h>

#include "engine/assets/build_folders.h"
#include "engine/render/draw_list.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "support/benchmark_scene.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr float kWindowScale = 0.5f;

struct BusyRun {
  BusyRun() {
    support::MakeBenchmarkScene();
    runtime.Step(kFrame);
  }

  Runtime runtime{OptionsForThisBuild()};
};

void BuildScene(benchmark::State& state) {
  for (auto _ : state) BusyRun run;
}

void StepStillFrame(benchmark::State& state) {
  BusyRun run;
  for (auto _ : state) run.runtime.Step(kFrame);
}

void SortAndHitTest(benchmark::State& state) {
  const BusyRun run;
  DrawList list;
  for (auto _ : state) {
    list.Build();
    benchmark::DoNotOptimize(list.HitTest({-500, 950}));
  }
}

void DrawFirstFrame(benchmark::State& state) {
  const BusyRun run;
  const OffscreenContext context;
  for (auto _ : state) Renderer().Screenshot(kWindowScale);
}

void DrawFrame(benchmark::State& state) {
  const BusyRun run;
  const OffscreenContext context;
  Renderer renderer;
  renderer.Screenshot(kWindowScale);
  for (auto _ : state) renderer.Screenshot(kWindowScale);
  const RenderStats stats = renderer.Stats();
  state.counters["calls"] = stats.drawCalls;
  state.counters["quads"] = stats.quads;
  state.counters["texture MiB"] = static_cast<double>(stats.textureBytes >> 20);
}

BENCHMARK(BuildScene)->Unit(benchmark::kMillisecond);
BENCHMARK(StepStillFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(SortAndHitTest)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
