#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/operation_call.h"
#include "engine/core/tracked.h"

namespace curbside {
class Collider;
class SceneObject;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

class GamePlayManager;

// A trigger volume where the scene runs its own actions, once, when the player's vehicle stands parked inside (its
// collider tagged "Player", the active player vehicle's park flag set): the kerb by a trash can, where the garbage
// truck stops, the view changes to the arm and the truck's pick-up starts. In order: `show` is activated, `hide`
// deactivated, the player's body frozen when `freezePlayer` is set, then every call of `onParked` is made.
// Like the level's zones, it turns the guidance arrows toward itself when it starts, so a stop that opens later
// takes the arrows over.
class ParkedActions : public Behaviour {
 public:
  Ref<GamePlayManager> gpm;
  std::vector<Ref<SceneObject>> show;
  std::vector<Ref<SceneObject>> hide;
  bool freezePlayer = false;  // the player's body turns kinematic; whatever the actions start releases it
  std::vector<OperationCall> onParked;
  bool done = false;  // the actions have run

  void onStart() override;
  void onTriggerStay(Collider& other) override;

  static void registerType(TypeRegistry& types);

 private:
  void run();
};

}  // namespace curbside::game
