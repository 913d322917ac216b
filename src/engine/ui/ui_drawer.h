#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string_view>

#include "engine/ui/canvas_fit.h"
#include "engine/ui/font_set.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/sprite_painter.h"

struct ImDrawList;

namespace curbside {

class Engine;
class Image;
struct PointerInput;

// A GL texture an image shows instead of a painted sprite; a camera's target has its rows bottom to top.
struct UiTexture {
  unsigned id = 0;
  bool bottomUp = false;
};
// Finds the texture of an image (a picture made at run time, a mirror camera's target), or nothing to paint the
// image's sprite.
using ImageTextures = std::function<std::optional<UiTexture>(const Image&)>;
// Draws a painted sprite into the list: paintSprite, or a way that looks the same.
using SpriteDrawer = std::function<void(ImDrawList&, std::string_view sprite, const SpriteShape&)>;

// Draws the canvases with Dear ImGui (step 9 of the frame, after the simulation) and routes the pointer to their
// controls. Buttons show four looks: normal, under the pointer, pressed, and not interactable (faded). Text is
// wrapped to its rectangle, aligned as data says and centred vertically, never below 12 reference pixels.
// Needs a current ImGui context from construction on; fonts are added at construction.
class UiDrawer {
 public:
  UiDrawer(ImageTextures textures, SpriteDrawer sprites);

  // Lays out, routes the pointer and draws, between ImGui's beginFrame and endFrame. `pointerTaken`: something
  // over the canvases (an ad) has the pointer.
  void draw(Engine& engine, glm::vec2 windowSize, const PointerInput& pointer, bool pointerTaken);

  const FontSet& fonts() const { return fonts_; }

 private:
  // How a control looks now: the colour its pictures and text are multiplied by.
  glm::vec4 tintOf(const WidgetItem& item) const;
  void drawItem(ImDrawList& list, const WidgetItem& item, const CanvasFit& fit) const;
  void drawImage(ImDrawList& list, const WidgetItem& item, glm::vec2 min, glm::vec2 max, float scale,
                 glm::vec4 tint) const;
  void drawSlider(ImDrawList& list, const WidgetItem& item, glm::vec2 min, glm::vec2 max) const;
  void drawText(ImDrawList& list, const WidgetItem& item, glm::vec2 min, glm::vec2 max, float scale,
                glm::vec4 tint) const;

  ImageTextures textures_;
  SpriteDrawer sprites_;
  FontSet fonts_;
  PointerRouter router_;
};

}  // namespace curbside
