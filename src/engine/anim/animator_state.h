#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/tracked.h"

namespace curbside {

class SceneObject;

// Where one object stands in a state, local to its parent, and whether it shows. A part left out keeps whatever it
// has. Data: {"object": {"ref": "id"}, "position": [x, y, z], "rotation": [pitch, yaw, roll], "active": true},
// with "object" required. Position and rotation ease in; "active" takes effect the moment the state is entered,
// which is how a state shows a picture (a highlight, a hint) that has no pose to ease.
struct AnimatorPose {
  Ref<SceneObject> object;
  std::optional<glm::vec3> position;
  std::optional<glm::quat> rotation;
  std::optional<bool> active;
};

// A pose set shown while its condition holds: the bool parameter `parameter` equals `value`. A state with no
// parameter always holds; list it last as the state shown when no other does. Data: {"name", "parameter",
// "value" (default true), "duration" (seconds, default 0.25), "poses": [POSE, ...]}.
struct AnimatorState {
  std::string name;
  std::string parameter;
  bool value = true;
  // Scaled seconds at animator speed 1 to ease from the poses the objects had into this state's poses.
  float duration = 0.25f;
  std::vector<AnimatorPose> poses;
};

template <>
struct FieldCodec<AnimatorPose> {
  static void read(AnimatorPose& value, const nlohmann::json& data, LoadContext& context);
  static nlohmann::json write(const AnimatorPose& value);
};

template <>
struct FieldCodec<AnimatorState> {
  static void read(AnimatorState& value, const nlohmann::json& data, LoadContext& context);
  static nlohmann::json write(const AnimatorState& value);
};

}  // namespace curbside
