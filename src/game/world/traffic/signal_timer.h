#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class SceneObject;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

class SignalLight;

// The timing of a traffic light. From its first activation it shows red for `redSeconds`, then green for
// `greenSeconds`, and so on for ever (green first with `startGreen`), in scaled time, so the light stands still
// while the game is paused. Each change tells `signal`, which keeps the game state's signalSignCheck for the
// traffic-light zones, and shows `greenLamp` exactly while green and `redLamp` exactly while red.
class SignalTimer : public Behaviour {
 public:
  Ref<SignalLight> signal;
  Ref<SceneObject> redLamp;
  Ref<SceneObject> greenLamp;
  float redSeconds = 8.f;    // s
  float greenSeconds = 8.f;  // s
  bool startGreen = false;

  void onStart() override;

  void turnGreen();  // green now, red after greenSeconds
  void turnRed();    // red now, green after redSeconds

  static void registerType(TypeRegistry& types);

 private:
  void show(bool green);
};

}  // namespace curbside::game
