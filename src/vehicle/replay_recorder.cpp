/*
 * Keeps a queue of poses that physics steps fill while recording and read back in order while
 * replaying. Starting either mode ends the other, and the two flags decide what a step does. A
 * replay ends through stopReplay, which undoes the kinematic switch made at its start.
 */
#include "vehicle/replay_recorder.h"

#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/rigid_body.h"

namespace curbside::vehicle {

void ReplayRecorder::startRecording() {
  // Comes before the clear, so that no replay is left running on an emptied queue and the body
  // gets its flag back.
  if (replaying_) stopReplay();
  samples_.clear();
  recording_ = true;
}

void ReplayRecorder::toggleRecording() {
  if (recording_) {
    stopRecording();
  } else {
    startRecording();
  }
}

void ReplayRecorder::startReplay() {
  // A second start during a replay would save the replay's own kinematic flag as the original. The
  // empty check lets the first sample be read below.
  if (replaying_ || samples_.empty()) return;
  recording_ = false;
  replaying_ = true;
  next_ = 0;
  if (RigidBody* body = object().getComponent<RigidBody>()) {
    wasKinematic_ = body->isKinematic();
    body->setKinematic(true);
  }
  // Sets sample 0 at once and leaves next_ at 1 for the following physics step.
  setPose(samples_[next_++]);
}

void ReplayRecorder::stopReplay() {
  if (!replaying_) return;
  replaying_ = false;
  if (RigidBody* body = object().getComponent<RigidBody>()) body->setKinematic(wasKinematic_);
}

void ReplayRecorder::finishReplay() {
  if (!replaying_) return;
  // The queue cannot be empty here: a replay needs a sample to start, and none are removed while
  // it runs.
  setPose(samples_.back());
  stopReplay();
}

void ReplayRecorder::toggleReplay() {
  if (replaying_) {
    stopReplay();
  } else {
    startReplay();
  }
}

void ReplayRecorder::onPhysicsStep() {
  if (replaying_) {
    if (next_ < samples_.size()) {
      setPose(samples_[next_++]);
    } else {
      stopReplay();
    }
    return;
  }
  if (!recording_) return;
  // With 600 s and a step of 0.02 s the limit is about 30000 samples; from there each new one
  // pushes out the oldest. Even a limit of 0 keeps the latest sample.
  const auto limit = static_cast<std::size_t>(maxRecordSeconds / engine().clock().fixedDeltaTime());
  if (samples_.size() >= limit && !samples_.empty()) samples_.pop_front();
  samples_.push_back({transform().position(), transform().rotation()});
}

// Stops only the replay, so the body is not left kinematic; recording_ and the samples stay as
// they are.
void ReplayRecorder::onDisable() { stopReplay(); }

void ReplayRecorder::setPose(const Pose& pose) { transform().setPositionAndRotation(pose.position, pose.rotation); }

void ReplayRecorder::registerType(TypeRegistry& types) {
  types.add<ReplayRecorder>("ReplayRecorder")
      .field("maxRecordSeconds", &ReplayRecorder::maxRecordSeconds)
      .operation("startRecording", &ReplayRecorder::startRecording)
      .operation("stopRecording", &ReplayRecorder::stopRecording)
      .operation("toggleRecording", &ReplayRecorder::toggleRecording)
      .operation("startReplay", &ReplayRecorder::startReplay)
      .operation("stopReplay", &ReplayRecorder::stopReplay)
      .operation("toggleReplay", &ReplayRecorder::toggleReplay)
      .operation("finishReplay", &ReplayRecorder::finishReplay);
}

}  // namespace curbside::vehicle
