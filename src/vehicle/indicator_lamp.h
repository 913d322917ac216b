#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"
#include "vehicle/blinker.h"

namespace curbside {
class AudioSource;
class SceneObject;
class TypeRegistry;
}  // namespace curbside

namespace curbside::vehicle {

// A dashboard lamp for one side's indicator: while the active player vehicle's indicator is on for that side (or
// the hazard lights are on) it blinks, lit first for blinkInterval, then dark as long, in scaled time. Its `light`
// object, when set, is shown exactly while the lamp is lit; its `tick`, when set, plays at each change, as the relay
// of a real indicator clicks on and off.
class IndicatorLamp : public Behaviour {
 public:
  enum class Side { Left = 0, Right = 1 };
  Side side = Side::Left;
  float blinkInterval = 0.4f;  // s
  Ref<SceneObject> light;
  Ref<AudioSource> tick;

  bool lit() const { return lit_; }

  void onFrame() override;

  static void registerType(TypeRegistry& types);

 private:
  bool blinkingNow() const;

  bool lit_ = false;
  Blinker blinker_;
};

}  // namespace curbside::vehicle
