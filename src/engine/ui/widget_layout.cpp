/*
 * Flattens the canvases into one list in drawing order and searches that list backwards for what
 * lies under a point. Canvases are collected and sorted first, then each tree is walked depth
 * first, handing the nearest control down to the children. The items hold plain pointers into the
 * scene, so a list must not outlive the objects it was built from.
 */
#include "engine/ui/widget_layout.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/steering_wheel.h"
#include "engine/ui/text.h"

namespace curbside {

namespace {

// Treats a disabled component like a missing one, so callers test for nullptr only.
template <class T>
T* live(const SceneObject& object) {
  T* component = object.getComponent<T>();
  return component && component->isActiveAndEnabled() ? component : nullptr;
}

bool controls(const SceneObject& object) {
  return live<Button>(object) || live<Slider>(object) || live<SteeringWheel>(object);
}

void place(SceneObject& object, SceneObject* control, std::vector<WidgetItem>& items) {
  // An inactive object hides its whole subtree, since the walk stops before its children.
  if (!object.activeSelf()) return;
  // Comes before the rectangle test, so a control without a UiRect still serves the items below
  // it.
  if (controls(object)) control = &object;
  if (const UiRect* rect = object.getComponent<UiRect>()) {
    WidgetItem item{&object,
                    rect->area(),
                    live<Image>(object),
                    live<Text>(object),
                    live<Button>(object),
                    live<Slider>(object),
                    live<SteeringWheel>(object),
                    control};
    item.catchesPointer = (item.image && item.image->blocksPointer) || item.button || item.slider || item.wheel;
    items.push_back(item);
  }
  for (const auto& child : object.children()) place(*child, control, items);
}

void findCanvases(SceneObject& object, std::vector<std::pair<Canvas*, SceneObject*>>& canvases) {
  if (!object.activeSelf()) return;
  if (Canvas* canvas = live<Canvas>(object)) {
    canvases.emplace_back(canvas, &object);
    return;  // a canvas inside a canvas is laid out with its outer one
  }
  // Reached also when the object's own canvas is disabled, so canvases further down are still
  // found.
  for (const auto& child : object.children()) findCanvases(*child, canvases);
}

}  // namespace

std::vector<WidgetItem> layoutWidgets(Engine& engine) {
  std::vector<std::pair<Canvas*, SceneObject*>> canvases;
  for (Scene* scene : {&engine.scenes().active(), &engine.scenes().persistent()}) {
    for (const auto& root : scene->roots()) findCanvases(*root, canvases);
  }
  // The sort must be stable to keep scene order between canvases of equal sortOrder.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const auto& a, const auto& b) { return a.first->sortOrder < b.first->sortOrder; });
  std::vector<WidgetItem> items;
  for (const auto& [canvas, object] : canvases) place(*object, nullptr, items);
  return items;
}

const WidgetItem* itemAt(const std::vector<WidgetItem>& items, glm::vec2 point) {
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    const glm::vec2 from = it->area.min, to = it->area.min + it->area.size;
    // The right and bottom edges are excluded, so of two tiles meeting at x = 100 only the right
    // one gets that point. The result points into the vector and dies with it.
    if (it->catchesPointer && point.x >= from.x && point.x < to.x && point.y >= from.y && point.y < to.y) return &*it;
  }
  return nullptr;
}

}  // namespace curbside
