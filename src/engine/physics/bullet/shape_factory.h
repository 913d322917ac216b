#pragma once

#include <btBulletCollisionCommon.h>

#include <glm/glm.hpp>
#include <memory>

#include "engine/physics/collider_shape.h"

namespace curbside {

// The Bullet shape of a collider volume with its object's scale (absolute values) applied.
std::unique_ptr<btCollisionShape> makeShape(const ColliderShape& shape, const glm::vec3& scale);

}  // namespace curbside
