#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/core/tracked.h"

namespace curbside {

class BodyState;
class FixedJoint;
class JointState;

struct JointBreak {
  Ref<FixedJoint> joint;
  float force = 0.f;  // N
};

// The world's joints: fastens them when their bodies are in the world and breaks them when they are overloaded.
class JointSet {
 public:
  explicit JointSet(btDiscreteDynamicsWorld& world) : world_(&world) {}
  ~JointSet();
  JointSet(const JointSet&) = delete;
  JointSet& operator=(const JointSet&) = delete;

  void add(JointState& joint);
  void remove(JointState& joint);
  // Joints whose bodies are in the world and that are not yet fastened take hold.
  void fasten();
  // Joints on a body that leaves the world let go until fasten() finds it back.
  void release(const BodyState& body);
  // After a step: the joints whose force went past their break force, which have let go.
  void collectBreaks(std::vector<JointBreak>& breaks);

 private:
  void fastenOne(JointState& joint);
  void unfasten(JointState& joint);
  static void wake(const JointState& joint);

  btDiscreteDynamicsWorld* world_;
  std::vector<JointState*> joints_;
};

}  // namespace curbside
