#pragma once

#include <btBulletDynamicsCommon.h>

namespace curbside {

// Whether a dynamic body that has just joined the world rests where it was placed. Bullet puts a body to sleep only
// after two seconds below its resting speeds, counted from when it joins: the cones of a level, set down on the
// ground, would be solved through their first two seconds although they move less than a micrometre, and that is
// most of a parking level's physics. A body that shows through its first steps that it rests (it stays where it was
// placed, and its speeds stay far below the resting speeds) can sleep at once: it is where two more seconds would have
// left it. A body that falls, slides, is pushed out of what it was placed in or is moved by code fails the test and is
// left to Bullet.
class PlacedRest {
 public:
  // A cone set down on the ground moves less than a micrometre in its first steps, far inside these bounds, while a
  // body that falls or slides leaves them in its first step: gravity alone gives it 0.2 m/s after one 0.02 s step,
  // two hundred times kSpeed. Five steps give a body pushed out of what it was placed in, or resting on
  // something that falls, the time to show it.
  static constexpr int kSteps = 5;                   // steps a placed body must rest through
  static constexpr btScalar kSpeed = 0.001f;         // m/s, a hundredth of the resting speed
  static constexpr btScalar kTurningSpeed = 0.001f;  // rad/s, a hundredth of the resting turning speed
  static constexpr btScalar kDistance = 0.0001f;     // m from where it was placed
  static constexpr btScalar kTurn = 0.0001f;         // rad from the orientation it was placed with

  // The body has joined the world at rest where it stands: its next steps are watched.
  void watch(const btRigidBody& body);
  void stop() { stepsLeft_ = 0; }
  bool watching() const { return stepsLeft_ > 0; }
  // After a step: true once, at the step that ends a rest through all of the first steps; false ever after once the
  // body has moved.
  bool rested(const btRigidBody& body);

 private:
  btTransform placed_ = btTransform::getIdentity();
  int stepsLeft_ = 0;
};

}  // namespace curbside
