/*
 * Orbits the object around a fixed pivot. onStart takes the pivot and aims at it once; onFrame
 * turns position and rotation together, so the object keeps facing the pivot without another
 * lookAt.
 */
#include "game/world/props/rotate_around.h"

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"

namespace curbside::game {

void RotateAround::onStart() {
  point = target->transform().position();
  transform().lookAt(point);
}

void RotateAround::onFrame() {
  // With the default speedMod and a frame of 0.02 s this gives 20 x 10 x 0.02 = 4 degrees.
  const float degrees = kDegreesPerSpeedMod * speedMod * static_cast<float>(engine().clock().deltaTime());
  const Pose turned = rotateAround(transform().position(), transform().rotation(), point, kWorldUp, degrees);
  transform().setPositionAndRotation(turned.position, turned.rotation);
}

void RotateAround::registerType(TypeRegistry& types) {
  types.add<RotateAround>("RotateAround")
      .field("target", &RotateAround::target)
      .field("speedMod", &RotateAround::speedMod)
      .field("point", &RotateAround::point);
}

}  // namespace curbside::game
