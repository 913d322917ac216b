/*
 * Describes the loaded level to the automatic driver as flat shapes on the x, z plane: the
 * vehicle's own outline, obstacles, bays, turn and stop zones, moving bodies and lamps. Colliders
 * are reduced to upright boxes with a yaw, and those too low or too high to hit are dropped. Fixed
 * obstacles are returned as finished boxes, whereas animated and moving volumes are first
 * collected as references and then measured by a second call, which can be repeated as they move.
 */
#include "app/driver/visible_level.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <optional>
#include <set>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/state/scene_tags.h"
#include "vehicle/vehicle_controller.h"

namespace curbside::app {

namespace {

constexpr float kAboveGround = 0.05f;  // m; a volume whose top is lower is the ground or a marking
constexpr float kRoofHeight = 2.5f;    // m; a volume whose bottom is higher is passed under

// Yaw is 0 along +z and grows toward +x: a forward of (1, 0, 0) gives pi / 2. The sine and cosine
// in centredOn follow the same convention.
double yawOf(const glm::vec3& forward) { return std::atan2(forward.x, forward.z); }

// A collider's volume in its own object's frame, as an upright box: the extents it reaches along each axis.
glm::vec3 extentsOf(const Collider& collider) {
  const ColliderShape shape = collider.shape();
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      return shape.size;
    case ColliderShape::Kind::Sphere:
      return glm::vec3(2.f * shape.radius);
    // The remaining kinds are taken as upright, with the radius giving the width both ways and the
    // height used as it is.
    default:
      return {2.f * shape.radius, shape.height, 2.f * shape.radius};
  }
}

// Only the yaw of the object is kept. Pitch and roll are ignored, so the box of a tilted object is
// an approximation.
struct WorldBox {
  glm::vec3 centre;
  glm::vec3 halfExtents;  // along the object's axes, scaled
  double yaw;
};

WorldBox worldBoxOf(const Collider& collider) {
  const Transform& transform = collider.transform();
  // A mirrored object has a negative scale, which would turn the half extents negative and upset
  // the height tests. A size of 2 at scale -3 gives a half extent of 0.5 * 2 * 3 = 3.
  const glm::vec3 scale = glm::abs(transform.lossyScale());
  return {transform.transformPoint(collider.center), 0.5f * extentsOf(collider) * scale, yawOf(transform.forward())};
}

constexpr float kMoving = 0.1f;  // m/s; a body that code moves faster than this is under way

// A volume on a body that code moves, and moves now: a traffic car, a pedestrian (a parked, frozen vehicle is not).
bool moving(const Collider& collider) {
  const RigidBody* body = collider.body();
  return body && body->isKinematic() && glm::length(body->velocity()) > kMoving;
}

// Walks depth first, includes the starting object and does not look at whether objects are active,
// so a lamp that is switched off is found too.
void collectNamed(SceneObject& object, std::string_view name, std::vector<SceneObject*>& found) {
  if (object.name() == name) found.push_back(&object);
  for (const auto& child : object.children()) collectNamed(*child, name, found);
}

// A volume of the vehicle itself: on its object or below it (its hull, its cabin).
bool drivenBy(const Collider& collider, const vehicle::VehicleController& driven) {
  // Compares by identity up the chain of parents, so a collider at any depth below the vehicle
  // counts.
  for (const SceneObject* at = &collider.object(); at; at = at->parent()) {
    if (at == &driven.object()) return true;
  }
  return false;
}

// The objects that an animator of the level moves (not those it only shows or hides).
std::set<const SceneObject*> animatedObjects(Engine& engine) {
  std::set<const SceneObject*> found;
  engine.scenes().forEachLoadedBehaviour([&](Behaviour& behaviour) {
    const auto* animator = dynamic_cast<const Animator*>(&behaviour);
    if (!animator) return;
    for (const AnimatorState& state : animator->states) {
      for (const AnimatorPose& pose : state.poses) {
        // One pose with a position or a rotation in any state is enough, whether or not that state
        // is playing now. Objects that merely could move are thereby kept out of the fixed
        // obstacles.
        if (pose.object && (pose.position || pose.rotation)) found.insert(pose.object.get());
      }
    }
  });
  return found;
}

// Moving an object carries its children along, so an animated ancestor counts as much as the
// collider's own object.
bool movedBy(const Collider& collider, const std::set<const SceneObject*>& animated) {
  for (const SceneObject* at = &collider.object(); at; at = at->parent()) {
    if (animated.contains(at)) return true;
  }
  return false;
}

// A solid volume's ground box, when the volume stands on the ground up to roof height.
std::optional<GroundBox> groundBoxOf(const Collider& collider) {
  const WorldBox box = worldBoxOf(collider);
  // Top and bottom are compared with the world's height 0. A box centred at 0.5 m with half height
  // 0.5 m is kept; a marking whose top is at 0.02 m and a sign whose bottom is at 3 m are dropped.
  if (box.centre.y + box.halfExtents.y < kAboveGround || box.centre.y - box.halfExtents.y > kRoofHeight) {
    return std::nullopt;
  }
  return GroundBox{{box.centre.x, box.centre.z, box.yaw}, box.halfExtents.x, box.halfExtents.z};
}

void collectColliders(const SceneObject& object, std::vector<const Collider*>& found) {
  for (const Collider* collider : object.getComponents<Collider>()) found.push_back(collider);
  for (const auto& child : object.children()) collectColliders(*child, found);
}

}  // namespace

