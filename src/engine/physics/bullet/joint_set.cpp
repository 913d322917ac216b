/*
 * Turns joints into Bullet fixed constraints once the bodies they need are in the world, and takes
 * them out when a joint or body leaves or the load grows too high. fasten passes over fastened and
 * broken joints, so it can run again and again. Each constraint is owned by its JointState and
 * goes out through unfasten, which wakes both ends while it still knows them.
 */
#include "engine/physics/bullet/joint_set.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/physics/bullet/body_state.h"
#include "engine/physics/bullet/joint_state.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/rigid_body.h"

namespace curbside {

namespace {

BodyState* bodyInWorld(RigidBody* body) { return body && body->state().inWorld ? &body->state() : nullptr; }

}  // namespace

JointSet::~JointSet() {
  for (JointState* joint : joints_) unfasten(*joint);
}

void JointSet::add(JointState& joint) { joints_.push_back(&joint); }

void JointSet::remove(JointState& joint) {
  unfasten(joint);
  std::erase(joints_, &joint);
}

void JointSet::fasten() {
  for (JointState* joint : joints_) {
    if (!joint->constraint && !joint->broken) fastenOne(*joint);
  }
}

void JointSet::fastenOne(JointState& joint) {
  BodyState* own = bodyInWorld(joint.joint.object().getComponent<RigidBody>());
  RigidBody* connected = joint.joint.connectedBody.get();
  BodyState* other = bodyInWorld(connected);
  // A joint that names a connected body waits for it; one that names none is fixed to the world.
  if (!own || (connected && !other)) return;
  // Taken once and reused, so refastening restores the first offset instead of the current one.
  // With unrotated bodies, A at x = 5 and B at x = 2, frameInB lies at x = 3.
  if (!joint.framesTaken) {
    const btTransform& poseA = own->body().getWorldTransform();
    joint.frameInA.setIdentity();
    joint.frameInB = other ? other->body().getWorldTransform().inverse() * poseA : poseA;
    joint.framesTaken = true;
  }
  btRigidBody& bodyB = other ? other->body() : btTypedConstraint::getFixedBody();
  joint.constraint = std::make_unique<btFixedConstraint>(own->body(), bodyB, joint.frameInA, joint.frameInB);
  joint.constraint->setJointFeedback(&joint.feedback);
  // True turns off collisions between the two linked bodies.
  world_->addConstraint(joint.constraint.get(), true);
  joint.bodyA = own;
  joint.bodyB = other;
  wake(joint);
}

// A sleeping body is held by what it rests on and what holds it: fastening or loosening a joint wakes both ends.
void JointSet::wake(const JointState& joint) {
  if (joint.bodyA) joint.bodyA->body().activate(true);
  if (joint.bodyB) joint.bodyB->body().activate(true);
}

void JointSet::unfasten(JointState& joint) {
  if (!joint.constraint) return;
  wake(joint);
  world_->removeConstraint(joint.constraint.get());
  joint.constraint.reset();
  joint.bodyA = nullptr;
  joint.bodyB = nullptr;
}

// The joint stays in the set, so fasten can rebuild it when the body returns.
void JointSet::release(const BodyState& body) {
  for (JointState* joint : joints_) {
    if (joint->bodyA == &body || joint->bodyB == &body) unfasten(*joint);
  }
}

void JointSet::collectBreaks(std::vector<JointBreak>& breaks) {
  for (JointState* joint : joints_) {
    if (!joint->constraint) continue;
    // The solver fills the feedback with the force the joint applied to its own body during the step.
    const float force = joint->feedback.m_appliedForceBodyA.length();
    // A force equal to breakForce still holds.
    if (force <= joint->joint.breakForce) continue;
    unfasten(*joint);
    // Keeps fasten from building the constraint again.
    joint->broken = true;
    breaks.push_back({joint->joint, force});
  }
}

}  // namespace curbside
