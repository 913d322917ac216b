/*
 * Converts a Material to and from a JSON object, handing the vector fields to the codecs of their
 * own types.
 */
#include "engine/render/material.h"

namespace curbside {

// Walks the keys in the data rather than the fields, so a missing key leaves that field as it was,
// and an unknown one is reported through the context instead of being passed over.
void FieldCodec<Material>::read(Material& value, const nlohmann::json& data, LoadContext& context) {
  detail::expect(data.is_object(), data, "a material object", context);
  for (const auto& [key, item] : data.items()) {
    auto step = context.at(key);
    if (key == "name")
      FieldCodec<std::string>::read(value.name, item, context);
    else if (key == "colour")
      FieldCodec<glm::vec4>::read(value.colour, item, context);
    else if (key == "texture")
      FieldCodec<std::string>::read(value.texture, item, context);
    else if (key == "textureOffset")
      FieldCodec<glm::vec2>::read(value.textureOffset, item, context);
    else if (key == "emissive")
      FieldCodec<glm::vec3>::read(value.emissive, item, context);
    else
      context.fail("a material has no key '" + key + "'");
  }
}

// Writes all five keys, defaults included, under the names read() accepts.
nlohmann::json FieldCodec<Material>::write(const Material& value) {
  return {{"name", value.name},
          {"colour", FieldCodec<glm::vec4>::write(value.colour)},
          {"texture", value.texture},
          {"textureOffset", FieldCodec<glm::vec2>::write(value.textureOffset)},
          {"emissive", FieldCodec<glm::vec3>::write(value.emissive)}};
}

}  // namespace curbside
