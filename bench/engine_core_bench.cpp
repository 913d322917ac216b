// Engine core costs: loading a large scene, one frame of many behaviours, a crowded scheduler.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"

namespace curbside {
namespace {

// Three benchmarks time an engine through one small behaviour that turns its object each frame and
// can be called by name. Each benchmark builds its own engine over a temporary folder, fills a
// scene from a written JSON file or directly in code, and then times only the loop over the
// benchmark state. The behaviour must be registered with an engine before a scene file can name
// it.
class Spinner : public Behaviour {
 public:
  float speed = 30.f;
  int ticks = 0;
  // Scaling by the frame's time makes the turn independent of frame rate: speed 30 over 1/60 gives
  // 0.5 a frame.
  void onFrame() override { transform().rotate({0, speed * static_cast<float>(engine().clock().deltaTime()), 0}); }
  void tick() { ++ticks; }
  static void registerType(TypeRegistry& types) {
    types.add<Spinner>("Spinner").field("speed", &Spinner::speed).operation("tick", &Spinner::tick);
  }
};

struct BenchEngine {
  BenchEngine() {
    // The process id keeps two runs at the same time out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("curbside-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "assets" / "scenes");
    EngineSettings settings;
    settings.assetsDir = folder / "assets";
    settings.dataDir = folder / "data";
    settings.echoLog = false;
    engine = std::make_unique<Engine>(settings);
    Spinner::registerType(engine->types());
  }
  ~BenchEngine() {
    // The engine goes before the folder it was given is deleted; left to member destruction, it
    // would outlive the folder.
    engine.reset();
    std::filesystem::remove_all(folder);
  }
  void writeScene(const std::string& name, const nlohmann::json& scene) const {
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // load reads it.
    std::ofstream(folder / "assets" / "scenes" / (name + ".json")) << scene.dump();
  }
  std::filesystem::path folder;
  std::unique_ptr<Engine> engine;
};

// 5,000 objects in 500 groups of 10, each with a behaviour and a reference to its group.
nlohmann::json bigScene() {
  nlohmann::json objects = nlohmann::json::array();
  for (int group = 0; group < 500; ++group) {
    nlohmann::json children = nlohmann::json::array();
    // Nine children plus their group make ten objects, so 500 groups give 5,000.
    for (int i = 0; i < 9; ++i) {
      children.push_back({{"name", "item" + std::to_string(i)},
                          {"position", {i, 0, group}},
                          {"components", {{{"type", "Spinner"}, {"speed", 10.0 + i}}}}});
    }
    objects.push_back(
        {{"id", "g" + std::to_string(group)}, {"name", "group" + std::to_string(group)}, {"children", children}});
  }
  return {{"objects", objects}};
}

void BM_LoadSceneOf5000Objects(benchmark::State& state) {
  BenchEngine bench;
  bench.writeScene("Big", bigScene());
  bench.engine->scenes().loader().readJson("scenes/Big.json");  // parse once; measure building
  for (auto _ : state) bench.engine->scenes().loadNow("Big");
}
BENCHMARK(BM_LoadSceneOf5000Objects)->Unit(benchmark::kMillisecond);

void BM_FrameOf1000Behaviours(benchmark::State& state) {
  BenchEngine bench;
  Scene& scene = bench.engine->scenes().active();
  for (int i = 0; i < 1000; ++i) scene.createObject("o" + std::to_string(i)).addComponent<Spinner>();
  // One untimed frame keeps first-frame work out of the measurement.
  bench.engine->frame(1.0 / 60);
  for (auto _ : state) bench.engine->frame(1.0 / 60);
}
BENCHMARK(BM_FrameOf1000Behaviours)->Unit(benchmark::kMicrosecond);

void BM_FrameWith10000PendingDelayedCalls(benchmark::State& state) {
  BenchEngine bench;
  Spinner& spinner = bench.engine->scenes().active().createObject("host").addComponent<Spinner>();
  // Delays run from 1000 to 10999, far beyond a frame's 1/60, so these calls stay waiting while
  // frames are timed.
  for (int i = 0; i < 10000; ++i) spinner.callLater("tick", 1000.0 + i);
  for (auto _ : state) {
    // One call due and one made per frame keeps the scheduler at 10,000 pending.
    spinner.callLater("tick", 0.0);
    bench.engine->frame(1.0 / 60);
  }
}
BENCHMARK(BM_FrameWith10000PendingDelayedCalls)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace curbside

BENCHMARK_MAIN();
