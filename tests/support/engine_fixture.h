#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "support/log_lines.h"
#include "support/temp_folder.h"

namespace curbside::test {

// A fresh engine per test, with its own assets and data folders in a temporary folder.
// Register the types a test needs in the constructor of a derived fixture.
class EngineFixture : public ::testing::Test {
 protected:
  // Types the test's scenes use; called for every engine the fixture makes.
  virtual void registerTypes(TypeRegistry& /*types*/) {}

  // Made on first use, so that a derived fixture's registerTypes takes part.
  Engine& engine() {
    if (!engine_) {
      engine_ = std::make_unique<Engine>(settings());
      registerTypes(engine_->types());
    }
    return *engine_;
  }
  Scene& scene() { return engine().scenes().active(); }

  // Writes assets/scenes/NAME.json (or templates/): the data a test loads.
  void writeScene(const std::string& name, const std::string& json) {
    folder_.write("assets/scenes/" + name + ".json", json);
  }
  void writeTemplate(const std::string& name, const std::string& json) {
    folder_.write("assets/templates/" + name + ".json", json);
  }
  void loadScene(const std::string& name, const std::string& json) {
    writeScene(name, json);
    engine().scenes().loadNow(name);
  }

  // Runs frames of `seconds` real time each.
  void step(int frames = 1, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < frames; ++i) engine().frame(seconds);
  }
  // Runs frames until `seconds` of real time have passed.
  void run(double seconds, double frame = 1.0 / 60.0) { step(static_cast<int>(seconds / frame + 0.5), frame); }
  // Frames of exactly one physics step each.
  void physicsSteps(int steps) { step(steps, Clock::kFixedStep); }

  // An object of the active scene, or of the objects kept across loads, by its path of names; a test that asks for
  // one that is not there fails with the path rather than crashing.
  SceneObject& object(const std::string& path) {
    SceneObject* found = engine().scenes().find(path);
    if (!found) throw std::runtime_error("no object '" + path + "'");
    return *found;
  }
  template <class T>
  T& component(const std::string& path) {
    T* found = object(path).getComponent<T>();
    if (!found) throw std::runtime_error("no such component on '" + path + "'");
    return *found;
  }
  // An operation by its registered name, as a button or a delayed call would run it.
  template <class T>
  void call(T& component, const std::string& operation, const Argument& argument = {}) {
    engine().types().call(component, operation, argument);
  }

  // Whether a console line contains `text`.
  bool logged(std::string_view text) { return engine().log().contains(text); }
  // How many console lines read exactly `line`.
  long linesLogged(std::string_view line) { return linesReading(engine().log(), line); }
  std::vector<std::string> linesStartingWith(std::string_view prefix) {
    return test::linesStartingWith(engine().log(), prefix);
  }

  // A new engine on the same folders: what a restart of the game sees.
  void restartEngine() { engine_.reset(); }

  const TempFolder& folder() const { return folder_; }

 private:
  EngineSettings settings() const {
    EngineSettings settings;
    settings.assetsDir = folder_.path() / "assets";
    settings.dataDir = folder_.path() / "data";
    settings.echoLog = false;
    return settings;
  }

  TempFolder folder_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace curbside::test
