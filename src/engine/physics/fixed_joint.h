#pragma once

#include <limits>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {

class RigidBody;
class TypeRegistry;
class JointState;

// Holds the rigid body of its own object fixed to `connectedBody`, or to the world when that is empty, in the pose
// they have when the joint first takes hold. When the force the joint needs in a physics step exceeds `breakForce`,
// the joint breaks: it lets go, the behaviours of its object receive onJointBreak(force in newtons), and the joint
// disables itself for good.
class FixedJoint : public Behaviour {
 public:
  Ref<RigidBody> connectedBody;
  float breakForce = std::numeric_limits<float>::infinity();  // N

  FixedJoint();
  ~FixedJoint() override;

  bool broken() const;

  void onEnable() override;
  void onDisable() override;

  JointState& state() const { return *state_; }

  static void registerType(TypeRegistry& types);

 private:
  std::unique_ptr<JointState> state_;
};

}  // namespace curbside
