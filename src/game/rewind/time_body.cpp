/*
 * Switches between recording and replaying the object's pose on the physics step, with
 * `isRewinding` as the switch. Keys are read per frame but the history changes per physics step,
 * so a key press shows its effect at the next step. onStart must have filled `rb` before a rewind
 * starts or stops, as both dereference it.
 */
#include "game/rewind/time_body.h"

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/rigid_body.h"

namespace curbside::game {

void TimeBody::onStart() {
  pointsInTime.clear();
  rb = object().getComponent<RigidBody>();
}

void TimeBody::onFrame() {
  const Input& input = engine().input();
  if (input.keyDown(Key::Return)) StartRewind();
  if (input.keyUp(Key::Return)) StopRewind();
}

void TimeBody::onPhysicsStep() {
  if (isRewinding)
    Rewind();
  else
    Record();
}

void TimeBody::StartRewind() {
  isRewinding = true;
  rb->setKinematic(true);
}

void TimeBody::StopRewind() {
  isRewinding = false;
  rb->setKinematic(false);
}

std::size_t TimeBody::stepsKept() const {
  const double steps = roundHalfToEven(recordTime / engine().clock().fixedDeltaTime());
  // A NaN fails this test too, which matters because converting a NaN or negative double to an
  // unsigned type is undefined.
  return steps > 0 ? static_cast<std::size_t>(steps) : 0;
}

void TimeBody::Record() {
  // At 5 s and 0.02 s the limit is 250, so popping starts once 251 samples are held, one out for
  // each one in.
  if (pointsInTime.size() > stepsKept()) pointsInTime.pop_back();
  pointsInTime.insert(pointsInTime.begin(), PointInTime(transform().position(), transform().rotation()));
}

void TimeBody::Rewind() {
  if (pointsInTime.empty()) {
    StopRewind();
    return;
  }
  // This refers into the vector, so the pose has to be applied before the erase below.
  const PointInTime& newest = pointsInTime.front();
  transform().setPositionAndRotation(newest.position, newest.rotation);
  pointsInTime.erase(pointsInTime.begin());
}

void TimeBody::registerType(TypeRegistry& types) {
  types.add<TimeBody>("TimeBody")
      .field("isRewinding", &TimeBody::isRewinding)
      .field("recordTime", &TimeBody::recordTime)
      .field("pointsInTime", &TimeBody::pointsInTime)
      .field("rb", &TimeBody::rb)
      .operation("StartRewind", &TimeBody::StartRewind)
      .operation("StopRewind", &TimeBody::StopRewind)
      .operation("Record", &TimeBody::Record)
      .operation("Rewind", &TimeBody::Rewind);
}

}  // namespace curbside::game
