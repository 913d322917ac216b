#pragma once

#include <string>

#include "engine/physics/physics_scene_fixture.h"
#include "vehicle/register_vehicle_types.h"
#include "vehicle/vehicle_controller.h"

namespace curbside::test {

// A saloon with two box colliders (hull and cabin) standing on a large flat ground, facing +z. `extra` adds objects
// to the scene; `controller` adds fields to its VehicleController.
inline std::string vehicleScene(const std::string& extra = "", const std::string& controller = "") {
  return R"({"objects": [
    {"name": "ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [600, 1, 600]}]},
    {"name": "car", "id": "car", "tag": "Player", "position": [0, 0.05, 0], "components": [
      {"type": "RigidBody", "centerOfMass": [0, 0.5, 0]},
      {"type": "VehicleController", "registerAsPlayer": true)" +
         controller + R"(},
      {"type": "ReplayRecorder"}, {"type": "PhysicsJournal"}],
     "children": [
      {"name": "hull", "position": [0, 0.75, 0], "components": [
        {"type": "BoxCollider", "size": [1.8, 0.7, 4.2]}, {"type": "PhysicsJournal"}]},
      {"name": "cabin", "position": [0, 1.35, -0.2], "components": [
        {"type": "BoxCollider", "size": [1.6, 0.5, 2.2]}, {"type": "PhysicsJournal"}]}]})" +
         (extra.empty() ? "" : "," + extra) + "]}";
}

class VehicleSceneFixture : public PhysicsSceneFixture {
 protected:
  void registerTypes(TypeRegistry& types) override {
    PhysicsSceneFixture::registerTypes(types);
    vehicle::registerVehicleTypes(types);
  }
  // Each load gets a scene name of its own: the loader keeps files it has read.
  void loadVehicleScene(const std::string& extra = "", const std::string& controller = "") {
    loadScene("Drive" + std::to_string(++loads_), vehicleScene(extra, controller));
  }
  vehicle::VehicleController& car() { return component<vehicle::VehicleController>("car"); }
  Transform& carTransform() { return object("car").transform(); }
  // Holds a key for `seconds` of physics steps, then lets go.
  void holdKey(Key key, double seconds) {
    engine().input().press(key);
    physicsSteps(stepsIn(seconds));
    engine().input().release(key);
  }
  static int stepsIn(double seconds) { return static_cast<int>(seconds / Clock::kFixedStep + 0.5); }

 private:
  int loads_ = 0;
};

}  // namespace curbside::test
