// Frame time in a window, split into simulation (engine.frame) and drawing (world, UI, swap), on the busiest
// scene so far: a parking lot of ten vehicles on ray-cast wheels with the shown wheels they turn, cones, barriers,
// buildings, bay markings, traffic lights, pedestrians, a mirror camera and a driving display; and on two shipped
// levels. Needs a display:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/test/bench/bench_frame --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "app/game_setup.h"
#include "app/register_all_types.h"
#include "app/window/window_session.h"
#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "game/state/game_constants.h"

namespace curbside {
namespace {

using nlohmann::json;

json meshObject(const std::string& name, json position, json scale, int mesh, json material,
                json rotation = {0, 0, 0}) {
  return {{"name", name},
          {"position", position},
          {"rotation", rotation},
          {"scale", scale},
          {"components", {{{"type", "MeshRenderer"}, {"mesh", mesh}, {"materials", json::array({material})}}}}};
}

json vehicle(int index) {
  const std::string id = "car" + std::to_string(index);
  const float x = -18.f + 4.f * static_cast<float>(index);
  json wheels = json::array(), refs = json::array();
  const float corners[4][2] = {{-0.8f, 1.3f}, {0.8f, 1.3f}, {-0.8f, -1.3f}, {0.8f, -1.3f}};
  for (int w = 0; w < 4; ++w) {
    const std::string wheelId = id + "w" + std::to_string(w);
    json wheel = {
        {"id", wheelId}, {"name", "Wheel" + std::to_string(w)}, {"position", {corners[w][0], 0.33, corners[w][1]}}};
    wheel["children"] = json::array(
        {meshObject("Tyre", {0, 0, 0}, {0.66, 0.24, 0.66}, 2, {{"colour", {0.08, 0.08, 0.08, 1}}}, {0, 0, 90})});
    wheels.push_back(wheel);
    refs.push_back({{"ref", wheelId}});
  }
  json children = wheels;
  children.push_back(
      meshObject("Body", {0, 0.85, 0}, {1.8, 1.1, 4.2}, 5, {{"colour", {0.2 + 0.07 * index, 0.3, 0.8, 1}}}));
  children.push_back({{"name", "Hull"},
                      {"position", {0, 0.8, 0}},
                      {"components", {{{"type", "BoxCollider"}, {"size", {1.8, 0.8, 4.2}}}}}});
  return {{"id", id},
          {"name", "Car" + std::to_string(index)},
          {"position", {x, 0.05, 0}},
          {"components",
           {{{"type", "RigidBody"}, {"centerOfMass", {0, 0.5, 0}}},
            {{"type", "VehicleController"}, {"registerAsPlayer", index == 0}, {"wheelObjects", refs}}}},
          {"children", children}};
}

json hud() {
  json widgets = json::array();
  const auto widget = [&](const std::string& name, json anchor, json position, json size, json components) {
    components.push_back({{"type", "UiRect"}, {"anchor", anchor}, {"position", position}, {"size", size}});
    widgets.push_back({{"name", name}, {"components", components}});
  };
  const auto button = [&](const std::string& name, json anchor, json position, json size, const std::string& label) {
    widget(name, anchor, position, size,
           json::array({{{"type", "Image"}, {"sprite", "button"}},
                        {{"type", "Button"}, {"clickSound", "click"}},
                        {{"type", "Text"}, {"text", label}, {"fontSize", 24}, {"alignment", 1}}}));
  };
  widget("Wheel", {0, 1}, {150, -150}, {220, 220},
         json::array({{{"type", "Image"}, {"sprite", "steering_wheel"}}, {{"type", "SteeringWheel"}}}));
  widget("Brake", {1, 1}, {-260, -110}, {110, 170},
         json::array({{{"type", "Image"}, {"sprite", "pedal"}}, {{"type", "Button"}}}));
  widget("Throttle", {1, 1}, {-110, -120}, {100, 190},
         json::array({{{"type", "Image"}, {"sprite", "pedal"}}, {{"type", "Button"}}}));
  for (int i = 0; i < 3; ++i) {
    widget("Heart" + std::to_string(i), {0, 0}, {40 + 50 * i, 40}, {44, 40},
           json::array({{{"type", "Image"}, {"sprite", "heart"}}}));
  }
  widget("Score", {0.5, 0}, {0, 40}, {300, 50},
         json::array({{{"type", "Text"}, {"text", "Score 120"}, {"fontSize", 32}, {"alignment", 1}}}));
  widget("Countdown", {1, 0}, {-120, 40}, {200, 50},
         json::array({{{"type", "Text"}, {"text", "01:42"}, {"fontSize", 32}, {"alignment", 2}}}));
  widget("Mirror", {0.5, 0}, {0, 120}, {320, 110}, json::array({{{"type", "Image"}, {"sprite", "mirror"}}}));
  const char* gears[] = {"P", "D", "R"};
  for (int i = 0; i < 3; ++i) button(std::string("Gear") + gears[i], {1, 0.5}, {-60, -80 + 80 * i}, {70, 70}, gears[i]);
  button("IndicatorLeft", {0.5, 1}, {-200, -50}, {120, 60}, "<");
  button("Hazard", {0.5, 1}, {0, -50}, {120, 60}, "!");
  button("IndicatorRight", {0.5, 1}, {200, -50}, {120, 60}, ">");
  return {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", widgets}};
}

json parkingLot() {
  json objects = json::array();
  objects.push_back({{"name", "Camera"},
                     {"position", {0, 9, -22}},
                     {"rotation", {22, 0, 0}},
                     {"components", {{{"type", "Camera"}}, {{"type", "AudioListener"}}}}});
  objects.push_back({{"name", "Mirror"},
                     {"position", {0, 2, 4}},
                     {"rotation", {5, 180, 0}},
                     {"components", {{{"type", "Camera"}, {"targetTexture", "mirror"}}}}});
  objects.push_back({{"name", "Sun"}, {"rotation", {50, 30, 0}}, {"components", {{{"type", "Light"}}}}});
  json ground = meshObject("Ground", {0, 0, 0}, {200, 1, 200}, 1, {{"texture", "asphalt"}});
  objects.push_back(ground);
  objects.push_back({{"name", "GroundBody"},
                     {"position", {0, -0.5, 0}},
                     {"components", {{{"type", "BoxCollider"}, {"size", {200, 1, 200}}}}}});
  for (int i = 0; i < 4; ++i)
    objects.push_back(
        meshObject("Road" + std::to_string(i), {-30 + 20 * i, 0.005, 30}, {8, 1, 60}, 1, {{"texture", "road"}}));
  for (int i = 0; i < 20; ++i) {
    objects.push_back(
        meshObject("Bay" + std::to_string(i), {-28 + 3 * i, 0.01, 12}, {2.6, 1, 5}, 1, {{"texture", "bay"}}));
  }
  for (int i = 0; i < 10; ++i) objects.push_back(vehicle(i));
  for (int i = 0; i < 80; ++i) {
    json cone = meshObject("Cone" + std::to_string(i), {-40 + i, 0.4, 20 + (i % 4) * 2}, {0.4, 0.8, 0.4}, 3,
                           {{"colour", {1, 0.45, 0.05, 1}}});
    cone["components"].push_back({{"type", "BoxCollider"}, {"size", {1, 1, 1}}});
    objects.push_back(cone);
  }
  for (int i = 0; i < 12; ++i) {
    objects.push_back(
        meshObject("Barrier" + std::to_string(i), {-30 + 5 * i, 0.5, -8}, {3, 1, 0.3}, 0, {{"texture", "stripes"}}));
  }
  for (int i = 0; i < 16; ++i) {
    const float height = 6.f + static_cast<float>(i % 5) * 3.f;
    objects.push_back(meshObject("Building" + std::to_string(i), {-60 + 8 * i, height / 2, 70}, {7, height, 7}, 0,
                                 {{"texture", "windows"}, {"colour", {0.85, 0.8, 0.7, 1}}}));
  }
  for (int i = 0; i < 4; ++i) {
    json pole = meshObject("Light" + std::to_string(i), {-20 + 13 * i, 2, 24}, {0.2, 4, 0.2}, 2,
                           {{"colour", {0.2, 0.2, 0.2, 1}}});
    for (int lamp = 0; lamp < 3; ++lamp) {
      pole["children"].push_back(meshObject("Lamp", {0, 0.35 - 0.1 * lamp, -1}, {1.5, 0.05, 1.5}, 4,
                                            {{"colour", {0.9, 0.1 + 0.4 * lamp, 0.1, 1}}}));
    }
    objects.push_back(pole);
  }
  for (int i = 0; i < 10; ++i) {
    json figure = meshObject("Pedestrian" + std::to_string(i), {-15 + 3 * i, 0.8, 27}, {0.45, 1.6, 0.45}, 2,
                             {{"colour", {0.2, 0.3 + 0.05 * i, 0.6, 1}}});
    figure["children"].push_back(
        meshObject("Head", {0, 0.62, 0}, {0.55, 0.3, 0.55}, 4, {{"colour", {0.9, 0.75, 0.6, 1}}}));
    objects.push_back(figure);
  }
  objects.push_back(hud());
  return {{"objects", objects}};
}

// A window on an engine that plays one scene: the synthetic busy lot in a folder of its own (`shipped` empty), or
// a shipped level from an assets folder.
struct BenchWindow {
  explicit BenchWindow(const std::filesystem::path& shipped) {
    folder = std::filesystem::temp_directory_path() / ("curbside-frame-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "assets" / "scenes");
    EngineSettings settings;
    settings.assetsDir = shipped.empty() ? folder / "assets" : shipped;
    settings.dataDir = folder / "data";
    settings.echoLog = false;
    engine = std::make_unique<Engine>(settings);
    if (shipped.empty()) {
      app::registerAllTypes(engine->types());
    } else {
      app::CommandLine options;
      options.offline = true;
      app::prepareGame(*engine, options);
    }
    session = std::make_unique<app::WindowSession>(*engine, app::WindowOptions{true});
  }
  ~BenchWindow() {
    session.reset();
    engine.reset();
    std::filesystem::remove_all(folder);
  }
  void frame() {
    session->readEvents();
    engine->frame(1.0 / 60);
    session->draw();
  }

  std::filesystem::path folder;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<app::WindowSession> session;
};

std::unique_ptr<BenchWindow> busyLot() {
  auto window = std::make_unique<BenchWindow>(std::filesystem::path());
  std::ofstream(window->folder / "assets" / "scenes" / "ParkingLot.json") << parkingLot().dump();
  window->engine->scenes().loadNow("ParkingLot");
  for (int i = 0; i < 60; ++i) window->frame();  // vehicles settle on their wheels, every texture is made
  return window;
}

// A shipped level as the player starts it, timed from two seconds in (the start's fade and hint are over). The
// assets are CURBSIDE_BENCH_ASSETS, default the source tree's, so that one binary can time older assets too.
std::function<std::unique_ptr<BenchWindow>()> shippedLevel(int mode, int level) {
  return [mode, level] {
    const char* chosen = std::getenv("CURBSIDE_BENCH_ASSETS");
    auto window = std::make_unique<BenchWindow>(chosen ? chosen : CURBSIDE_ASSETS_DIR);
    game::GameConstants& state = game::GameConstants::get();
    state.activeMode = mode;
    state.activeLevel = level;
    window->engine->scenes().loadNow("GamePlay");
    for (int i = 0; i < 120; ++i) window->frame();
    return window;
  };
}

// One window at a time, kept over the repetitions of one benchmark (they run one after another).
BenchWindow& bench(const std::string& name, const std::function<std::unique_ptr<BenchWindow>()>& open) {
  static std::string current;
  static std::unique_ptr<BenchWindow> window;
  if (current != name) {
    window.reset();
    window = open();
    current = name;
  }
  return *window;
}

// CPU time of the whole process (the driver's raster threads included), in milliseconds: steadier than the wall
// clock on a shared machine, where the raster threads wait for cores.
double processCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One whole frame per iteration, timed in two parts: the simulation (steps 1 to 8: behaviours, about 0.83 fixed
// physics steps a frame at 60 Hz, scene upkeep) and the drawing (step 9: shadow map, mirror, main view, UI and the
// swap at 1280 x 720). The time counters are milliseconds per frame, the others what the last frame asked of the
// driver; the run's medians are over its repetitions.
void timeFrames(benchmark::State& state, BenchWindow& window) {
  double simulation = 0.0, drawing = 0.0;
  const double cpuStart = processCpuMilliseconds();
  for (auto _ : state) {
    window.session->readEvents();
    const auto start = std::chrono::steady_clock::now();
    window.engine->frame(1.0 / 60);
    const double simulated = millisecondsSince(start);
    const auto drawStart = std::chrono::steady_clock::now();
    window.session->draw();
    const double drawn = millisecondsSince(drawStart);
    simulation += simulated;
    drawing += drawn;
    state.SetIterationTime((simulated + drawn) / 1000.0);
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["simulation_ms"] = simulation / frames;
  state.counters["drawing_ms"] = drawing / frames;
  state.counters["process_cpu_ms"] = (processCpuMilliseconds() - cpuStart) / frames;
  const DrawCounts& counts = window.session->renderer().counts();
  state.counters["draws"] = counts.drawCalls;
  state.counters["instances"] = counts.instances;
  state.counters["triangles"] = static_cast<double>(counts.triangles);
  state.counters["programs"] = counts.programChanges;
  state.counters["binds"] = counts.textureBinds;
}

void BM_Frame(benchmark::State& state) { timeFrames(state, bench("busy lot", busyLot)); }
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(240)->Repetitions(5);

// The shipped city level with its buildings, signs, signals and walkers, and a car park with walls and lamp posts:
// ten seconds of the player's car standing at the start.
void BM_CityLevel(benchmark::State& state) { timeFrames(state, bench("city", shippedLevel(3, 2))); }
BENCHMARK(BM_CityLevel)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600)->Repetitions(3);

void BM_ParkingLevel(benchmark::State& state) { timeFrames(state, bench("parking", shippedLevel(1, 17))); }
BENCHMARK(BM_ParkingLevel)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600)->Repetitions(3);

}  // namespace
}  // namespace curbside

BENCHMARK_MAIN();
