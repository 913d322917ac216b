/*
 * Stops the vehicle by disabling its motion components and starts it again through a delayed call.
 * onTriggerEnter records the halting object in otherObj, and resumeMove later tests that same
 * object again to decide whether to go, so haltsFor serves both ends.
 */
#include "game/world/traffic/traffic.h"

#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "game/gameplay/game_play_manager.h"
#include "game/state/scene_tags.h"
#include "vehicle/constant_motion.h"

namespace curbside::game {

namespace {

// Inactive children count too: a halted vehicle stays halted as a whole.
void setMotionEnabledBelow(SceneObject& object, bool enabled) {
  for (vehicle::ConstantMotion* motion : object.getComponents<vehicle::ConstantMotion>()) motion->setEnabled(enabled);
  for (const auto& child : object.children()) setMotionEnabledBelow(*child, enabled);
}

}  // namespace

void Traffic::onTriggerEnter(Collider& other) {
  SceneObject& entering = other.object();
  engine().log().info("Traffic Other: " + entering.tag());
  if (!haltsFor(entering)) return;
  otherObj = &entering;
  setMotionEnabled(false);
}

// The name matches the operation listed in registerType.
void Traffic::onTriggerExit(Collider& /*other*/) { callLater("resumeMove", kResumeSeconds); }

void Traffic::resumeMove() {
  // A collider may leave before anything has halted the vehicle; otherObj is then still unset.
  if (!otherObj) return;
  if (haltsFor(*otherObj)) setMotionEnabled(true);
}

bool Traffic::haltsFor(const SceneObject& other) const {
  // An object not tagged kTraffic itself neither halts nor resumes.
  return object().compareTag(tags::kTraffic) && (other.compareTag(tags::kPlayer) || other.compareTag(tags::kTraffic));
}

void Traffic::setMotionEnabled(bool enabled) { setMotionEnabledBelow(object(), enabled); }

void Traffic::registerType(TypeRegistry& types) {
  types.add<Traffic>("Traffic")
      .field("gpm", &Traffic::gpm)
      .field("otherObj", &Traffic::otherObj)
      .operation("resumeMove", &Traffic::resumeMove);
}

}  // namespace curbside::game
