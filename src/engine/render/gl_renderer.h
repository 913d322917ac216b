#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/draw_batches.h"
#include "engine/render/frame_uniforms.h"
#include "engine/render/gl_texture.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/instance_stream.h"
#include "engine/render/model_library.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_target.h"
#include "engine/render/scene_shaders.h"
#include "engine/render/shader_program.h"

namespace curbside {

class Camera;
class Engine;
class Sky;
class TextureLibrary;

// What the last drawn frame asked of the GL driver, over all its passes: for the frame benchmark's report.
struct DrawCounts {
  int drawCalls = 0;
  int instances = 0;
  std::size_t triangles = 0;
  int programChanges = 0;
  int textureBinds = 0;
};

// The forward renderer of the window runtime (step 9 of the frame): the cameras that draw into textures first
// (mirrors), then the main camera to the screen. Opaque surfaces draw first, translucent ones after them from far
// to near without writing depth, pulled slightly toward the eye so that markings lying on the ground never
// flicker. One directional light casts shadows from a map centred ahead of the main camera. Copies of one mesh
// part with one texture are drawn as one instanced call; what the whole view shares is one uniform buffer. Needs
// a current GL context from construction to destruction.
class GlRenderer {
 public:
  GlRenderer(TextureLibrary& textures, ModelLibrary& models);
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Draws the frame into the default framebuffer of `screenSize` pixels. Without a main camera the screen is
  // cleared to a dark grey.
  void draw(Engine& engine, glm::ivec2 screenSize);
  const DrawCounts& counts() const { return counts_; }

 private:
  // `focalPixels`: a perspective view's pixels per metre at a metre's distance; `pixelsPerMetre`: an orthographic
  // view's, at any distance (0 for perspective).
  struct View {
    glm::mat4 viewProjection;
    glm::vec3 eye;
    float focalPixels = 0.f;
    float pixelsPerMetre = 0.f;
  };

  static View cameraView(const Camera& camera, glm::ivec2 size);
  glm::mat4 lightViewProjection(const RenderFrame& frame) const;
  FrameState frameState(const RenderFrame& frame, const glm::mat4& viewProjection, const glm::vec3& eye) const;
  void drawShadows(const RenderFrame& frame);
  void drawView(const RenderFrame& frame, const Camera& camera, glm::ivec2 size);
  void drawSurfaces(const BatchPlan& plan, unsigned frameFeatures);
  void drawBatch(const DrawBatch& batch);
  ShaderProgram& surface(unsigned features);
  void drawSky(const Sky& sky, const View& view);
  // A drawable's shape: its model when it names one that loads, else its procedural mesh, a round one in as few
  // segments as its size in the view allows.
  struct Shape {
    std::uint32_t id;
    const GpuMesh* mesh;
    const GpuModel* model;
  };
  Shape shapeOf(const Drawable& drawable, const View& view);
  BatchItem item(const Drawable& drawable, const Shape& shape, std::uint32_t part, const View& view, bool opaque);
  bool isTranslucent(const Drawable& drawable, const Shape& shape, std::size_t part);
  const GlTexture* textureOf(const Drawable& drawable, const Shape& shape, std::size_t part);
  const GpuMesh& mesh(std::uint32_t id) const;

  TextureLibrary& textures_;
  ModelLibrary& models_;
  std::array<std::unique_ptr<ShaderProgram>, kSurfaceVariants> surfaces_;  // by SurfaceFeature bits, built on use
  ShaderProgram shadow_;
  ShaderProgram sky_;
  unsigned emptyVertexArray_ = 0;  // the sky's triangle comes from vertex numbers alone
  ShadowMap shadowMap_;
  GlTexture white_;
  FrameUniforms uniforms_;
  InstanceStream instances_;
  // By MeshKind, then again for each coarser detail of the round kinds: id = kind + kMeshKinds * detail.
  std::vector<std::unique_ptr<GpuMesh>> meshes_;
  glm::mat4 lightViewProjection_{1.f};
  DrawCounts counts_;
};

}  // namespace curbside
