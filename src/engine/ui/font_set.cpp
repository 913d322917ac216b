/*
 * Adds a font to ImGui's atlas for each size in kSizes and picks among them by the pixels asked
 * for. The atlas owns the fonts; the set only keeps pointers.
 */
#include "engine/ui/font_set.h"

#include <imgui.h>

#include <filesystem>

namespace curbside {

namespace {
// Debian's fonts-dejavu-core; the first one found is used.
constexpr std::array<const char*, 2> kTypefaces{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                                "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};

const char* findTypeface() {
  for (const char* path : kTypefaces) {
    std::error_code ignored;
    // With an error code, a path that cannot be checked counts as absent instead of throwing.
    if (std::filesystem::exists(path, ignored)) return path;
  }
  return nullptr;
}
}  // namespace

FontSet::FontSet() {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  const char* typeface = findTypeface();
  for (std::size_t i = 0; i < kSizes.size(); ++i) {
    ImFontConfig config;
    config.OversampleH = 2;
    config.OversampleV = 1;
    config.SizePixels = kSizes[i];
    fonts_[i] = typeface ? atlas.AddFontFromFileTTF(typeface, kSizes[i], &config) : nullptr;
    // Also catches a null from the loader, so each size has a font.
    if (!fonts_[i]) fonts_[i] = atlas.AddFontDefault(&config);
  }
}

// Relies on kSizes rising: 20 gives the 32 pixel font, and anything above 96 gives the last one.
ImFont* FontSet::forPixels(float pixels) const {
  for (std::size_t i = 0; i < kSizes.size(); ++i) {
    if (kSizes[i] >= pixels) return fonts_[i];
  }
  return fonts_.back();
}

}  // namespace curbside
