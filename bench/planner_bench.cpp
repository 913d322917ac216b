// The automatic driver's thinking, with the first vehicle, at the start of a level:
// - planLevel: a parking level's way into its first bay: reading what the level shows into an obstacle map and
//   searching the way, for each built level of the parking mode;
// - planRoadLevel: a road level's way through its zones in driving order into its first stop or bay, for each
//   level of the driving school (mode 2) and the city drive (mode 3), as 200 + level and 300 + level;
// - lookAtTheWay: what the driver asks at every frame while it follows that way: the path follower's step, where
//   the traffic and the pedestrians are, whether it must give way to them.
// Report the median:
//   taskset -c N bench_planner --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/driver/bay_planning.h"
#include "app/driver/path_follower.h"
#include "app/driver/visible_level.h"
#include "app/driver/way_rules.h"
#include "app/register_all_types.h"
#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/collider.h"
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

// The way the driver plans at the start of a road level: through the zones before its first stop or bay.
struct RoadPlan {
  app::DrivenVehicle driven;
  app::Bay bay;
  std::vector<app::Zone> zones;
};

std::optional<RoadPlan> roadPlanOf(LevelOnShow& level) {
  const std::vector<app::Bay> bays = app::visible_level::bays(level.engine());
  if (bays.empty()) return std::nullopt;
  RoadPlan road{app::DrivenVehicle::of(level.vehicle()), bays.front(), {}};
  const app::PlanarPose at = road.driven.pose(level.vehicle());
  road.zones = app::way_rules::inDrivingOrder(app::visible_level::zones(level.engine()), {}, at.x, at.z);
  if (road.bay.pickUp || road.bay.handOver) {
    road.zones = app::way_rules::before(road.zones, at.x, at.z, road.bay.centre.x, road.bay.centre.z);
  }
  return road;
}

void planRoadLevel(benchmark::State& state) {
  LevelOnShow level(static_cast<int>(state.range(0) / 100), static_cast<int>(state.range(0) % 100));
  const std::optional<RoadPlan> road = roadPlanOf(level);
  if (!road) {
    state.SkipWithError("level not built: no bay shown");
    return;
  }
  bool found = true;
  for (auto _ : state) {
    const app::BayPlan plan = app::planIntoBay(level.engine(), level.vehicle(), road->driven, road->bay, road->zones);
    found = found && plan.plan.found;
    benchmark::DoNotOptimize(plan.plan.points.data());
  }
  if (!found) state.SkipWithError("no way through the zones");
}

BENCHMARK(planRoadLevel)->DenseRange(201, 210)->DenseRange(301, 310)->Unit(benchmark::kMillisecond);

// One frame's look along the planned way from the start of the level, with the traffic where it is now. The
// roundabouts (school level 7, city level 6) have cars crossing the way.
void lookAtTheWay(benchmark::State& state) {
  LevelOnShow level(static_cast<int>(state.range(0) / 100), static_cast<int>(state.range(0) % 100));
  const std::optional<RoadPlan> road = roadPlanOf(level);
  if (!road) {
    state.SkipWithError("level not built: no bay shown");
    return;
  }
  app::BayPlan plan = app::planIntoBay(level.engine(), level.vehicle(), road->driven, road->bay, road->zones);
  if (!plan.plan.found) {
    state.SkipWithError("no way through the zones");
    return;
  }
  const vehicle::VehicleController& vehicle = level.vehicle();
  const std::vector<Ref<Collider>> volumes = app::visible_level::moverVolumes(level.engine(), vehicle);
  app::PathFollower follower(std::move(plan.plan.points), road->driven.shape);
  const app::PlanarPose at = road->driven.pose(vehicle);
  std::size_t movers = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(follower.follow(at));
    const std::vector<app::Mover> moving = app::visible_level::movers(volumes);
    benchmark::DoNotOptimize(app::way_rules::mustGiveWay(moving, follower, road->driven));
    movers = moving.size();
  }
  state.counters["movers"] = static_cast<double>(movers);
}

BENCHMARK(lookAtTheWay)->Arg(207)->Arg(306)->Arg(310)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace curbside

BENCHMARK_MAIN();
