#include "engine/ui/pointer_router.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/slider.h"
#include "engine/ui/steering_wheel.h"

namespace curbside {

namespace {

const WidgetItem* itemOf(const std::vector<WidgetItem>& items, const SceneObject* object) {
  for (const WidgetItem& item : items) {
    if (item.object == object) return &item;
  }
  return nullptr;
}

// Degrees of `point` about the centre of `area`, growing clockwise on the screen (y points down).
float angleAbout(const UiArea& area, glm::vec2 point) {
  const glm::vec2 fromCentre = point - (area.min + area.size * 0.5f);
  return glm::degrees(std::atan2(fromCentre.y, fromCentre.x));
}

template <class T, class Work>
void post(Engine& engine, T* target, Work work) {
  if (target)
    engine.post([ref = Ref<T>(target), work] {
      if (ref) work(*ref);
    });
}

}  // namespace

void PointerRouter::update(Engine& engine, const std::vector<WidgetItem>& items, glm::vec2 point,
                           const PointerInput& pointer, bool blocked) {
  const WidgetItem* under = blocked ? nullptr : itemAt(items, point);
  const WidgetItem* control = under && under->control ? itemOf(items, under->control) : nullptr;
  hovered_ = control ? control->object : nullptr;
  if (blocked) {
    if (held_) comeUp(engine);
    return;
  }
  // Edges that fell between two frames are taken in the only order they can have come in: a held control was let
  // go before any new press, and a new press that is no longer held came up again.
  if (held_ && pointer.releases > 0) comeUp(engine);
  if (held_ && !itemOf(items, held_.get())) held_ = nullptr;  // it went away; its own onDisable lets go
  if (pointer.presses > 0) goDown(engine, control, point);
  if (const WidgetItem* heldItem = itemOf(items, held_.get())) drag(engine, *heldItem, point);
  if (held_ && !pointer.held) comeUp(engine);
}

void PointerRouter::goDown(Engine& engine, const WidgetItem* control, glm::vec2 point) {
  held_ = control ? control->object : nullptr;
  if (!control) return;
  post(engine, control->button, [](Button& button) { button.press(); });
  if (control->wheel) lastWheelAngle_ = angleAbout(control->area, point);
}

void PointerRouter::drag(Engine& engine, const WidgetItem& item, glm::vec2 point) {
  if (Slider* slider = item.slider) {
    const float along = clamp01((point.x - item.area.min.x) / std::max(item.area.size.x, 1.f));
    const float value = slider->minValue + along * (slider->maxValue - slider->minValue);
    post(engine, slider, [value](Slider& target) { target.setValue(value); });
  }
  if (SteeringWheel* wheel = item.wheel) {
    const float angle = angleAbout(item.area, point);
    const float turn = deltaAngle(lastWheelAngle_, angle);
    lastWheelAngle_ = angle;
    post(engine, wheel, [turn](SteeringWheel& target) { target.turnBy(turn); });
  }
}

void PointerRouter::comeUp(Engine& engine) {
  SceneObject* held = held_.get();
  held_ = nullptr;
  if (!held) return;
  const bool over = held == hovered_.get();
  post(engine, held->getComponent<Button>(), [over](Button& button) {
    button.release();
    if (over) button.click();
  });
  post(engine, held->getComponent<SteeringWheel>(), [](SteeringWheel& wheel) { wheel.letGo(); });
}

}  // namespace curbside
