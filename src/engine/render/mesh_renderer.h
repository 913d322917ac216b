#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/material.h"

namespace curbside {

class TypeRegistry;

// The procedural shapes the renderer draws, as data names them (an integer). Each fills the unit box around
// its object's origin and takes its size from the object's scale.
enum class MeshKind { Box = 0, Plane = 1, Cylinder = 2, Cone = 3, Sphere = 4, VehicleBody = 5 };

// Draws its object as one of the procedural shapes with a list of materials, one per part of the shape (a
// vehicle body has several). Disabled, it is not drawn. Data: {"type": "MeshRenderer", "mesh": 0,
// "materials": [MATERIAL, ...]}.
class MeshRenderer : public Behaviour {
 public:
  MeshKind mesh = MeshKind::Box;

  const std::vector<Material>& materials() const { return materials_; }
  // An index past the list throws std::out_of_range naming the object, here and in the setters.
  const Material& material(std::size_t index = 0) const;
  // Replaces one material; the others stay as they are.
  void setMaterial(std::size_t index, Material material);
  void setTextureOffset(std::size_t index, glm::vec2 offset);

  static void registerType(TypeRegistry& types);

 private:
  void requireIndex(std::size_t index) const;

  std::vector<Material> materials_;
};

}  // namespace curbside
