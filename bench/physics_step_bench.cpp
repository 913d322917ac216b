// One 0.02 s physics step of a driving scene, engine and physics reports included: a frame of exactly one fixed
// step. Each case runs 2,000 steps per repetition, five repetitions, and reports their median; pin the program to
// one quiet core for steady numbers:  taskset -c N bench_physics
// The vehicles drive in circles (throttle held, steering wheel at 0.3) through 20 triggers placed on the first
// vehicle's path; static boxes stand in a field around the circles. Traffic as the road levels have it drives past
// on lanes beside the circle: kinematic cars, each with a trigger ahead of it, driving straight, and kinematic
// walkers going round in small circles. Cones as the parking levels have them stand in threes at the triggers, in
// the vehicle's way.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/physics/register_physics_types.h"
#include "vehicle/driver_control_panel.h"
#include "vehicle/register_vehicle_types.h"
#include "vehicle/vehicle_system.h"

namespace curbside {
namespace {

using nlohmann::json;

constexpr int kStepsPerRepetition = 2000;
constexpr int kTriggers = 20;
constexpr float kVehicleSpacing = 60.f;  // m between the circles of neighbouring vehicles
constexpr float kClearRadius = 45.f;     // m around the first circle kept free of boxes

json vehicle(int index) {
  const json box = [](json centre, json size) {
    return json{{"type", "BoxCollider"}, {"center", centre}, {"size", size}};
  }({0, 0.75, 0}, {1.8, 0.7, 4.2});
  return {{"name", "car" + std::to_string(index)},
          {"position", {index * kVehicleSpacing, 0.05, 0}},
          {"components",
           {{{"type", "RigidBody"}, {"centerOfMass", {0, 0.5, 0}}},
            {{"type", "VehicleController"}, {"definition", {{"topSpeed", 40}}}},
            box,
            {{"type", "BoxCollider"}, {"center", {0, 1.35, -0.2}}, {"size", {1.6, 0.5, 2.2}}}}}};
}

struct SceneShape {
  int vehicles = 1;
  int staticBoxes = 0;
  int traffic = 0;  // cars and as many walkers
  bool cones = false;
};

constexpr float kLaneSpacing = 5.f;  // m between the traffic's lanes

// A car of the road levels' traffic: moved on physics steps at 6 m/s, a trigger ahead of it for what it would run
// into, its body a box collider on a child object.
json trafficCar(int index, const glm::vec3& at) {
  return {{"name", "traffic" + std::to_string(index)},
          {"position", {at.x, at.y, at.z}},
          {"components",
           {{{"type", "RigidBody"}, {"isKinematic", true}, {"useGravity", false}},
            {{"type", "ConstantMotion"}, {"velocity", {0, 0, 6}}},
            {{"type", "BoxCollider"}, {"isTrigger", true}, {"center", {0, 1, 5}}, {"size", {2.4, 2, 4}}}}},
          {"children",
           {{{"name", "Body"},
             {"position", {0, 0.874, 0}},
             {"scale", {1.8, 1.747, 4.5}},
             {"components", {{{"type", "BoxCollider"}}}}}}}};
}

// A walker: a kinematic box going round a circle of 5 m at 1.3 m/s.
json walker(int index, const glm::vec3& at) {
  return {{"name", "walker" + std::to_string(index)},
          {"position", {at.x, 0.9, at.z}},
          {"scale", {0.6, 1.8, 0.6}},
          {"components",
           {{{"type", "RigidBody"}, {"isKinematic", true}, {"useGravity", false}},
            {{"type", "ConstantMotion"}, {"velocity", {0, 0, 1.3}}, {"angularVelocity", {0, 15, 0}}},
            {{"type", "BoxCollider"}}}}};
}

json cone(const std::string& name, const glm::vec3& at) {
  return {{"name", name},
          {"position", {at.x, 0.375, at.z}},
          {"scale", {0.45, 0.75, 0.45}},
          {"components", {{{"type", "BoxCollider"}}, {{"type", "RigidBody"}, {"mass", 4}}}}};
}

class BenchWorld {
 public:
  BenchWorld() {
    folder_ = std::filesystem::temp_directory_path() / ("curbside-bench-physics-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "assets" / "scenes");
  }
  ~BenchWorld() {
    engine_.reset();
    std::filesystem::remove_all(folder_);
  }

  // A fresh engine running `objects`, with the throttle held and the steering wheel turned.
  Engine& start(const json& objects, const std::string& name) {
    engine_.reset();
    std::ofstream(folder_ / "assets" / "scenes" / (name + ".json")) << json{{"objects", objects}}.dump();
    EngineSettings settings;
    settings.assetsDir = folder_ / "assets";
    settings.dataDir = folder_ / "data";
    settings.echoLog = false;
    engine_ = std::make_unique<Engine>(settings);
    registerPhysicsTypes(engine_->types());
    vehicle::registerVehicleTypes(engine_->types());
    engine_->scenes().loadNow(name);
    vehicle::VehicleSystem::of(*engine_).setControlScheme(vehicle::ControlScheme::SteeringWheel);
    engine_->scenes().find("controls")->getComponent<vehicle::DriverControlPanel>()->setSteeringWheel(0.3f);
    engine_->input().press(Key::Up);
    return *engine_;
  }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<Engine> engine_;
};

json baseObjects(int vehicles) {
  json objects = json::array();
  objects.push_back({{"name", "ground"},
                     {"position", {0, -0.5, 0}},
                     {"components", {{{"type", "BoxCollider"}, {"size", {2000, 1, 2000}}}}}});
  objects.push_back({{"name", "controls"}, {"components", {{{"type", "DriverControlPanel"}}}}});
  for (int i = 0; i < vehicles; ++i) objects.push_back(vehicle(i));
  return objects;
}

// Where the first vehicle is at the start of each of kTriggers seconds: the triggers stand on its path.
std::vector<glm::vec3> pathOfFirstVehicle(BenchWorld& world) {
  Engine& engine = world.start(baseObjects(1), "Path");
  std::vector<glm::vec3> path;
  for (int second = 0; second < kTriggers; ++second) {
    for (int i = 0; i < 50; ++i) engine.frame(Clock::kFixedStep);
    path.push_back(engine.scenes().find("car0")->transform().position());
  }
  return path;
}

json benchObjects(BenchWorld& world, const SceneShape& shape) {
  const std::vector<glm::vec3> path = pathOfFirstVehicle(world);
  json objects = baseObjects(shape.vehicles);
  glm::vec3 centre(0.f);
  for (const glm::vec3& point : path) centre += point / static_cast<float>(path.size());
  for (std::size_t i = 0; i < path.size(); ++i) {
    objects.push_back({{"name", "zone" + std::to_string(i)},
                       {"position", {path[i].x, 1.5, path[i].z}},
                       {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {4, 3, 4}}}}}});
  }
  for (std::size_t i = 0; shape.cones && i < path.size(); ++i) {
    for (int across = -1; across <= 1; ++across) {
      objects.push_back(cone("cone" + std::to_string(i) + "_" + std::to_string(across + 1),
                             path[i] + glm::vec3(1.2f * static_cast<float>(across), 0.f, 0.f)));
    }
  }
  // The traffic's lanes run along z on the side of the circle away from the other vehicles' circles.
  for (int i = 0; i < shape.traffic; ++i) {
    const float lane = centre.x - kClearRadius - 15.f - kLaneSpacing * static_cast<float>(i);
    objects.push_back(trafficCar(i, {lane, 0.f, -300.f - 7.f * static_cast<float>(i)}));
    objects.push_back(walker(i, {lane - 2.5f, 0.f, centre.z + 12.f * static_cast<float>(i % 4)}));
  }
  // Boxes on a square grid around the circles, as dense as their number needs within 400 m.
  const int side = static_cast<int>(std::ceil(std::sqrt(shape.staticBoxes * 1.3f)));
  const float spacing = 400.f / static_cast<float>(std::max(side, 1));
  int placed = 0;
  for (int row = 0; row < side && placed < shape.staticBoxes; ++row) {
    for (int column = 0; column < side && placed < shape.staticBoxes; ++column) {
      const glm::vec3 at(-200.f + column * spacing, 1.f, -200.f + row * spacing);
      if (glm::length(glm::vec2(at.x - centre.x, at.z - centre.z)) < kClearRadius) continue;
      if (at.x > centre.x && std::abs(at.z - centre.z) < kClearRadius) continue;  // the other vehicles' circles
      objects.push_back({{"name", "box" + std::to_string(placed++)},
                         {"position", {at.x, at.y, at.z}},
                         {"components", {{{"type", "BoxCollider"}, {"size", {2, 2, 2}}}}}});
    }
  }
  return objects;
}

