#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"
#include "game/rewind/point_in_time.h"

namespace curbside {
class RigidBody;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

// The rewind recorder of the player's vehicle. While recording, every physics step puts the object's world pose at
// the front of `pointsInTime` and lets the list grow to recordTime / fixed step + 1 samples (251 for 5 s at
// 0.02 s). While rewinding, every physics step moves the object to the front sample and drops it, so the vehicle
// runs back along its path at the speed it was driven; running out of samples ends the rewind by itself. Playback
// consumes the history: afterwards recording starts again from where the vehicle stopped.
//
// The gameplay manager starts and stops the rewind; the Return key does too (down starts, up stops).
class TimeBody : public Behaviour {
 public:
  bool isRewinding = false;
  float recordTime = 5.f;                 // s of history kept
  std::vector<PointInTime> pointsInTime;  // newest first
  Ref<RigidBody> rb;                      // the own body, taken at first activation

  void onStart() override;
  void onFrame() override;
  void onPhysicsStep() override;

  // The body turns kinematic: physics stops moving it while the history drives it.
  void StartRewind();
  // The body turns dynamic again, released at rest; the history is kept.
  void StopRewind();
  void Record();
  void Rewind();

  static void registerType(TypeRegistry& types);

 private:
  // recordTime in whole physics steps, a half going to the even neighbour; a negative or NaN recordTime counts as 0.
  std::size_t stepsKept() const;
};

}  // namespace curbside::game
