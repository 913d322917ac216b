// Loading the shipped scenes as a run does: a fresh engine each time, so that every file is read and parsed (on the
// loader's worker threads as they are named) and every object built. The gameplay scene is most of a level run's
// start: its load, and its first frame, in which the level loader activates the chosen vehicle and level (whose
// layout is built then). Report the median:
//   bench_scene_load --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/register_all_types.h"
#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "game/state/game_constants.h"

namespace curbside {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// Times `play` on a fresh engine each time.
template <class Play>
void onFreshEngines(benchmark::State& state, const Play& play) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("curbside-bench-scene-load-" + std::to_string(::getpid()));
  EngineSettings settings;
  settings.assetsDir = CURBSIDE_ASSETS_DIR;
  settings.dataDir = folder;
  settings.echoLog = false;
  for (auto _ : state) {
    state.PauseTiming();
    game::GameConstants::resetForTests();
    auto engine = std::make_unique<Engine>(settings);
    app::registerAllTypes(engine->types());
    state.ResumeTiming();
    play(*engine);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  game::GameConstants::resetForTests();
  std::filesystem::remove_all(folder);
}

void loadScene(benchmark::State& state, const std::string& scene) {
  onFreshEngines(state, [&scene](Engine& engine) { engine.scenes().loadNow(scene); });
}

void BM_LoadMainMenu(benchmark::State& state) { loadScene(state, "MainMenu"); }
BENCHMARK(BM_LoadMainMenu)->Unit(benchmark::kMillisecond);

void BM_LoadGamePlay(benchmark::State& state) { loadScene(state, "GamePlay"); }
BENCHMARK(BM_LoadGamePlay)->Unit(benchmark::kMillisecond);

// To the end of the first frame of a level: parking level 1 (three_cones_fail's) and the longest city drive.
void BM_StartGamePlayLevel(benchmark::State& state) {
  onFreshEngines(state, [&state](Engine& engine) {
    game::GameConstants& game = game::GameConstants::get();
    game.activeMode = static_cast<int>(state.range(0));
    game.activeLevel = static_cast<int>(state.range(1));
    engine.scenes().loadNow("GamePlay");
    engine.frame(kFrameSeconds);
  });
}
BENCHMARK(BM_StartGamePlayLevel)
    ->Args({1, 1})
    ->Args({3, 10})
    ->ArgNames({"mode", "level"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace curbside

BENCHMARK_MAIN();
