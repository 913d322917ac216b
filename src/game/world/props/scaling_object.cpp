/*
 * Pulses the object's local scale between two goals. onFrame moves the scale towards targetScale,
 * and on arrival ChangeSize picks a new factor and recomputes targetScale from baseScale, which
 * onStart has to capture before it applies startSize.
 */
#include "game/world/props/scaling_object.h"

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"

namespace curbside::game {

void ScalingObject::onStart() {
  baseScale = transform().localScale();
  transform().setLocalScale(baseScale * startSize);
  currScale = startSize;
  targetScale = baseScale * startSize;
}

void ScalingObject::onFrame() {
  // With a base of (1, 1, 1), growing to 1.2 covers a distance of about 0.35, which takes about
  // 0.43 s at speed 0.8.
  const float maxStep = speed * static_cast<float>(engine().clock().deltaTime());
  transform().setLocalScale(moveTowards(transform().localScale(), targetScale, maxStep));
  if (approxEqual(transform().localScale(), targetScale)) ChangeSize(false);
  // At base size with the defaults both tests pass: the first clamps 1 - 1 to 1, this one clamps 1
  // + 1 to 1.2.
  if (approxEqual(transform().localScale(), baseScale)) ChangeSize(true);
}

void ScalingObject::ChangeSize(bool bigger) {
  currScale = clamp(currScale + (bigger ? 1.f : -1.f), minSize, maxSize);
  targetScale = baseScale * currScale;
}

void ScalingObject::registerType(TypeRegistry& types) {
  types.add<ScalingObject>("ScalingObject")
      .field("startSize", &ScalingObject::startSize)
      .field("minSize", &ScalingObject::minSize)
      .field("maxSize", &ScalingObject::maxSize)
      .field("speed", &ScalingObject::speed)
      .field("targetScale", &ScalingObject::targetScale)
      .field("baseScale", &ScalingObject::baseScale)
      .field("currScale", &ScalingObject::currScale)
      .operation("ChangeSize", &ScalingObject::ChangeSize);
}

}  // namespace curbside::game
