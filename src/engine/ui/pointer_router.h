#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/tracked.h"
#include "engine/ui/widget_layout.h"

namespace curbside {

class Engine;
class SceneObject;
struct PointerInput;

// What the pointer does to the controls, worked out once per drawn frame. Whatever it does to the game is posted
// to the engine and runs at step 1 of the next frame, where a script's presses run, so both runtimes behave alike:
//   - on a button, going down presses it (a pedal's onPress) and coming up releases it, and clicks it when the
//     pointer is still over it;
//   - on a slider, going down and dragging set its value from the pointer's place along it;
//   - on a steering wheel, dragging around its centre turns it; coming up lets it go.
// A control keeps the pointer from the moment it goes down until it comes up, wherever the pointer moves.
class PointerRouter {
 public:
  // `items` in drawing order; `point` is the pointer in reference pixels. A pointer `blocked` by something drawn
  // over the canvases (a full-screen ad) reaches nothing, and a control held so far is let go.
  void update(Engine& engine, const std::vector<WidgetItem>& items, glm::vec2 point, const PointerInput& pointer,
              bool blocked);

  // The control under the pointer, and the one it holds; nullptr for none.
  SceneObject* hovered() const { return hovered_.get(); }
  SceneObject* held() const { return held_.get(); }

 private:
  void goDown(Engine& engine, const WidgetItem* item, glm::vec2 point);
  void drag(Engine& engine, const WidgetItem& item, glm::vec2 point);
  void comeUp(Engine& engine);

  Ref<SceneObject> hovered_;
  Ref<SceneObject> held_;
  float lastWheelAngle_ = 0.f;  // degrees of the pointer about the held wheel's centre
};

}  // namespace curbside
