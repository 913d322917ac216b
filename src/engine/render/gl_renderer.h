#pragma once

#include <array>
#include <glm/glm.hpp>
#include <memory>

#include "engine/render/gl_texture.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_target.h"
#include "engine/render/shader_program.h"

namespace curbside {

class Camera;
class Engine;
class TextureLibrary;

// The forward renderer of the window runtime (step 9 of the frame): the cameras that draw into textures first
// (mirrors), then the main camera to the screen. Opaque surfaces draw first, translucent ones after them from far
// to near without writing depth, pulled slightly toward the eye so that markings lying on the ground never
// flicker. One directional light casts shadows from a map centred ahead of the main camera. Needs a current GL
// context from construction to destruction.
class GlRenderer {
 public:
  explicit GlRenderer(TextureLibrary& textures);

  // Draws the frame into the default framebuffer of `screenSize` pixels. Without a main camera the screen is
  // cleared to a dark grey.
  void draw(Engine& engine, glm::ivec2 screenSize);

 private:
  struct View {
    glm::mat4 viewProjection;
    glm::vec3 eye;
  };

  static View cameraView(const Camera& camera, float aspect);
  glm::mat4 lightViewProjection(const RenderFrame& frame) const;
  void drawShadows(const RenderFrame& frame, const glm::mat4& lightViewProjection);
  void drawView(const RenderFrame& frame, const Camera& camera, float aspect);
  void drawSurfaces(const RenderFrame& frame, const View& view, bool translucent);
  void drawPart(const Drawable& drawable, std::size_t part, bool translucent);
  bool isTranslucent(const Drawable& drawable, std::size_t part);
  const GlTexture* textureOf(const Drawable& drawable, std::size_t part);
  const GpuMesh& mesh(const Drawable& drawable) const;

  TextureLibrary& textures_;
  ShaderProgram surface_;
  ShaderProgram shadow_;
  ShadowMap shadowMap_;
  GlTexture white_;
  std::array<std::unique_ptr<GpuMesh>, 6> meshes_;  // by MeshKind
  glm::mat4 lightViewProjection_{1.f};
};

}  // namespace curbside
