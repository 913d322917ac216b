#pragma once

#include "engine/physics/collider.h"

namespace curbside {

// A cylinder standing along the object's local y axis.
class CylinderCollider : public Collider {
 public:
  float radius = 0.5f;  // m
  float height = 2.f;   // m

  ColliderShape shape() const override;
  static void registerType(TypeRegistry& types);
};

}  // namespace curbside
