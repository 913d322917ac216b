#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver/driver_commands.h"
#include "app/scenario/scenario_language.h"
#include "app/scenario/scenario_parser.h"
#include "app/scenario/scenario_runner.h"
#include "engine/anim/register_anim_types.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/ui/register_ui_types.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_scene_fixture.h"

namespace curbside::test {

// The cockpit of the driver's test scene: the gear lever sets the car's neutral-gear flag (the park flag), and every
// control it is given writes its name and the car's z at the time to `pressed`.
class Cockpit : public Behaviour {
 public:
  Ref<SceneObject> car;
  std::vector<std::string> pressed;
  std::vector<float> pressedAtZ;

  void belt() { note("belt"); }
  void drive() {
    note("drive");
    auto& vehicle = *car->getComponent<vehicle::VehicleController>();
    vehicle.neutralGear = false;
    if (vehicle.currentGear() < 0) vehicle.startGearChange(0);
  }
  void reverse() {
    note("reverse");
    auto& vehicle = *car->getComponent<vehicle::VehicleController>();
    vehicle.neutralGear = false;
    vehicle.startGearChange(-1);
  }
  void park() {
    note("park");
    car->getComponent<vehicle::VehicleController>()->neutralGear = true;
  }
  void indicate() { note("indicate"); }

  static void registerType(TypeRegistry& types) {
    types.add<Cockpit>("Cockpit")
        .field("car", &Cockpit::car)
        .operation("belt", &Cockpit::belt)
        .operation("drive", &Cockpit::drive)
        .operation("reverse", &Cockpit::reverse)
        .operation("park", &Cockpit::park)
        .operation("indicate", &Cockpit::indicate);
  }

 private:
  void note(const std::string& what) {
    pressed.push_back(what);
    pressedAtZ.push_back(car->transform().position().z);
  }
};

// The saloon on its ground (see vehicleScene) with a driving display: pedals and steering buttons held down on the
// engine's control panel, and tap buttons for the cockpit. The controls file of the routes folder names them.
inline std::string drivingDisplay() {
  auto tap = [](const std::string& name, const std::string& operation, bool active = true) {
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "components": [{"type": "Button", "onClick": [{"target": {"ref": "cockpit"}, "operation": ")" +
           operation + R"("}]}]})";
  };
  auto held = [](const std::string& name, const std::string& operation) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "Button", "onPress": [{"target": {"ref": "panel"},
      "operation": "press)" +
           operation + R"("}], "onRelease": [{"target": {"ref": "panel"}, "operation": "release)" + operation +
           R"("}]}]})";
  };
  return R"({"name": "Display", "components": [{"type": "DriverControlPanel", "id": "panel"},
      {"type": "Cockpit", "id": "cockpit", "car": {"ref": "car"}}], "children": [)" +
         held("Throttle", "Throttle") + "," + held("Brake", "Brake") + "," + held("Left", "SteerLeft") + "," +
         held("Right", "SteerRight") + "," + tap("Belt", "belt") + "," + tap("Drive", "drive") + "," +
         tap("Reverse", "reverse") + "," + tap("Park", "park") + "," + tap("Indicator", "indicate") + "]}";
}

inline constexpr const char* kControls = R"({
  "hint": ["Display/Hint"], "belt": ["Display/Belt"], "drive": ["Display/Drive"], "reverse": ["Display/Reverse"],
  "park": ["Display/Park"],
  "throttle": ["Display/Throttle"], "brake": ["Display/Brake"], "steerLeft": ["Display/Left"],
  "steerRight": ["Display/Right"], "indicator": ["Display/Indicator"],
  "indicatorLeft": ["Display/Indicator"]})";

class DriverFixture : public VehicleSceneFixture {
 protected:
  static constexpr int kFrameLimit = 6000;

  void registerTypes(TypeRegistry& types) override {
    VehicleSceneFixture::registerTypes(types);
    registerUiTypes(types);
    registerAnimTypes(types);
    Cockpit::registerType(types);
  }

  // The car standing in park (as a level starts), with the display and `extra` objects.
  void loadDrivingScene(const std::string& extra = "") {
    writeControls(kControls);
    loadVehicleScene(drivingDisplay() + (extra.empty() ? "" : "," + extra), R"(, "neutralGear": true)");
  }
  void writeControls(const std::string& json) { folder().write("assets/routes/controls.json", json); }
  void writeRoute(const std::string& name, const std::string& json) {
    folder().write("assets/routes/" + name + ".json", json);
  }
  Cockpit& cockpit() { return component<Cockpit>("Display"); }
  glm::vec3 carPosition() { return object("car").transform().position(); }

  app::ScenarioLanguage& language() {
    if (!language_) {
      language_ = std::make_unique<app::ScenarioLanguage>(engine());
      app::registerDriverCommands(*language_);
    }
    return *language_;
  }
  app::Scenario parse(std::string_view text) { return app::parseScenario(text, "test.scn", language()); }

  // Runs `text` the way a runtime does, in frames of 1/60 s, to its end or the frame limit; its exit code.
  int runScript(std::string_view text) {
    app::ScenarioRunner runner(language(), parse(text));
    frames_ = 0;
    while (true) {
      runner.beforeFrame();
      if (runner.finished() || frames_ == kFrameLimit) break;
      engine().frame(1.0 / 60.0);
      ++frames_;
      runner.afterFrame();
    }
    return runner.exitCode();
  }
  int frames() const { return frames_; }

 private:
  std::unique_ptr<app::ScenarioLanguage> language_;
  int frames_ = 0;
};

}  // namespace curbside::test