DrivenVehicle DrivenVehicle::of(const vehicle::VehicleController& vehicle) {
  DrivenVehicle driven;
  const vehicle::VehicleDefinition& definition = vehicle.definition;
  double front = 0.0;
  double rear = 0.0;
  int steered = 0;
  int fixed = 0;
  // Sums the wheels' z positions separately for steered and fixed wheels; the averages below give
  // the two axles, whatever the number of wheels on each.
  for (const vehicle::WheelDefinition& wheel : definition.wheels) {
    (wheel.steered ? front : rear) += wheel.position.z;
    ++(wheel.steered ? steered : fixed);
  }
  // Both groups have to be present, or a division by zero would follow; otherwise the default axle
  // and wheelbase stay. Steered wheels at 1.4 and fixed ones at -1.2 give a rear axle at -1.2 and
  // a wheelbase of 2.6. The floor of 0.5 keeps the wheelbase positive.
  if (steered > 0 && fixed > 0) {
    driven.rearAxle = rear / fixed;
    driven.shape.wheelbase = std::max(front / steered - driven.rearAxle, 0.5);
  }
  driven.shape.steeringLock = glm::radians(std::clamp(definition.steeringAngle, 5.f, 60.f));
  // The body is what the vehicle's own solid volumes cover, in its frame.
  glm::vec2 least{0.f};
  glm::vec2 most{0.f};
  bool any = false;
  std::vector<const Collider*> colliders;
  collectColliders(vehicle.object(), colliders);
  for (const Collider* collider : colliders) {
    if (collider->isTrigger || !drivenBy(*collider, vehicle)) continue;
    const WorldBox box = worldBoxOf(*collider);
    // The four ground corners go out to the world and back into the vehicle's frame, so that a
    // part mounted at an angle counts with the room it really takes up.
    for (const float side : {-1.f, 1.f}) {
      for (const float along : {-1.f, 1.f}) {
        const glm::vec3 corner = box.centre + collider->transform().right() * (side * box.halfExtents.x) +
                                 collider->transform().forward() * (along * box.halfExtents.z);
        const glm::vec3 local = vehicle.transform().inverseTransformPoint(corner);
        // The first corner replaces the starting zeros. Otherwise the origin would count as part
        // of the body even when no volume covers it.
        least = any ? glm::min(least, glm::vec2(local.x, local.z)) : glm::vec2(local.x, local.z);
        most = any ? glm::max(most, glm::vec2(local.x, local.z)) : glm::vec2(local.x, local.z);
        any = true;
      }
    }
  }
  if (any) {
    // The outline is symmetrical, so the wider side decides: from -0.9 to 1.0 gives 1.0.
    driven.shape.halfWidth = std::max(std::abs(least.x), std::abs(most.x));
    // Lengths count from the rear axle, not from the object's origin. With the axle at -1.2, a
    // body from -2.0 to 2.2 gives front 3.4 and rear 0.8.
    driven.shape.front = most.y - driven.rearAxle;
    driven.shape.rear = driven.rearAxle - least.y;
  }
  // The offset from the rear axle forward to the middle of the body: (3.4 - 0.8) / 2 = 1.3 in that
  // example. Without solid volumes it follows from the shape's default lengths.
  driven.middle = (driven.shape.front - driven.shape.rear) / 2.0;
  return driven;
}

