/*
 * Converts a rewind pose to and from JSON through the vector and quaternion codecs. Both
 * directions use the same two keys; read rejects any other, and an absent key leaves its field as
 * the caller passed it.
 */
#include "game/rewind/point_in_time.h"

namespace curbside {

void FieldCodec<game::PointInTime>::read(game::PointInTime& value, const nlohmann::json& data, LoadContext& context) {
  detail::expect(data.is_object(), data, "a pose object", context);
  for (const auto& [key, item] : data.items()) {
    auto step = context.at(key);
    if (key == "position")
      FieldCodec<glm::vec3>::read(value.position, item, context);
    else if (key == "rotation")
      FieldCodec<glm::quat>::read(value.rotation, item, context);
    else
      context.fail("a pose has no key '" + key + "'");
  }
}

nlohmann::json FieldCodec<game::PointInTime>::write(const game::PointInTime& value) {
  return {{"position", FieldCodec<glm::vec3>::write(value.position)},
          {"rotation", FieldCodec<glm::quat>::write(value.rotation)}};
}

}  // namespace curbside
