/*
 * Converts animator states and their poses to and from JSON. Reading goes through the keys the
 * data has, so a key left out keeps the field's default and an unknown one is reported as a
 * failure. A state reads and writes its poses as a list, and each pose keeps the difference
 * between a part left out and a part that is set.
 */
#include "engine/anim/animator_state.h"

namespace curbside {

namespace {
// Used only for a key that is present, so the optional it returns is always set; an absent key
// leaves the pose's optional empty.
template <class V>
std::optional<V> readPart(const nlohmann::json& item, LoadContext& context) {
  V part{};
  FieldCodec<V>::read(part, item, context);
  return part;
}
}  // namespace

void FieldCodec<AnimatorPose>::read(AnimatorPose& value, const nlohmann::json& data, LoadContext& context) {
  detail::expect(data.is_object(), data, "a pose object", context);
  // Checked before the loop, which sees only the keys that are there and would pass over a missing
  // one. A null counts as missing.
  if (!data.contains("object") || data["object"].is_null()) context.fail("a pose needs an \"object\" reference");
  for (const auto& [key, item] : data.items()) {
    // Named so that it lives until the end of the iteration, while the value under this key is
    // read.
    auto step = context.at(key);
    if (key == "object")
      FieldCodec<Ref<SceneObject>>::read(value.object, item, context);
    else if (key == "position")
      value.position = readPart<glm::vec3>(item, context);
    else if (key == "rotation")
      value.rotation = readPart<glm::quat>(item, context);
    else if (key == "active")
      value.active = readPart<bool>(item, context);
    else
      context.fail("a pose has no key '" + key + "'");
  }
}

nlohmann::json FieldCodec<AnimatorPose>::write(const AnimatorPose& value) {
  nlohmann::json out = {{"object", FieldCodec<Ref<SceneObject>>::write(value.object)}};
  // Parts that are not set are left out: writing a zero position instead would make the state move
  // the object once read back.
  if (value.position) out["position"] = FieldCodec<glm::vec3>::write(*value.position);
  if (value.rotation) out["rotation"] = FieldCodec<glm::quat>::write(*value.rotation);
  if (value.active) out["active"] = *value.active;
  return out;
}

void FieldCodec<AnimatorState>::read(AnimatorState& value, const nlohmann::json& data, LoadContext& context) {
  detail::expect(data.is_object(), data, "a state object", context);
  for (const auto& [key, item] : data.items()) {
    auto step = context.at(key);
    if (key == "name")
      FieldCodec<std::string>::read(value.name, item, context);
    else if (key == "parameter")
      FieldCodec<std::string>::read(value.parameter, item, context);
    else if (key == "value")
      FieldCodec<bool>::read(value.value, item, context);
    else if (key == "duration")
      FieldCodec<float>::read(value.duration, item, context);
    else if (key == "poses")
      FieldCodec<std::vector<AnimatorPose>>::read(value.poses, item, context);
    else
      context.fail("a state has no key '" + key + "'");
  }
}

// Every key is written, even at its default, such as a duration of 0.25.
nlohmann::json FieldCodec<AnimatorState>::write(const AnimatorState& value) {
  return {{"name", value.name},
          {"parameter", value.parameter},
          {"value", value.value},
          {"duration", value.duration},
          {"poses", FieldCodec<std::vector<AnimatorPose>>::write(value.poses)}};
}

}  // namespace curbside
