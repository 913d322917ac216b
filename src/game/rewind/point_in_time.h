#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/field_codec.h"

namespace curbside::game {

// One sample of a rewind history: a world pose.
struct PointInTime {
  glm::vec3 position{0.f};                 // m, world
  glm::quat rotation{1.f, 0.f, 0.f, 0.f};  // world

  PointInTime() = default;
  PointInTime(glm::vec3 position, glm::quat rotation) : position(position), rotation(rotation) {}
};

}  // namespace curbside::game

namespace curbside {

// Data: {"position": [x, y, z], "rotation": [pitch, yaw, roll]} (Euler degrees), either key optional.
template <>
struct FieldCodec<game::PointInTime> {
  static void read(game::PointInTime& value, const nlohmann::json& data, LoadContext& context);
  static nlohmann::json write(const game::PointInTime& value);
};

}  // namespace curbside
