#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/gameplay/game_play_manager.h"
#include "game/world/world_fixture.h"
#include "support/physics_journal.h"
#include "vehicle/register_vehicle_types.h"
#include "vehicle/vehicle_controller.h"

namespace curbside::game {

// The level objects' scene, zones_scene.json beside this file: a gameplay manager and a level loader that only hold
// the scene's references (their own start-up is not under test here), a real vehicle "Car" standing in "Zone" (a
// DestinationPoint) on a ground, an idle "SecondCar", three loose cones ahead of the car, an animated barrier
// "Barrier/Arm", the cameras, the driving display with the gear selector's animator and three hearts, the dialog,
// the panels and two sounds.
class ZonesFixture : public WorldFixture {
 protected:
  static constexpr int kSettleSteps = 25;  // the vehicle comes to rest on its springs

  void registerTypes(TypeRegistry& types) override {
    WorldFixture::registerTypes(types);
    vehicle::registerVehicleTypes(types);
    test::PhysicsJournal::registerType(types);
  }

  // Loads the scene in parking level `level`, with the zone tagged `zoneTag` and whatever `edit` changes in the
  // data, and lets the vehicle settle.
  void loadZones(int level, const std::string& zoneTag, const std::function<void(nlohmann::json&)>& edit = {}) {
    for (const char* clip : {"crash", "taa"}) AudioSystem::of(engine()).clips().add(clip, 1.0);
    GameConstants::get().activeLevel = level;
    std::ifstream file(CURBSIDE_TESTS_DIR "/game/world/objectives/data/zones_scene.json");
    nlohmann::json data = nlohmann::json::parse(file);
    if (edit) edit(data);
    loadScene("Zones", data.dump());
    object("Zone").setTag(zoneTag);
    physicsSteps(kSettleSteps);
  }

  // The data of the top-level object `name`.
  static nlohmann::json& objectData(nlohmann::json& data, const std::string& name) {
    for (auto& entry : data["objects"]) {
      if (entry["name"] == name) return entry;
    }
    throw std::runtime_error("no object " + name + " in the zones scene");
  }

  GamePlayManager& gpm() { return component<GamePlayManager>("Manager"); }
  vehicle::VehicleController& car() { return component<vehicle::VehicleController>("Car"); }
  bool active(const std::string& path) { return object(path).activeSelf(); }
  const std::string& look(const std::string& path) { return component<MeshRenderer>(path).material(0).name; }
  bool gearHint(const char* name) { return gpm().gearAnimator().getBool(name); }
  void moveCar(const glm::vec3& position) { object("Car").transform().setPosition(position); }
};

}  // namespace curbside::game
