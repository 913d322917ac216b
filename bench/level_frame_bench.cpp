// The frame of a shipped level, headless, as a level run plays it: the gameplay scene loaded with the level and the
// vehicle the player chose, a second of play to settle, then frames of 1/60 s timed one after another. Nobody drives:
// the player's car stands at its start while the level's own movers go on (walkers on their waypoints, traffic,
// lamps, the clock, the cameras) and physics steps, so this is the frame's cost without the automatic driver.
// The long city drive has the most movers; the car park is the parking levels' frame. Report the median:
//   bench_level_frame --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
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
constexpr int kSettleFrames = 60;

void levelFrame(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("curbside-bench-level-frame-" + std::to_string(::getpid()));
  EngineSettings settings;
  settings.assetsDir = CURBSIDE_ASSETS_DIR;
  settings.dataDir = folder;
  settings.echoLog = false;
  game::GameConstants::resetForTests();
  game::GameConstants& game = game::GameConstants::get();
  game.activeMode = static_cast<int>(state.range(0));
  game.activeLevel = static_cast<int>(state.range(1));
  {
    Engine engine(settings);
    app::registerAllTypes(engine.types());
    engine.scenes().loadNow("GamePlay");
    for (int frame = 0; frame < kSettleFrames; ++frame) engine.frame(kFrameSeconds);
    for (auto _ : state) engine.frame(kFrameSeconds);
  }
  game::GameConstants::resetForTests();
  std::filesystem::remove_all(folder);
}
BENCHMARK(levelFrame)
    ->Args({3, 10})
    ->Args({1, 17})
    ->ArgNames({"mode", "level"})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000);

}  // namespace
}  // namespace curbside

BENCHMARK_MAIN();
