#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class SceneObject;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

class GamePlayManager;

// A five-heart display. changeHealth hides the heart that the current obstacle-contact count has just cost:
// hitCount 1 hides health5, 2 health4, and so on to 5 hiding health1; any other count changes nothing.
class UserHealth : public Behaviour {
 public:
  Ref<GamePlayManager> gpm;  // kept for the scene; unused
  Ref<SceneObject> health1;
  Ref<SceneObject> health2;
  Ref<SceneObject> health3;
  Ref<SceneObject> health4;
  Ref<SceneObject> health5;

  void changeHealth();

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside::game
