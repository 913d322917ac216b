#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/input.h"

namespace curbside {

class TypeRegistry;

// A key that works the Button on its own object, as a finger on the button would: the key going down presses and
// clicks it, the key coming up releases it. Driving keys (Q and E indicators, H hazard lights, P, D and R gears, C
// camera view) are bound this way in scene data, so a key reaches the game through the same operations as a tap,
// in a window and in a scripted run alike. Data: {"type": "KeyShortcut", "key": 16}, the key by its number in the
// engine's Key list (A = 0 .. Z = 25).
class KeyShortcut : public Behaviour {
 public:
  Key key = Key::Space;

  void onFrame() override;

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside
