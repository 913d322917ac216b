#pragma once

#include <glm/glm.hpp>
#include <string>

namespace curbside {

// How a surface looks: a colour, optionally multiplied by a texture shifted by an offset, and the light it gives
// off itself (a lamp that is on). Data: {"name": "Sticker", "colour": [r, g, b, a], "texture": "arrow",
// "textureOffset": [u, v], "emissive": [r, g, b]}, every key optional.
struct Material {
  std::string name;
  glm::vec4 colour{1.f};  // linear RGBA in [0, 1]
  std::string texture;    // a texture by name; empty for the plain colour
  // In texture units: 1 moves the texture by its whole width or height, so scrolling it never needs a wrap.
  glm::vec2 textureOffset{0.f};
  glm::vec3 emissive{0.f};  // linear RGB added after lighting

  bool operator==(const Material&) const = default;

  static constexpr const char* kDataName = "material";
  template <class Self, class Visit>
  static void visitFields(Self& self, Visit&& visit) {
    visit("name", self.name);
    visit("colour", self.colour);
    visit("texture", self.texture);
    visit("textureOffset", self.textureOffset);
    visit("emissive", self.emissive);
  }
};

}  // namespace curbside
