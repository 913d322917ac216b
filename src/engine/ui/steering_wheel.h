#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/operation_call.h"

namespace curbside {

class TypeRegistry;

// An on-screen steering wheel that the player turns by dragging around its centre, with the mouse or a finger. Its
// picture is the Image on the same object, drawn turned by angle(). It turns at most `maxAngle` either way and
// hands its position, -1 full left to 1 full right, to every `onValueChanged` binding whenever that changes; let
// go, it winds back to the middle at `returnSpeed` in real time, so it also recentres during a pause.
class SteeringWheel : public Behaviour {
 public:
  float maxAngle = 450.f;     // degrees either way from the middle
  float returnSpeed = 540.f;  // degrees per real second while let go
  std::vector<ValueCall> onValueChanged;

  // Degrees from the middle, positive clockwise (to the right).
  float angle() const { return angle_; }
  float position() const { return maxAngle > 0.f ? angle_ / maxAngle : 0.f; }
  bool held() const { return held_; }

  // The player holds the wheel and turns it by `degrees` (positive clockwise).
  void turnBy(float degrees);
  void letGo() { held_ = false; }
  // Shows the wheel at `position` (-1 full left .. 1 full right) without reporting a change: the wheel mirrors
  // steering done by other means. Ignored while the player holds it.
  void show(float position);

  void onFrame() override;
  // A wheel that goes away is let go and left in the middle.
  void onDisable() override;

  static void registerType(TypeRegistry& types);

 private:
  void setAngle(float degrees);

  float angle_ = 0.f;
  bool held_ = false;
};

}  // namespace curbside
