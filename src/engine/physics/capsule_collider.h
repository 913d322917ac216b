#pragma once

#include "engine/physics/collider.h"

namespace curbside {

// A capsule standing along the object's local y axis.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;  // m
  float height = 2.f;   // m, end to end, caps included; never less than the diameter

  ColliderShape shape() const override;
  static void registerType(TypeRegistry& types);
};

}  // namespace curbside
