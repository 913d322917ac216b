#pragma once

#include <glm/glm.hpp>

namespace curbside {

// An off-screen picture drawn into: a colour texture, with a depth buffer for a camera's view (a rear-view mirror)
// or without one for flat pictures (the UI's sprites). Its rows run bottom to top, as GL draws them. Needs a current
// GL context from construction to destruction.
class RenderTarget {
 public:
  enum class Depth { kBuffer, kNone };
  explicit RenderTarget(glm::ivec2 size, Depth depth = Depth::kBuffer);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Binds the target and sets the viewport to all of it.
  void bind() const;
  unsigned colourTexture() const { return colour_; }
  glm::ivec2 size() const { return size_; }

 private:
  glm::ivec2 size_;
  unsigned framebuffer_ = 0;
  unsigned colour_ = 0;
  unsigned depth_ = 0;
};

// The depth picture of the scene seen from the light, for shadows.
class ShadowMap {
 public:
  explicit ShadowMap(int size);
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  void bind() const;
  unsigned depthTexture() const { return depth_; }

 private:
  int size_;
  unsigned framebuffer_ = 0;
  unsigned depth_ = 0;
};

}  // namespace curbside
