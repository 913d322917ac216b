#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/register_anim_types.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/register_audio_types.h"
#include "engine/core/preferences_store.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/register_render_types.h"
#include "engine/ui/register_ui_types.h"
#include "game/gameplay/game_play_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/register_gameplay_types.h"
#include "game/rewind/register_rewind_types.h"
#include "game/services/analytics_fixture.h"
#include "game/world/register_world_types.h"
#include "sdk/analytics/analytics_service.h"
#include "vehicle/register_vehicle_types.h"

namespace curbside::game::test {

// Physics steps are 0.02 s; frames of exactly one step keep scaled time and physics in lockstep.
inline constexpr double kStep = 0.02;

// How many level slots the scene holds per mode; the catalogue needs 30, 10 and 10.
struct SlotCounts {
  int parking = 30;
  int school = 10;
  int city = 10;
};

// Where the scene puts the start point of a level: a spot of its own per (mode, level), on the ground, turned by a
// yaw of its own, so that a placed vehicle tells which start point it took.
inline glm::vec3 startPointPosition(int mode, int level) {
  return {60.f * static_cast<float>(mode - 2), 0.05f, 12.f * static_cast<float>(level - 15)};
}
inline float startPointYaw(int level) { return 7.f * static_cast<float>(level); }

// The LevelManager component of the fixture scene, and the GamePlayManager component.
inline nlohmann::json& loaderData(nlohmann::json& scene) { return scene["objects"][1]["components"][0]; }
inline nlohmann::json& managerData(nlohmann::json& scene) { return scene["objects"][0]["components"][0]; }

// The gameplay scene fixture (data/gameplay_scene.json: manager, loader, two real vehicles 1 and 3 on a ground,
// camera, driving display, panels, sounds) completed with the per-level and per-vehicle slots the loader's arrays
// need, which are generated here: layouts "Layouts/M<mode>L<level>", start points, environments "Env<mode>",
// mirrors "Mirror<c>", final cameras "FinalCam<c>" and placeholder vehicles for 2 and 4 to 10.
inline nlohmann::json gameplaySceneJson(SlotCounts counts = {}) {
  std::ifstream file(CURBSIDE_TESTS_DIR "/game/gameplay/data/gameplay_scene.json");
  nlohmann::json scene = nlohmann::json::parse(file);
  nlohmann::json slots = {{"name", "Slots"}, {"children", nlohmann::json::array()}};
  auto add = [&slots](nlohmann::json object) { slots["children"].push_back(std::move(object)); };
  auto ref = [](const std::string& id) { return nlohmann::json{{"ref", id}}; };

  nlohmann::json& loader = loaderData(scene);
  const char* layoutFields[] = {"levels", "levelsSchool", "levelsCity"};
  const char* startFields[] = {"startingPoints", "startingPointsSchool", "startingPointsCity"};
  const int levelCounts[] = {counts.parking, counts.school, counts.city};
  for (int mode = 1; mode <= 3; ++mode) {
    const std::string environment = "Env" + std::to_string(mode);
    add({{"name", environment}, {"id", environment}, {"active", false}});
    loader["env"].push_back(ref(environment));
    for (int level = 1; level <= levelCounts[mode - 1]; ++level) {
      const std::string layout = "M" + std::to_string(mode) + "L" + std::to_string(level);
      const std::string start = "Start" + layout;
      const glm::vec3 position = startPointPosition(mode, level);
      add({{"name", layout}, {"id", layout}, {"active", false}});
      add({{"name", start},
           {"id", start},
           {"position", {position.x, position.y, position.z}},
           {"rotation", {0.f, startPointYaw(level), 0.f}}});
      loader[layoutFields[mode - 1]].push_back(ref(layout));
      loader[startFields[mode - 1]].push_back(ref(start));
    }
  }
  for (int vehicle = 1; vehicle <= LevelManager::kVehicleCount; ++vehicle) {
    const std::string number = std::to_string(vehicle);
    add({{"name", "Mirror" + number}, {"id", "mirror" + number}, {"active", false}});
    add({{"name", "FinalCam" + number}, {"id", "finalCam" + number}, {"active", false}});
    loader["mirror"].push_back(ref("mirror" + number));
    loader["finalCams"].push_back(ref("finalCam" + number));
    const bool real = vehicle == 1 || vehicle == 3;
    if (!real) add({{"name", "Vehicle" + number}, {"id", "car" + number}, {"active", false}});
    loader["players"].push_back(ref("car" + number));
  }
  scene["objects"].push_back(std::move(slots));
  return scene;
}

// An engine with every type the gameplay scene uses, the clips of its sounds, and the scenes its exits load.
class GameplaySceneFixture : public AnalyticsFixture {
 protected:
  void registerTypes(TypeRegistry& types) override {
    AnalyticsFixture::registerTypes(types);
    registerPhysicsTypes(types);
    vehicle::registerVehicleTypes(types);
    registerUiTypes(types);
    registerAudioTypes(types);
    registerAnimTypes(types);
    registerRenderTypes(types);
    registerRewindTypes(types);
    registerWorldTypes(types);
    registerGameplayTypes(types);
  }

