#pragma once

#include <array>

struct ImFont;

namespace curbside {

// The UI's typeface at a few sizes in Dear ImGui's font atlas; text of any size is drawn from the nearest size at
// or above it, so it is scaled down, never blown up. Made in the current ImGui context before its first frame.
// Without the typeface on the system, ImGui's own font stands in at every size.
class FontSet {
 public:
  FontSet();

  ImFont* forPixels(float pixels) const;

  // Text is never drawn smaller than this many window points at a 1280 x 720 window.
  static constexpr float kSmallestReferencePixels = 12.f;

 private:
  static constexpr std::array<float, 4> kSizes{18.f, 32.f, 56.f, 96.f};
  std::array<ImFont*, kSizes.size()> fonts_{};
};

}  // namespace curbside
