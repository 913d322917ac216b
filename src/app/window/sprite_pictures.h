#pragma once

#include <array>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/render_target.h"
#include "engine/ui/sprite_painter.h"

struct ImDrawList;

namespace curbside::app {

// The UI's painted sprites, each painted once into a picture and then drawn as one quad. Painted straight onto
// the screen, a sprite's anti-aliased rounded corners and outlines are hundreds of one-pixel slivers, and a
// software rasteriser pays for every partly covered block of each; the same shapes painted once cost only their
// quad afterwards. A picture is kept for a sprite at one size, sub-pixel place, tint and scale (what its shapes
// depend on), painted at the place it is first shown so that it covers the same pixels as the shapes would;
// the steering wheel's picture is painted upright and turned as a quad. The pictures share one texture: the
// software rasteriser stalls the frame when a UI switches between many. When it is full, sprites are painted
// as shapes until the frame ends, and the pictures then start over. Needs a current GL context and ImGui frame
// whenever it draws.
class SpritePictures {
 public:
  SpritePictures();

  // Draws `sprite` in `shape` into `list`: from its picture, made now if it has none, or painted as shapes when it
  // is too large for a picture to pay or the pictures' texture is full.
  void draw(ImDrawList& list, std::string_view sprite, const SpriteShape& shape);
  // Called once a drawn frame: starts the pictures over if the texture filled up during it.
  void endFrame();

 private:
  // What a picture's pixels depend on: the sprite, and its tint, scale and corners from the whole pixel at or
  // above and left of its top-left corner.
  using Key = std::pair<std::string, std::array<float, 9>>;
  struct Picture {
    glm::vec2 offset{0.f};  // its top-left corner from the whole pixel at or above and left of the shape's
    glm::ivec2 size{0};     // in pixels; none for a sprite that paints nothing
    glm::ivec2 place{0};    // its top-left corner in the texture, rows counted from the top
  };

  std::optional<Picture> paint(std::string_view sprite, const SpriteShape& shape);
  std::optional<glm::ivec2> placeFor(glm::ivec2 size);

  RenderTarget target_;
  std::map<Key, Picture> pictures_;
  // The pictures are laid in rows from the top left; the next goes at `next_` in a row `rowHeight_` high.
  glm::ivec2 next_{0};
  int rowHeight_ = 0;
  bool full_ = false;
};

}  // namespace curbside::app