PlanarPose DrivenVehicle::pose(const vehicle::VehicleController& vehicle) const {
  // The forward direction is flattened and normalised before it is scaled, so that a slope does
  // not shorten the way to the axle. This needs a vehicle that does not point straight up or down.
  const glm::vec3 forward = vehicle.transform().forward();
  const glm::vec3 axle = vehicle.transform().position() +
                         glm::normalize(glm::vec3(forward.x, 0.f, forward.z)) * static_cast<float>(rearAxle);
  return {axle.x, axle.z, yawOf(forward)};
}

// Takes where the body's middle should be and steps back along the heading to the rear axle, the
// point that poses refer to. With yaw 0 and a middle of 1.3, the middle at z = 10 puts the axle at
// z = 8.7.
PlanarPose DrivenVehicle::centredOn(double x, double z, double yaw) const {
  return {x - std::sin(yaw) * middle, z - std::cos(yaw) * middle, wrapAngle(yaw)};
}

namespace visible_level {

std::vector<GroundBox> obstacles(Engine& engine, const vehicle::VehicleController& driven) {
  const std::set<const SceneObject*> animated = animatedObjects(engine);
  std::vector<GroundBox> found;
  engine.scenes().forEachLoadedBehaviour([&](Behaviour& behaviour) {
    const auto* collider = dynamic_cast<const Collider*>(&behaviour);
    if (!collider || collider->isTrigger || !collider->isActiveAndEnabled() || drivenBy(*collider, driven)) return;
    // A kinematic body at rest stays an obstacle, and movers() passes over it while it is still.
    // Animated volumes are left out even at rest, because standingIn reports them at their current
    // place.
    if (moving(*collider) || movedBy(*collider, animated)) return;
    if (const auto box = groundBoxOf(*collider)) found.push_back(*box);
  });
  return found;
}

std::vector<Ref<Collider>> animatedVolumes(Engine& engine) {
  const std::set<const SceneObject*> animated = animatedObjects(engine);
  std::vector<Ref<Collider>> found;
  engine.scenes().forEachLoadedBehaviour([&](Behaviour& behaviour) {
    auto* collider = dynamic_cast<Collider*>(&behaviour);
    // Inactive volumes are kept on purpose: standingIn tests activity at each call, so a barrier
    // that is switched on later still appears.
    if (collider && !collider->isTrigger && movedBy(*collider, animated)) found.push_back(collider);
  });
  return found;
}

std::vector<GroundBox> standingIn(const std::vector<Ref<Collider>>& volumes) {
  std::vector<GroundBox> found;
  for (const Ref<Collider>& collider : volumes) {
    // The reference may have gone null since the list was gathered, so it is tested before use.
    // The boxes are computed anew and show where the volumes stand now.
    if (!collider || !collider->isActiveAndEnabled()) continue;
    if (const auto box = groundBoxOf(*collider)) found.push_back(*box);
  }
  return found;
}

std::vector<Bay> bays(Engine& engine) {
  std::vector<Bay> found;
  // The result is grouped by tag in this order, not by place or distance.
  for (const std::string_view tag : {game::tags::kPickUpStop, game::tags::kHandOverBay, game::tags::kFinalBay}) {
    for (const SceneObject* object : engine.scenes().findAllWithTag(tag)) {
      if (!object->activeInHierarchy()) continue;
      const Collider* trigger = object->getComponent<Collider>();
      // The collider's centre can be offset from its object, and then the centre is what marks the
      // bay; without a collider the object's position has to do.
      const glm::vec3 centre =
          trigger ? object->transform().transformPoint(trigger->center) : object->transform().position();
      // The last two values tell the kinds apart: hand-over bay, then pick-up stop. A final bay
      // has both false.
      found.push_back({object,
                       object->path(),
                       {centre.x, centre.z, yawOf(object->transform().forward())},
                       tag == game::tags::kHandOverBay,
                       tag == game::tags::kPickUpStop});
    }
  }
  return found;
}

std::vector<Zone> zones(Engine& engine) {
  struct Tagged {
    const char* tag;
    Zone::Kind kind;
  };
  constexpr Tagged kKinds[] = {{game::tags::kLeftTurn, Zone::Kind::Left},
                               {game::tags::kRightTurn, Zone::Kind::Right},
                               {game::tags::kSignalZone, Zone::Kind::Signal},
                               {game::tags::kStopPoint, Zone::Kind::Stop}};
  std::vector<Zone> found;
  // One object list per tag, so zones come out grouped by kind in the table's order.
  for (const Tagged& kind : kKinds) {
    for (const SceneObject* object : engine.scenes().findAllWithTag(kind.tag)) {
      if (!object->activeInHierarchy()) continue;
      const Collider* trigger = object->getComponent<Collider>();
      Zone zone{object, object->path(), kind.kind, {0.0, 0.0, yawOf(object->transform().forward())}};
      // With a collider the zone gets its centre and half sizes from the scaled box. Without one
      // it is placed at the object's position and the sizes keep the defaults of Zone.
      if (trigger) {
        const WorldBox box = worldBoxOf(*trigger);
        zone.centre.x = box.centre.x;
        zone.centre.z = box.centre.z;
        zone.halfWidth = box.halfExtents.x;
        zone.halfLength = box.halfExtents.z;
      } else {
        zone.centre.x = object->transform().position().x;
        zone.centre.z = object->transform().position().z;
      }
      found.push_back(zone);
    }
  }
  return found;
}

std::vector<Ref<Collider>> moverVolumes(Engine& engine, const vehicle::VehicleController& driven) {
  std::vector<Ref<Collider>> found;
  engine.scenes().forEachLoadedBehaviour([&](Behaviour& behaviour) {
    auto* collider = dynamic_cast<Collider*>(&behaviour);
    if (!collider || collider->isTrigger || drivenBy(*collider, driven)) return;
    const RigidBody* body = collider->body();
    // Bodies at rest are included, since a waiting car may set off later; movers() decides from
    // the speed at each call. The driven vehicle is left out above so that it does not count as
    // traffic to itself.
    if (body && body->isKinematic()) found.push_back(collider);
  });
  return found;
}

std::vector<Mover> movers(const std::vector<Ref<Collider>>& volumes) {
  std::vector<Mover> found;
  found.reserve(volumes.size());
  for (const Ref<Collider>& volume : volumes) {
    const Collider* collider = volume.get();
    // moving() also establishes that the collider has a body, which the velocity below depends on.
    if (!collider || !collider->isActiveAndEnabled() || !moving(*collider)) continue;
    const glm::vec3 at = collider->transform().transformPoint(collider->center);
    const glm::vec3 velocity = collider->body()->velocity();
    // Position and velocity are reduced to x and z; a vertical part of the motion is dropped,
    // although it does count toward the speed tested by moving().
    found.push_back({at.x, at.z, velocity.x, velocity.z});
  }
  return found;
}

// Searches only the active scene, and by the exact object name. The result is null when no lamp
// qualifies.
Ref<SceneObject> greenLampNear(Engine& engine, double x, double z) {
  std::vector<SceneObject*> lamps;
  for (const auto& root : engine.scenes().active().roots()) collectNamed(*root, "Green", lamps);
  SceneObject* nearest = nullptr;
  double best = 0.0;
  for (SceneObject* lamp : lamps) {
    // Only the parent is tested, not the lamp itself: a lamp that is off at the moment is still a
    // candidate, so that the caller can wait for it.
    if (lamp->parent() && !lamp->parent()->activeInHierarchy()) continue;  // a light that is not shown
    const glm::vec3 at = lamp->transform().position();
    const double distance = std::hypot(at.x - x, at.z - z);
    // The first candidate is taken whatever its distance, which is why `best` can start at 0. On
    // equal distances the earlier one in the walk stays.
    if (!nearest || distance < best) {
      nearest = lamp;
      best = distance;
    }
  }
  return nearest;
}

}  // namespace visible_level

}  // namespace curbside::app
