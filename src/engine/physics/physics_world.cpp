/*
 * Puts the engine's physics interface in front of the Bullet simulation, passing steps through and
 * translating ray casts between glm and Bullet types.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/engine.h"
#include "engine/physics/bullet/bullet_world.h"
#include "engine/physics/bullet/collision_groups.h"
#include "engine/physics/bullet/collision_owner.h"
#include "engine/physics/bullet/convert.h"

namespace curbside {

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<BulletWorld>()) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::of(Engine& engine) {
  if (auto* world = engine.system<PhysicsWorld>()) return *world;
  return engine.addSystem<PhysicsWorld>();
}

void PhysicsWorld::physicsStep(double seconds) { bullet_->step(seconds); }

bool PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                           bool hitTriggers) {
  hit = RaycastHit{};
  // A zero direction cannot be normalized, so it counts as a miss; `hit` has already been reset by
  // then.
  if (maxDistance <= 0.f || glm::dot(direction, direction) <= 0.f) return false;
  RayQuery query;
  query.from = toBullet(origin);
  query.to = toBullet(origin + glm::normalize(direction) * maxDistance);
  query.groups = hitTriggers ? collision::kEverything : collision::kSolid;
  RayQueryHit found;
  if (!bullet_->castRay(query, found)) return false;
  hit.collider = CollisionOwner::colliderOf(*found.object, found.childIndex);
  // The fraction runs along the whole ray: 0.25 of a 40 m ray is 10 m, whatever the length of
  // `direction`.
  hit.distance = found.fraction * maxDistance;
  hit.point = toGlm(query.from.lerp(query.to, found.fraction));
  hit.normal = toGlm(found.normal);
  // The object hit may yield no collider, so callers must go by the return value: distance, point
  // and normal are filled in even then.
  return hit.collider != nullptr;
}

}  // namespace curbside
