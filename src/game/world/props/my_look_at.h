#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class SceneObject;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

// A guidance arrow: every frame it turns its object to face `target`. The destination zones set the target when
// they start; until one does, the arrow keeps its pose.
class MyLookAt : public Behaviour {
 public:
  Ref<SceneObject> target;  // its transform is what the arrow faces

  void onFrame() override;

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside::game
