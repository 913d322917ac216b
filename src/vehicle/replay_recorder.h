#pragma once

#include <cstddef>
#include <deque>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace curbside {
class TypeRegistry;
}

namespace curbside::vehicle {

// Records the world pose of its object every physics step and plays the recording back. A replay holds the
// object's rigid body kinematic and sets the recorded poses one per physics step, so it retraces the drive at the
// speed it was driven; at the last sample it ends by itself and the body gets its own kinematic flag back.
// Starting a recording drops the previous one; starting a replay ends the recording.
class ReplayRecorder : public Behaviour {
 public:
  float maxRecordSeconds = 600.f;  // older samples are dropped

  void startRecording();
  void stopRecording() { recording_ = false; }
  void toggleRecording();
  void startReplay();
  void stopReplay();
  void toggleReplay();
  // Ends a replay under way at its last sample, where the vehicle stood when the replay began.
  void finishReplay();

  bool recording() const { return recording_; }
  bool replaying() const { return replaying_; }
  std::size_t sampleCount() const { return samples_.size(); }

  void onPhysicsStep() override;
  void onDisable() override;

  static void registerType(TypeRegistry& types);

 private:
  void setPose(const Pose& pose);

  std::deque<Pose> samples_;
  std::size_t next_ = 0;
  bool recording_ = false;
  bool replaying_ = false;
  bool wasKinematic_ = false;
};

}  // namespace curbside::vehicle
