#pragma once

#include <array>
#include <cstddef>
#include <glm/glm.hpp>
#include <string_view>

namespace curbside {

// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Up, Down, Left, Right,
  Space, Escape, Return, Tab, Backspace,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count  // not a key: the number of keys
};
// clang-format on

// Keyboard and mouse state as the game's frame sees it.
//
// Frame contract: whatever is fed between two frames is seen during the next frame, and the engine calls endFrame()
// once at the end of every frame. A went-down or went-up edge therefore reads true for exactly one frame; a held
// key stays held across frames. A key pressed and released between two frames reads both down and up during the
// next frame and is not held.
class Input {
 public:
  static constexpr int kMouseButtonCount = 3;  // 0 primary, 1 secondary, 2 middle

  bool keyDown(Key key) const { return keys_.at(index(key)).wentDown; }
  bool keyUp(Key key) const { return keys_.at(index(key)).wentUp; }
  bool keyHeld(Key key) const { return keys_.at(index(key)).held; }

  // Buttons outside 0..2 throw std::invalid_argument, here and in the feeding calls.
  bool mouseDown(int button) const { return mouse(button).wentDown; }
  bool mouseUp(int button) const { return mouse(button).wentUp; }
  bool mouseHeld(int button) const { return mouse(button).held; }

  // "Mouse X" and "Mouse Y": mouse movement this frame (+y is up); "Mouse ScrollWheel": scroll this frame (+ is
  // away from the player). Any other name throws std::invalid_argument naming it.
  float axis(std::string_view name) const;

  // The Android back key, which is Escape on the desktop, went down this frame.
  bool backPressed() const { return keyDown(Key::Escape); }

  // Window pixels from the top-left corner, as the window reports them.
  glm::vec2 mousePosition() const { return mousePosition_; }

  // Feeding, from the window runtime, scenarios and tests. Pressing a held key or releasing a released one changes
  // nothing, so key repeat from the window is harmless.
  void press(Key key) { keys_.at(index(key)).press(); }
  void release(Key key) { keys_.at(index(key)).release(); }
  void pressMouse(int button) { mouse(button).press(); }
  void releaseMouse(int button) { mouse(button).release(); }
  // Movement in axis units with +y up; the window runtime turns pixels into these units.
  void moveMouse(float dx, float dy) { mouseMotion_ += glm::vec2(dx, dy); }
  void scroll(float amount) { scroll_ += amount; }
  void setMousePosition(glm::vec2 position) { mousePosition_ = position; }

  // Clears the edges and the per-frame axis amounts; held keys and buttons stay held.
  void endFrame();

 private:
  struct Button {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    void press();
    void release();
    void endFrame() { wentDown = wentUp = false; }
  };

  static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
  const Button& mouse(int button) const;
  Button& mouse(int button);

  std::array<Button, static_cast<std::size_t>(Key::Count)> keys_;
  std::array<Button, kMouseButtonCount> mouseButtons_;
  glm::vec2 mouseMotion_{0.f};
  float scroll_ = 0.f;
  glm::vec2 mousePosition_{0.f};
};

}  // namespace curbside
