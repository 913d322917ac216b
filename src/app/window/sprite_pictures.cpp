#include "app/window/sprite_pictures.h"

#include <imgui.h>
#include <imgui/backends/imgui_impl_opengl3.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "engine/render/gl.h"

namespace curbside::app {

namespace {

// Larger sprites (the menus' panels and backgrounds) are painted as shapes: their edges are few for their area,
// and a picture would cost a texture lookup on every pixel of it.
constexpr float kLargestPictureArea = 320.f * 320.f;
// Drawn frames a picture is kept without being drawn: long enough for a blinking lamp, short enough that the
// pictures of a left screen soon go.
constexpr int kKeptFrames = 120;

ImVec2 im(glm::vec2 v) { return {v.x, v.y}; }

// A picture holds its colours multiplied by their coverage (painting its shapes over transparent black leaves
// them so), and is laid over the screen as such: the same sum as laying each shape over it in turn.
void blendPremultiplied(const ImDrawList*, const ImDrawCmd*) {
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

unsigned newTexture(glm::ivec2 size) {
  unsigned texture = 0;
  glGenTextures(1, &texture);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Linear for the turned steering wheel; an upright picture lies on whole pixels, so it samples texel centres.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace

SpritePictures::SpritePictures() { glGenFramebuffers(1, &framebuffer_); }

SpritePictures::~SpritePictures() {
  for (const auto& [key, picture] : pictures_) glDeleteTextures(1, &picture.texture);
  glDeleteFramebuffers(1, &framebuffer_);
}

void SpritePictures::draw(ImDrawList& list, std::string_view sprite, const SpriteShape& shape) {
  const glm::vec2 extent = shape.max - shape.min;
  if (extent.x * extent.y > kLargestPictureArea) {
    paintSprite(list, sprite, shape);
    return;
  }
  const glm::vec2 corner = glm::floor(shape.min);
  const glm::vec2 from = shape.min - corner, to = shape.max - corner;
  const Key key{std::string(sprite),
                {shape.tint.r, shape.tint.g, shape.tint.b, shape.tint.a, shape.scale, from.x, from.y, to.x, to.y}};
  auto found = pictures_.find(key);
  if (found == pictures_.end()) {
    SpriteShape upright = shape;
    upright.angleDegrees = 0.f;
    found = pictures_.emplace(key, paint(sprite, upright)).first;
  }
  Picture& picture = found->second;
  picture.lastDrawn = frame_;
  if (picture.texture == 0) return;
  // The picture's corners, turned with the shape about its centre.
  const glm::vec2 centre = (shape.min + shape.max) * 0.5f, min = corner + picture.offset, max = min + picture.size;
  const float c = std::cos(glm::radians(shape.angleDegrees)), s = std::sin(glm::radians(shape.angleDegrees));
  const auto turned = [&](glm::vec2 p) {
    p -= centre;
    return im(centre + glm::vec2(p.x * c - p.y * s, p.x * s + p.y * c));
  };
  const auto id = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(picture.texture));  // NOLINT: ImGui's id
  list.AddCallback(blendPremultiplied, nullptr);
  // The texture's rows run bottom to top, as the framebuffer it was painted in.
  list.AddImageQuad(id, turned(min), turned({max.x, min.y}), turned(max), turned({min.x, max.y}), {0.f, 1.f},
                    {1.f, 1.f}, {1.f, 0.f}, {0.f, 0.f}, IM_COL32_WHITE);
  list.AddCallback(ImDrawCallback_ResetRenderState, nullptr);
}

void SpritePictures::endFrame() {
  ++frame_;
  std::erase_if(pictures_, [this](const auto& entry) {
    const Picture& picture = entry.second;
    if (frame_ - picture.lastDrawn <= kKeptFrames) return false;
    glDeleteTextures(1, &picture.texture);
    return true;
  });
}

// Paints the sprite's shapes where the shape says, over transparent black in a texture just covering them (an
// outline reaches past the rectangle), with the UI's own renderer.
SpritePictures::Picture SpritePictures::paint(std::string_view sprite, const SpriteShape& shape) const {
  ImDrawList shapes(ImGui::GetDrawListSharedData());
  shapes._ResetForNewFrame();
  shapes.PushTextureID(ImGui::GetIO().Fonts->TexID);
  shapes.PushClipRectFullScreen();
  paintSprite(shapes, sprite, shape);
  shapes._PopUnusedDrawCmd();
  if (shapes.VtxBuffer.empty()) return {};
  glm::vec2 low(FLT_MAX), high(-FLT_MAX);
  for (const ImDrawVert& vertex : shapes.VtxBuffer) {
    low = glm::min(low, glm::vec2(vertex.pos.x, vertex.pos.y));
    high = glm::max(high, glm::vec2(vertex.pos.x, vertex.pos.y));
  }
  const glm::vec2 origin = glm::floor(low), size = glm::ceil(high) - origin;
  for (ImDrawCmd& command : shapes.CmdBuffer)
    command.ClipRect = {origin.x, origin.y, origin.x + size.x, origin.y + size.y};

  Picture picture;
  picture.offset = origin - glm::floor(shape.min);
  picture.size = size;
  picture.lastDrawn = frame_;
  picture.texture = newTexture(glm::ivec2(size));
  GLint screen = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.texture, 0);
  glClearColor(0.f, 0.f, 0.f, 0.f);
  glClear(GL_COLOR_BUFFER_BIT);
  ImDrawList* lists[] = {&shapes};
  ImDrawData data;
  data.Valid = true;
  data.CmdLists = lists;
  data.CmdListsCount = 1;
  data.TotalVtxCount = shapes.VtxBuffer.Size;
  data.TotalIdxCount = shapes.IdxBuffer.Size;
  data.DisplayPos = im(origin);
  data.DisplaySize = im(size);
  data.FramebufferScale = {1.f, 1.f};
  ImGui_ImplOpenGL3_RenderDrawData(&data);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(screen));
  return picture;
}

}  // namespace curbside::app
