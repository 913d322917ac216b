/*
 * Turns fed key and button changes into a held state plus one-frame edges, and answers named axes
 * from amounts summed since the last endFrame(). Edges and amounts stay readable until that call,
 * so every reader within a frame sees the same values.
 */
#include "engine/core/input.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace curbside {

void Input::Button::press() {
  if (held) return;
  held = true;
  wentDown = true;
}

void Input::Button::release() {
  if (!held) return;
  held = false;
  wentUp = true;
}

float Input::axis(std::string_view name) const {
  if (name == "Mouse X") return mouseMotion_.x;
  if (name == "Mouse Y") return mouseMotion_.y;
  if (name == "Mouse ScrollWheel") return scroll_;
  throw std::invalid_argument("unknown input axis \"" + std::string(name) + "\"");
}

// The mouse position is left alone: it is a place, not an amount per frame.
void Input::endFrame() {
  for (Button& key : keys_) key.endFrame();
  for (Button& button : mouseButtons_) button.endFrame();
  mouseMotion_ = glm::vec2(0.f);
  scroll_ = 0.f;
}

const Input::Button& Input::mouse(int button) const {
  if (button < 0 || button >= kMouseButtonCount) {
    throw std::invalid_argument("mouse button " + std::to_string(button) + " does not exist (buttons are 0 to " +
                                std::to_string(kMouseButtonCount - 1) + ")");
  }
  return mouseButtons_[static_cast<std::size_t>(button)];
}

// Reuses the range check of the const overload; dropping const is sound because this object is not
// const here.
Input::Button& Input::mouse(int button) { return const_cast<Button&>(std::as_const(*this).mouse(button)); }

}  // namespace curbside
