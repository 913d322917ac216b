/*
 * Passes the target's current position and the weight to the animator in each inverse-kinematics
 * pass, whatever the layer.
 */
#include "game/world/props/ik_handling.h"

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"

namespace curbside::game {

// Replaces an anim loaded as a field, and has to run before the first onIkPass, which dereferences
// it.
void IKHandling::onStart() { anim = object().getComponent<Animator>(); }

void IKHandling::onIkPass(int /*layer*/) { anim->setHandGoal(IKWeight, IKTarget->transform().position()); }

void IKHandling::registerType(TypeRegistry& types) {
  types.add<IKHandling>("IKHandling")
      .field("anim", &IKHandling::anim)
      .field("IKWeight", &IKHandling::IKWeight)
      .field("IKTarget", &IKHandling::IKTarget);
}

}  // namespace curbside::game