  GameplaySceneFixture() {
    sdk::AnalyticsService::of(engine()).client().enableCollection();
    for (const char* exit : {"MainMenu", "LevelSelection", "VehicleSelection", "CharacterSelection"}) {
      writeScene(exit, R"({"objects": []})");
    }
  }

  // Registers the clips, writes "GamePlay" with `counts` slots (and whatever `edit` changes) and loads it for
  // (mode, level) with `vehicle`, then runs the first frame: the manager's start-up and the loader's level.
  void startLevel(int mode, int level, int vehicle = 1, SlotCounts counts = {},
                  const std::function<void(nlohmann::json&)>& edit = {}) {
    AudioClips& clips = AudioSystem::of(engine()).clips();
    for (const char* clip : {"click", "alarm", "belt", "ignition", "beep", "crash", "taa"}) clips.add(clip, 1.0);
    GameConstants& state = GameConstants::get();
    state.activeMode = mode;
    state.activeLevel = level;
    state.activeCharacter = vehicle;
    nlohmann::json scene = gameplaySceneJson(counts);
    if (edit) edit(scene);
    writeScene("GamePlay", scene.dump());
    engine().scenes().loadNow("GamePlay");
    step(1, kStep);
  }

  bool active(const std::string& path) { return object(path).activeSelf(); }
  GamePlayManager& gpm() { return *object("Manager").getComponent<GamePlayManager>(); }
  LevelManager& lm() { return *object("Loader").getComponent<LevelManager>(); }
  template <class T>
  T& on(const std::string& path) {
    T* found = object(path).getComponent<T>();
    if (!found) throw std::runtime_error("no such component on " + path);
    return *found;
  }
  // Calls an operation by name, as a button of the scene does.
  void press(const std::string& operation, const Argument& argument = {}) {
    engine().types().call(gpm(), operation, argument);
  }

  // What the preferences file holds: the values that a save made durable.
  PreferencesStore savedPreferences() {
    return PreferencesStore(folder().path() / "data" / "preferences.json", engine().log());
  }

  // The names of the analytics events so far, and the level parameter of the named event's last occurrence.
  std::vector<std::string> eventNames() const {
    std::vector<std::string> names;
    for (const auto& event : recordedEvents()) names.push_back(event["name"]);
    return names;
  }
  std::optional<std::int64_t> lastLevelOf(const std::string& eventName) const {
    std::optional<std::int64_t> level;
    for (const auto& event : recordedEvents()) {
      if (event["name"] != eventName) continue;
      for (const auto& parameter : event["parameters"]) {
        if (parameter["name"] == "level") level = parameter["value"];
      }
    }
    return level;
  }
};

}  // namespace curbside::game::test
