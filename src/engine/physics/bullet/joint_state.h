#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

namespace curbside {

class BodyState;
class FixedJoint;

// The Bullet side of one fixed joint. The constraint exists while both bodies are in the world; the relative pose
// is taken when the joint first takes hold and kept when the constraint is made again (after a kinematic flip).
class JointState {
 public:
  explicit JointState(FixedJoint& joint) : joint(joint) {}

  FixedJoint& joint;
  bool broken = false;
  std::unique_ptr<btFixedConstraint> constraint;
  btJointFeedback feedback{};
  BodyState* bodyA = nullptr;  // the joint's own body, while fastened
  BodyState* bodyB = nullptr;  // the connected body, or nullptr for the world
  bool framesTaken = false;
  btTransform frameInA;
  btTransform frameInB;
};

}  // namespace curbside
