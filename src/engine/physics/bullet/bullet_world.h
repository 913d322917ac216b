#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

#include "engine/physics/bullet/contact_tracker.h"
#include "engine/physics/bullet/dynamics_world.h"
#include "engine/physics/bullet/joint_set.h"
#include "engine/physics/bullet/pair_dispatcher.h"
#include "engine/physics/bullet/ray_query.h"
#include "engine/physics/bullet/static_geometry.h"

namespace curbside {

class BodyState;
class Collider;
class ColliderState;
class FixedJoint;
class RigidBody;
class SceneObject;

// The simulation behind the physics world and the bookkeeping between it and the scene. Components join and leave
// from their onEnable/onDisable; a joining collider waits until prepare() places it, so that the order in which the
// components of a scene wake up does not matter. prepare() runs before every step and every ray query.
//
// A dynamic body that has rested for a while falls asleep: Bullet stops moving and solving it, and its object is
// no longer written. Bullet wakes it when an awake body touches it; this world wakes it when code moves it, sets its
// velocity or mass, changes its colliders, or when static geometry, a joint or a body near it changes. A body that
// joins the world resting where it was placed sleeps once it has shown so (PlacedRest), instead of two seconds later.
// Triggers go on reporting sleeping bodies exactly as awake ones. Kinematic bodies and vehicle chassis never sleep.
class BulletWorld {
 public:
  BulletWorld();
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  btDiscreteDynamicsWorld& dynamics() { return world_; }

  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void addBody(RigidBody& body);
  void removeBody(RigidBody& body);
  void addJoint(FixedJoint& joint);
  void removeJoint(FixedJoint& joint);

  // Applies the body's kinematic flag by taking the body out of the world and putting it back, the one way Bullet
  // switches reliably: the body keeps its object's pose and starts at rest.
  void applyKinematic(RigidBody& body);
  // A vehicle rides on the body: the body joins the vehicle chassis group and the action steps with it while the
  // body is dynamic. Attaching puts the body back at rest; after detaching, the body keeps the chassis group until
  // it next joins the world.
  void attachVehicle(RigidBody& body, btActionInterface& vehicle);
  void detachVehicle(RigidBody& body, btActionInterface& vehicle);

  // Brings Bullet up to date with the scene: places waiting colliders, refreshes inertia, follows objects that code
  // moved, fastens joints.
  void prepare();
  // One fixed step: prepare, simulate, write dynamic poses back to their objects, then report.
  void step(double seconds);
  bool castRay(const RayQuery& query, RayQueryHit& hit);

 private:
  static btDefaultCollisionConstructionInfo poolSizes();
  void place(ColliderState& collider);
  void placeTrigger(ColliderState& collider);
  void unplace(ColliderState& collider);
  void requeue(ColliderState& collider);
  void requeueSubtree(SceneObject& object);
  void insert(BodyState& body);
  void extract(BodyState& body);
  void reinsert(BodyState& body);
  void followMovedColliders();
  void followBodies();
  void writeBack();
  void sleepPlacedBodies();
  void reshape(BodyState& body, bool shapeChanged);
  void refreshBounds(BodyState& body);
  void keepBounds(PaddedBounds& bounds, btCollisionObject& object);
  void wakeBodiesIn(const Bounds& bounds);
  void wakeAllBodies();

  ContactTracker tracker_;
  btDefaultCollisionConfiguration configuration_{poolSizes()};
  PairDispatcher dispatcher_{configuration_, tracker_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  DynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  StaticGeometry statics_{world_, dispatcher_.staticPairs()};
  JointSet joints_{world_};
  std::vector<ColliderState*> waiting_;
  std::vector<ColliderState*> moved_;  // static colliders and triggers whose objects code moved
  std::vector<BodyState*> bodies_;
  std::vector<BodyState*> placed_;  // dynamic bodies in their first steps in the world (PlacedRest)
  std::vector<JointBreak> breaks_;
  std::uint64_t nextSerial_ = 0;
};

}  // namespace curbside
