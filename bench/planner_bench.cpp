// Planning a parking level's way into its first bay, as the automatic driver does at the start of the level:
// reading what the level shows into an obstacle map and searching the way, for each built level of the parking
// mode with the first vehicle. Report the median:
//   taskset -c N bench_planner --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "app/driver/bay_planning.h"
#include "app/driver/visible_level.h"
#include "app/register_all_types.h"
#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "game/state/game_constants.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_system.h"

namespace curbside {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class LevelOnShow {
 public:
  LevelOnShow(int mode, int level) {
    folder_ = std::filesystem::temp_directory_path() / ("curbside-bench-planner-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    game::GameConstants::resetForTests();
    game::GameConstants& state = game::GameConstants::get();
    state.activeMode = mode;
    state.activeLevel = level;
    state.activeCharacter = 1;
    EngineSettings settings;
    settings.assetsDir = CURBSIDE_ASSETS_DIR;
    settings.dataDir = folder_;
    settings.echoLog = false;
    engine_ = std::make_unique<Engine>(settings);
    app::registerAllTypes(engine_->types());
    engine_->scenes().loadNow("GamePlay");
    for (int frame = 0; frame < 30; ++frame) engine_->frame(kFrame);
  }
  ~LevelOnShow() {
    engine_.reset();
    game::GameConstants::resetForTests();
    std::filesystem::remove_all(folder_);
  }

  Engine& engine() { return *engine_; }
  const vehicle::VehicleController& vehicle() {
    const vehicle::VehicleController* found = vehicle::VehicleSystem::of(*engine_).activePlayerVehicle();
    if (!found) throw std::runtime_error("the level has no player vehicle");
    return *found;
  }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<Engine> engine_;
};

void planLevel(benchmark::State& state) {
  LevelOnShow level(1, static_cast<int>(state.range(0)));
  const vehicle::VehicleController& vehicle = level.vehicle();
  const app::DrivenVehicle driven = app::DrivenVehicle::of(vehicle);
  const std::vector<app::Bay> bays = app::visible_level::bays(level.engine());
  if (bays.empty()) {
    state.SkipWithError("level not built: no bay shown");
    return;
  }
  bool found = true;
  for (auto _ : state) {
    const app::BayPlan plan = app::planIntoBay(level.engine(), vehicle, driven, bays.front());
    found = found && plan.plan.found;
    benchmark::DoNotOptimize(plan.plan.points.data());
  }
  if (!found) state.SkipWithError("no way into the bay");
}

// Every level slot of the parking mode; the slots not built yet say so.
BENCHMARK(planLevel)->DenseRange(1, 30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace curbside

BENCHMARK_MAIN();
