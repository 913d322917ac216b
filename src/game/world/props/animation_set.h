#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class Animator;
class Collider;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

// Barrier poles and looping animations. From its first activation the animator bool "goBack" toggles every `time`
// scaled seconds, for ever (first true after one period). On a barrier, the object's own tag picks the role: a
// collider tagged "Player" entering the trigger of a "pole" raises the barrier ("goUp" true), of a "pole2" lowers
// it ("goUp" false). Every entry writes the entering object's name to the console.
class AnimationSet : public Behaviour {
 public:
  Ref<Animator> animator;
  float time = 4.f;  // s, period of the "goBack" toggle

  void onStart() override;
  void onTriggerEnter(Collider& other) override;

  void goBack();
  void goBackAgain();

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside::game
