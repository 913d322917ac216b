#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

namespace curbside {

class Button;
class Engine;
class Image;
class SceneObject;
class Slider;
class SteeringWheel;
class Text;

// One placed object of a canvas with the widgets it draws; those inactive or disabled are left out (nullptr).
struct WidgetItem {
  SceneObject* object = nullptr;
  UiArea area;
  const Image* image = nullptr;
  const Text* text = nullptr;
  Button* button = nullptr;
  Slider* slider = nullptr;
  SteeringWheel* wheel = nullptr;
  // The object a pointer here works: this one or the nearest above it with a button, a slider or a wheel (an icon
  // on a button works the button). nullptr when there is none: the item only stops the pointer.
  SceneObject* control = nullptr;
  // Pictures and controls stop the pointer from reaching what lies under them; text lets it through.
  bool catchesPointer = false;
};

// Every canvas that is active and enabled, in ascending sort order (scene order on a tie: the active scene, then
// the objects kept across loads), each with its objects that have a UiRect, parents before children, siblings in
// order: the order they are drawn in, so a later item lies on top of an earlier one.
std::vector<WidgetItem> layoutWidgets(Engine& engine);

// The topmost item that catches the pointer at `point` (reference pixels), or nullptr.
const WidgetItem* itemAt(const std::vector<WidgetItem>& items, glm::vec2 point);

}  // namespace curbside
