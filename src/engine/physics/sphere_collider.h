#pragma once

#include "engine/physics/collider.h"

namespace curbside {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;  // m; with a non-uniform scale the largest axis counts

  ColliderShape shape() const override;
  static void registerType(TypeRegistry& types);
};

}  // namespace curbside
