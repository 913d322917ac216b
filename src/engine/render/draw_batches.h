#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace curbside {

// What one drawn copy of a mesh part needs besides the mesh: read by the vertex shader as per-instance attributes.
struct InstanceData {
  glm::mat4 model{1.f};
  glm::mat3 normalMatrix{1.f};  // the inverse transpose of the model's rotation and scale
  glm::vec4 colour{1.f};
  glm::vec2 uvOffset{0.f};
  glm::vec2 surface{0.f, 1.f};  // metallic, roughness: the procedural shapes are matt
  glm::vec3 emissive{0.f};
};

// The part number that stands for every part of a mesh at once (the shadow map draws whole meshes).
inline constexpr std::uint32_t kWholeMesh = UINT32_MAX;

// Which faces of a batch are drawn: both, or only those turned toward the eye (closed opaque surfaces, whose back
// faces are always hidden). A model matrix that mirrors turns the winding of its copies round.
enum class Faces : std::uint8_t { Both, Front, FrontMirrored };

// One mesh part to draw, before batching: `features` are what its shader must work out (SurfaceFeature bits);
// `distance` is from the eye to the object, in metres; `flat` marks ground and markings, which everything else
// stands on.
struct BatchItem {
  std::uint32_t mesh = 0;
  std::uint32_t part = 0;
  unsigned texture = 0;
  unsigned features = 0;
  Faces faces = Faces::Both;
  float distance = 0.f;
  bool flat = false;
  InstanceData instance;
};

// One instanced draw call: `instanceCount` copies of a mesh part with one texture, shader and choice of faces,
// their data starting at `firstInstance` in the plan's instances.
struct DrawBatch {
  std::uint32_t mesh = 0;
  std::uint32_t part = 0;
  unsigned texture = 0;
  unsigned features = 0;
  Faces faces = Faces::Both;
  std::uint32_t firstInstance = 0;
  std::uint32_t instanceCount = 0;
};

struct BatchPlan {
  std::vector<InstanceData> instances;
  std::vector<DrawBatch> batches;
};

// Opaque surfaces: one batch per mesh part, texture, shader and choice of faces. Batches go from near to far by their
// nearest copy and the copies inside a batch too, so the depth test throws away hidden pixels before they are shaded;
// flat surfaces come after all the others, in the order given, since whatever stands on them hides them and never the
// reverse.
BatchPlan planOpaque(const std::vector<BatchItem>& items);

// Blended surfaces keep the order given (far to near); only neighbours that would make the same batch merge.
BatchPlan planInOrder(const std::vector<BatchItem>& items);

}  // namespace curbside
