#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

#include "engine/physics/bullet/body_motion.h"
#include "engine/physics/bullet/collision_owner.h"
#include "engine/physics/bullet/padded_bounds.h"
#include "engine/physics/bullet/placed_rest.h"

namespace curbside {

class Collider;
class RigidBody;

// The Bullet side of one rigid body: its solid colliders, placed in the frame of its centre of mass (the object's pose
// shifted by the body's centerOfMass), and the actions (vehicles) that ride on it. The colliders are kept as the
// children of a compound; a body of one collider centred on its centre of mass gives Bullet that collider's own shape
// instead, which every collision test handles far faster than a compound.
class BodyState final : public CollisionOwner {
 public:
  explicit BodyState(RigidBody& owner);
  ~BodyState() override;
  BodyState(const BodyState&) = delete;
  BodyState& operator=(const BodyState&) = delete;

  Collider* colliderAt(int childIndex) const override;

  RigidBody& owner() const { return *owner_; }
  btRigidBody& body() { return body_; }
  const btRigidBody& body() const { return body_; }

  // The pose of the centre-of-mass frame for the object's current pose, and back.
  btTransform poseFromObject() const;
  void writePoseToObject();
  // Kinematic bodies are moved through their motion state, which Bullet reads at the start of the next step and
  // turns into the velocity that pushes what they meet.
  void moveKinematic(const btTransform& pose);
  // Dynamic bodies jump: both the current and the interpolation pose change, the velocities stay.
  void teleport(const btTransform& pose);

  // Colliders join and leave the compound; the inertia is worked out again before the next step. Each returns
  // whether the shape Bullet sees changed, in which case the body's cached pairs no longer fit it.
  bool addPart(Collider& collider, btCollisionShape& shape);
  bool removePart(const Collider& collider);

  // Mass and inertia for the current kinematic flag and compound.
  void applyMass();
  bool massStale() const { return massStale_; }

  bool inWorld = false;
  std::vector<btActionInterface*> actions;  // added to the world while the body is in it and dynamic
  std::uint64_t seenVersion = 0;            // of the object's transform when the body last matched it
  PaddedBounds padded;                      // a kinematic body's broadphase bounds
  PlacedRest placedRest;                    // a dynamic body's first steps after joining

 private:
  btTransform partPose(const Collider& collider) const;
  bool chooseShape();

  RigidBody* owner_;
  btCompoundShape shape_;
  BodyMotion motion_;
  btRigidBody body_;
  std::vector<Collider*> parts_;  // parts_[i] is child i of shape_
  bool massStale_ = true;
};

}  // namespace curbside
