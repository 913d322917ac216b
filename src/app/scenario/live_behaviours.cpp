/*
 * Finds a behaviour by visiting the loaded ones and keeping the first match.
 */
#include "app/scenario/live_behaviours.h"

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace curbside::app {

Behaviour* firstLiveBehaviour(Engine& engine, const TypeInfo& type) {
  Behaviour* found = nullptr;
  engine.scenes().forEachLoadedBehaviour([&](Behaviour& behaviour) {
    // Types match by TypeInfo address. The visit goes on after a match, so `!found` keeps later
    // ones from replacing it.
    if (!found && &behaviour.type() == &type) found = &behaviour;
  });
  return found;
}

}  // namespace curbside::app
