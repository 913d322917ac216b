/*
 * Drives an animator in two ways: a timer flips its "goBack" flag for as long as it runs, and the
 * player's entry sets "goUp".
 */
#include "game/world/props/animation_set.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "game/state/scene_tags.h"

namespace curbside::game {

// The first flip comes after `time` seconds; goBack and goBackAgain then schedule each other, so a
// full cycle lasts twice `time`.
void AnimationSet::onStart() { callLater("goBack", time); }

void AnimationSet::goBack() {
  animator->setBool("goBack", true);
  callLater("goBackAgain", time);
}

void AnimationSet::goBackAgain() {
  animator->setBool("goBack", false);
  callLater("goBack", time);
}

void AnimationSet::onTriggerEnter(Collider& other) {
  const SceneObject& entering = other.object();
  engine().log().info(entering.name());
  if (!entering.compareTag(tags::kPlayer)) return;
  // This object's own tag picks the direction; with neither tag, entering changes nothing on the
  // animator.
  if (object().compareTag(tags::kRaiseBarrier)) animator->setBool("goUp", true);
  if (object().compareTag(tags::kLowerBarrier)) animator->setBool("goUp", false);
}

void AnimationSet::registerType(TypeRegistry& types) {
  types.add<AnimationSet>("AnimationSet")
      .field("animator", &AnimationSet::animator)
      .field("time", &AnimationSet::time)
      .operation("goBack", &AnimationSet::goBack)
      .operation("goBackAgain", &AnimationSet::goBackAgain);
}

}  // namespace curbside::game
