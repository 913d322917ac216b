#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/engine_system.h"
#include "engine/physics/raycast_hit.h"

namespace curbside {

class Engine;
class BulletWorld;

// The engine's physics: one fixed step of the simulation per engine physics step, after every onPhysicsStep, then
// the step's trigger, contact and joint-break reports. Reports are gathered into de-duplicated lists during the
// step and dispatched once it is over, so a callback may deactivate or destroy objects: what it removes gets no
// further reports. Overlaps and contacts are found at the start of a step, so a report lags the poses by one step.
class PhysicsWorld : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The engine's physics world, added on first use.
  static PhysicsWorld& of(Engine& engine);

  void physicsStep(double seconds) override;

  // The closest collider along a ray from `origin` in `direction` (any length but zero) within `maxDistance`
  // metres. A ray that starts inside a volume does not hit that volume. Triggers are skipped unless asked for.
  bool raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
               bool hitTriggers = false);

  // The simulation behind this world; for the physics module and the vehicle package only.
  BulletWorld& bullet() { return *bullet_; }

 private:
  std::unique_ptr<BulletWorld> bullet_;
};

}  // namespace curbside
