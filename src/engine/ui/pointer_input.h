#pragma once

#include <glm/glm.hpp>

namespace curbside {

// The primary pointer (the mouse's first button, or a finger) as the UI sees it between two drawn frames. The
// engine's Input clears its edges at the end of each frame, before drawing, so the window keeps this account of
// its own: a press and release that both fell between two frames still make a click.
struct PointerInput {
  glm::vec2 position{-1.f};  // window points from the top-left corner
  bool held = false;
  int presses = 0;  // since the last drawn frame
  int releases = 0;

  void press() {
    held = true;
    ++presses;
  }
  void release() {
    held = false;
    ++releases;
  }
  // After each drawn frame.
  void clearEdges() { presses = releases = 0; }
};

}  // namespace curbside
