#include "app/window/sprite_pictures.h"

#include <imgui.h>
#include <imgui/backends/imgui_impl_opengl3.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "engine/render/gl.h"

namespace curbside::app {

namespace {

// The pictures' texture: room for the driving display's sprites many times over.
constexpr int kTextureSize = 1024;
// Larger sprites (the menus' panels and backgrounds) are painted as shapes: their edges are few for their area,
// and a picture would cost a texture lookup on every pixel of it.
constexpr float kLargestPictureArea = 320.f * 320.f;
// Transparent pixels round each picture, so that a turned one blends in none of its neighbours'.
constexpr int kGap = 1;

ImVec2 im(glm::vec2 v) { return {v.x, v.y}; }

// A picture holds its colours multiplied by their coverage (painting its shapes over transparent black leaves
// them so), and is laid over the screen as such: the same sum as laying each shape over it in turn.
void blendPremultiplied(const ImDrawList*, const ImDrawCmd*) {
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

// Linear filtering serves the turned steering wheel; an upright picture lies on whole pixels, so it samples texel
// centres. Flat pictures need no depth.
SpritePictures::SpritePictures() : target_(glm::ivec2(kTextureSize), RenderTarget::Depth::kNone) {}

void SpritePictures::draw(ImDrawList& list, std::string_view sprite, const SpriteShape& shape) {
  const glm::vec2 extent = shape.max - shape.min;
  const glm::vec2 corner = glm::floor(shape.min);
  const glm::vec2 from = shape.min - corner, to = shape.max - corner;
  const Key key{std::string(sprite),
                {shape.tint.r, shape.tint.g, shape.tint.b, shape.tint.a, shape.scale, from.x, from.y, to.x, to.y}};
  auto found = pictures_.find(key);
  // A long thin sprite under the area limit could still be wider than the texture: it would mark it full each frame.
  const bool fits =
      extent.x * extent.y <= kLargestPictureArea && extent.x < kTextureSize / 2 && extent.y < kTextureSize / 2;
  if (found == pictures_.end() && !full_ && fits) {
    SpriteShape upright = shape;
    upright.angleDegrees = 0.f;
    if (const std::optional<Picture> picture = paint(sprite, upright)) found = pictures_.emplace(key, *picture).first;
  }
  if (found == pictures_.end()) {
    paintSprite(list, sprite, shape);
    return;
  }
  const Picture& picture = found->second;
  if (picture.size.x == 0) return;
  // The picture's corners, turned with the shape about its centre.
  const glm::vec2 centre = (shape.min + shape.max) * 0.5f, min = corner + picture.offset;
  const glm::vec2 max = min + glm::vec2(picture.size);
  const float c = std::cos(glm::radians(shape.angleDegrees)), s = std::sin(glm::radians(shape.angleDegrees));
  const auto turned = [&](glm::vec2 p) {
    p -= centre;
    return im(centre + glm::vec2(p.x * c - p.y * s, p.x * s + p.y * c));
  };
  // The texture's rows run bottom to top, as the framebuffer it was painted in.
  const glm::vec2 low = glm::vec2(picture.place) / static_cast<float>(kTextureSize);
  const glm::vec2 high = glm::vec2(picture.place + picture.size) / static_cast<float>(kTextureSize);
  const auto id =
      reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(target_.colourTexture()));  // NOLINT: ImGui's id
  list.AddCallback(blendPremultiplied, nullptr);
  list.AddImageQuad(id, turned(min), turned({max.x, min.y}), turned(max), turned({min.x, max.y}), {low.x, 1.f - low.y},
                    {high.x, 1.f - low.y}, {high.x, 1.f - high.y}, {low.x, 1.f - high.y}, IM_COL32_WHITE);
  list.AddCallback(ImDrawCallback_ResetRenderState, nullptr);
}

// A texture that filled up during a frame starts over once the frame's quads no longer need what it holds.
void SpritePictures::endFrame() {
  if (!full_) return;
  pictures_.clear();
  next_ = glm::ivec2(0);
  rowHeight_ = 0;
  full_ = false;
}

// Paints the sprite's shapes where the shape says, over transparent black in a part of the texture just covering
// them (an outline reaches past the rectangle), with the UI's own renderer; nothing when the texture is full.
std::optional<SpritePictures::Picture> SpritePictures::paint(std::string_view sprite, const SpriteShape& shape) {
  ImDrawList shapes(ImGui::GetDrawListSharedData());
  shapes._ResetForNewFrame();
  shapes.PushTextureID(ImGui::GetIO().Fonts->TexID);
  shapes.PushClipRectFullScreen();
  paintSprite(shapes, sprite, shape);
  shapes._PopUnusedDrawCmd();
  if (shapes.VtxBuffer.empty()) return Picture{};
  glm::vec2 low(FLT_MAX), high(-FLT_MAX);
  for (const ImDrawVert& vertex : shapes.VtxBuffer) {
    low = glm::min(low, glm::vec2(vertex.pos.x, vertex.pos.y));
    high = glm::max(high, glm::vec2(vertex.pos.x, vertex.pos.y));
  }
  const glm::vec2 origin = glm::floor(low);
  Picture picture;
  picture.size = glm::ivec2(glm::ceil(high) - origin);
  const std::optional<glm::ivec2> place = placeFor(picture.size);
  if (!place) return std::nullopt;
  picture.place = *place;
  picture.offset = origin - glm::floor(shape.min);
  for (ImDrawCmd& command : shapes.CmdBuffer) {
    command.ClipRect = {origin.x, origin.y, origin.x + picture.size.x, origin.y + picture.size.y};
  }

  GLint screen = 0;
  GLint viewport[4] = {};
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
  glGetIntegerv(GL_VIEWPORT, viewport);
  target_.bind();
  // Cleared with its gap, in GL's rows from the bottom.
  const glm::ivec2 gapped = picture.size + 2 * kGap;
  glEnable(GL_SCISSOR_TEST);
  glScissor(picture.place.x - kGap, kTextureSize - (picture.place.y - kGap) - gapped.y, gapped.x, gapped.y);
  glClearColor(0.f, 0.f, 0.f, 0.f);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  // The whole texture is the display, placed so that the shapes' window points land in the picture's part.
  ImDrawList* lists[] = {&shapes};
  ImDrawData data;
  data.Valid = true;
  data.CmdLists = lists;
  data.CmdListsCount = 1;
  data.TotalVtxCount = shapes.VtxBuffer.Size;
  data.TotalIdxCount = shapes.IdxBuffer.Size;
  data.DisplayPos = im(origin - glm::vec2(picture.place));
  data.DisplaySize = {static_cast<float>(kTextureSize), static_cast<float>(kTextureSize)};
  data.FramebufferScale = {1.f, 1.f};
  ImGui_ImplOpenGL3_RenderDrawData(&data);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(screen));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  return picture;
}

// Where in the texture a picture of `size` goes: on in the current row, else at the start of the next; nothing,
// and full, when it does not fit.
std::optional<glm::ivec2> SpritePictures::placeFor(glm::ivec2 size) {
  const glm::ivec2 gapped = size + 2 * kGap;
  if (next_.x + gapped.x > kTextureSize) {
    next_ = {0, next_.y + rowHeight_};
    rowHeight_ = 0;
  }
  if (gapped.x > kTextureSize || next_.y + gapped.y > kTextureSize) {
    full_ = true;
    return std::nullopt;
  }
  const glm::ivec2 place = next_ + kGap;
  next_.x += gapped.x;
  rowHeight_ = std::max(rowHeight_, gapped.y);
  return place;
}

}  // namespace curbside::app
