#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/register_physics_types.h"
#include "game/cameras/register_camera_types.h"
#include "game/gameplay/register_gameplay_types.h"
#include "support/engine_fixture.h"

namespace curbside::game {

// A fresh engine with the camera types, the rigid body and the gameplay manager a follow camera reads.
class CameraFixture : public test::EngineFixture {
 protected:
  void registerTypes(TypeRegistry& types) override {
    registerPhysicsTypes(types);
    registerGameplayTypes(types);
    registerCameraTypes(types);
  }

  void loadObjects(const nlohmann::json& objects) { loadScene("Cameras", nlohmann::json{{"objects", objects}}.dump()); }

  // Frames of exactly one physics step each.
  Transform& pose(const std::string& path) { return object(path).transform(); }
};

inline nlohmann::json ref(const std::string& id) { return {{"ref", id}}; }

inline float horizontalDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// The rotation of `transform` equals `expected` up to the quaternion's sign.
inline bool sameRotation(const glm::quat& actual, const glm::quat& expected) {
  return std::abs(glm::dot(actual, expected)) > 1.f - 1e-6f;
}

}  // namespace curbside::game
