#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class Animator;
class SceneObject;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

// A character's right hand reaching for a target: in every inverse-kinematics pass the own animator's hand goal
// gets weight IKWeight and the world position of IKTarget.
class IKHandling : public Behaviour {
 public:
  Ref<Animator> anim;  // the own animator, taken at first activation
  float IKWeight = 1.f;
  Ref<SceneObject> IKTarget;  // its transform is where the hand reaches

  void onStart() override;
  void onIkPass(int layer) override;

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside::game
