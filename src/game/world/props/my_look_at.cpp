/*
 * Re-aims the object at the target's current position every frame, so a moving target is followed;
 * with no target the rotation is left alone.
 */
#include "game/world/props/my_look_at.h"

#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"

namespace curbside::game {

void MyLookAt::onFrame() {
  if (SceneObject* faced = target.get()) transform().lookAt(faced->transform().position());
}

void MyLookAt::registerType(TypeRegistry& types) { types.add<MyLookAt>("MyLookAt").field("target", &MyLookAt::target); }

}  // namespace curbside::game
