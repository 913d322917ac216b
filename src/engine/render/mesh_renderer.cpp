/*
 * Gives index-checked access to a renderer's materials and keeps the glows in a separate list that
 * is not registered as a field.
 */
#include "engine/render/mesh_renderer.h"

#include <stdexcept>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"

namespace curbside {

const Material& MeshRenderer::material(std::size_t index) const {
  requireIndex(index);
  return materials_[index];
}

// Replaces an existing entry and never appends: the check throws before anything changes.
void MeshRenderer::setMaterial(std::size_t index, Material material) {
  requireIndex(index);
  materials_[index] = std::move(material);
}

void MeshRenderer::setTextureOffset(std::size_t index, glm::vec2 offset) {
  requireIndex(index);
  materials_[index].textureOffset = offset;
}

// Grows the list as needed, filling the gap with black: lighting part 3 first makes four entries,
// with 0 to 2 dark.
void MeshRenderer::setGlow(std::size_t part, glm::vec3 colour) {
  if (part >= glow_.size()) glow_.resize(part + 1, glm::vec3(0.f));
  glow_[part] = colour;
}

void MeshRenderer::requireIndex(std::size_t index) const {
  if (index >= materials_.size()) {
    throw std::out_of_range("MeshRenderer on '" + object().path() + "' has no material " + std::to_string(index) +
                            " (it has " + std::to_string(materials_.size()) + ")");
  }
}

void MeshRenderer::registerType(TypeRegistry& types) {
  types.add<MeshRenderer>("MeshRenderer")
      .field("mesh", &MeshRenderer::mesh)
      .field("model", &MeshRenderer::model)
      .field("materials", &MeshRenderer::materials_);
}

}  // namespace curbside
