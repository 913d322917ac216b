#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/material.h"

namespace curbside {

class TypeRegistry;

// The procedural shapes the renderer draws, as data names them (an integer). Each fills the unit box around
// its object's origin and takes its size from the object's scale.
enum class MeshKind { Box = 0, Plane = 1, Cylinder = 2, Cone = 3, Sphere = 4, VehicleBody = 5 };

// Draws its object as one of the procedural shapes, or as a model made by the art scripts when `model` names one
// ("vehicles/hatchback"), with a list of materials, one per part of the shape (a vehicle body has several); a
// part past the list keeps the model's own material. A model that cannot be had leaves the procedural shape.
// Disabled, it is not drawn. Data: {"type": "MeshRenderer", "mesh": 0, "model": "props/cone",
// "materials": [MATERIAL, ...]}.
class MeshRenderer : public Behaviour {
 public:
  MeshKind mesh = MeshKind::Box;
  std::string model;

  const std::vector<Material>& materials() const { return materials_; }
  // An index past the list throws std::out_of_range naming the object, here and in the setters.
  const Material& material(std::size_t index = 0) const;
  // Replaces one material; the others stay as they are.
  void setMaterial(std::size_t index, Material material);
  void setTextureOffset(std::size_t index, glm::vec2 offset);
  // Light a part gives off on top of its material (a lamp switched on); any part of the shape, listed in the
  // materials or not. Black switches it off.
  void setGlow(std::size_t part, glm::vec3 colour);
  glm::vec3 glow(std::size_t part) const { return part < glow_.size() ? glow_[part] : glm::vec3(0.f); }

  static void registerType(TypeRegistry& types);

 private:
  void requireIndex(std::size_t index) const;

  std::vector<Material> materials_;
  std::vector<glm::vec3> glow_;
};

}  // namespace curbside
