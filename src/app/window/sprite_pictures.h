#pragma once

#include <array>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/sprite_painter.h"

struct ImDrawList;

namespace curbside::app {

// The UI's painted sprites, each painted once into a texture and then drawn as one quad. Painted straight onto
// the screen, a sprite's anti-aliased rounded corners and outlines are hundreds of one-pixel slivers, and a
// software rasteriser pays for every partly covered block of each; the same shapes painted once cost only their
// quad afterwards. A picture is kept for a sprite at one size, sub-pixel place, tint and scale (what its shapes
// depend on), painted at the place it is first shown so that it covers the same pixels as the shapes would;
// the steering wheel's picture is painted upright and turned as a quad. Pictures not drawn for a while are let go.
// Needs a current GL context and ImGui frame whenever it draws.
class SpritePictures {
 public:
  SpritePictures();
  ~SpritePictures();
  SpritePictures(const SpritePictures&) = delete;
  SpritePictures& operator=(const SpritePictures&) = delete;

  // Draws `sprite` in `shape` into `list`: from its picture, made now if it has none, or painted as shapes when it
  // is too large for a picture to pay.
  void draw(ImDrawList& list, std::string_view sprite, const SpriteShape& shape);
  // Called once a drawn frame: lets go of the pictures that frame did not use for a while.
  void endFrame();

 private:
  // What a picture's pixels depend on: the sprite, and its tint, scale and corners from the whole pixel at or
  // above and left of its top-left corner.
  using Key = std::pair<std::string, std::array<float, 9>>;
  struct Picture {
    unsigned texture = 0;
    glm::vec2 offset{0.f};  // the texture's top-left corner from the whole pixel at or left of the shape's corner
    glm::vec2 size{0.f};    // in pixels
    int lastDrawn = 0;
  };

  Picture paint(std::string_view sprite, const SpriteShape& shape) const;

  unsigned framebuffer_ = 0;
  std::map<Key, Picture> pictures_;
  int frame_ = 0;
};

}  // namespace curbside::app
