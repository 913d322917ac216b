#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/field_use.h"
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

  static constexpr const char* kDataName = "pose";
  template <class Self, class Visit>
  static void visitFields(Self& self, Visit&& visit) {
    visit("object", self.object, FieldUse::Required);
    visit("position", self.position);
    visit("rotation", self.rotation);
    visit("active", self.active);
  }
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

  static constexpr const char* kDataName = "state";
  template <class Self, class Visit>
  static void visitFields(Self& self, Visit&& visit) {
    visit("name", self.name);
    visit("parameter", self.parameter);
    visit("value", self.value);
    visit("duration", self.duration);
    visit("poses", self.poses);
  }
};

}  // namespace curbside
