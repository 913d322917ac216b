#pragma once

#include "engine/physics/collider.h"

namespace curbside {

class BoxCollider : public Collider {
 public:
  glm::vec3 size{1.f};  // m, full extents along the object's local axes

  ColliderShape shape() const override;
  static void registerType(TypeRegistry& types);
};

}  // namespace curbside