void physicsStep(benchmark::State& state, SceneShape shape) {
  BenchWorld world;
  const json objects = benchObjects(world, shape);
  Engine& engine = world.start(objects, "Bench");
  for (int i = 0; i < 100; ++i) engine.frame(Clock::kFixedStep);  // settled and moving
  for (auto _ : state) engine.frame(Clock::kFixedStep);
}

void configure(benchmark::internal::Benchmark* bench) {
  bench->Iterations(kStepsPerRepetition)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(physicsStep, a_ground_vehicle_20_triggers, SceneShape{1, 0})->Apply(configure);
BENCHMARK_CAPTURE(physicsStep, b_plus_200_static_boxes, SceneShape{1, 200})->Apply(configure);
BENCHMARK_CAPTURE(physicsStep, c_plus_2000_static_boxes, SceneShape{1, 2000})->Apply(configure);
BENCHMARK_CAPTURE(physicsStep, d_ten_vehicles, SceneShape{10, 0})->Apply(configure);
BENCHMARK_CAPTURE(physicsStep, e_plus_12_traffic_cars_12_walkers, SceneShape{1, 0, 12})->Apply(configure);
BENCHMARK_CAPTURE(physicsStep, f_plus_60_cones, SceneShape{1, 0, 0, true})->Apply(configure);

}  // namespace
}  // namespace curbside

BENCHMARK_MAIN();
