#include "engine/render/gl_renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_shaders.h"
#include "engine/render/texture_library.h"
#include "engine/render/view_math.h"

namespace curbside {

namespace {

constexpr int kShadowMapSize = 1024;
constexpr float kShadowHalfSize = 40.f;  // metres either side of the shadow centre
constexpr float kShadowReach = 160.f;    // metres along the light through the shadow box
constexpr float kShadowAhead = 15.f;     // metres ahead of the main camera where the shadow box is centred
constexpr glm::vec3 kSkyAmbient{0.46f, 0.5f, 0.58f};
constexpr glm::vec3 kGroundAmbient{0.26f, 0.24f, 0.22f};
constexpr glm::vec3 kUnlitAmbient{0.9f};  // a scene without a light still shows its colours
constexpr glm::vec4 kNoCameraColour{0.08f, 0.08f, 0.1f, 1.f};

DecodedImage whitePixel() { return {1, 1, {255, 255, 255, 255}}; }

bool inView(const glm::mat4& viewProjection, const Drawable& drawable) {
  const BoundingSphere bounds = unitBoxBounds(drawable.model);
  return sphereInView(viewProjection, bounds.centre, bounds.radius);
}

const Material* materialOf(const Drawable& drawable, std::size_t part) {
  const auto& materials = drawable.renderer->materials();
  return part < materials.size() ? &materials[part] : nullptr;
}

}  // namespace

GlRenderer::GlRenderer(TextureLibrary& textures)
    : textures_(textures),
      surface_(kSurfaceVertexShader, kSurfaceFragmentShader),
      shadow_(kShadowVertexShader, kShadowFragmentShader),
      shadowMap_(kShadowMapSize),
      white_(whitePixel()) {
  for (int kind = 0; kind < static_cast<int>(meshes_.size()); ++kind) {
    meshes_[static_cast<std::size_t>(kind)] = std::make_unique<GpuMesh>(buildMesh(static_cast<MeshKind>(kind)));
  }
  surface_.use();
  surface_.set("uTexture", 0);
  surface_.set("uShadowMap", 1);
}

void GlRenderer::draw(Engine& engine, glm::ivec2 screenSize) {
  const RenderFrame frame = gatherRenderFrame(engine);
  lightViewProjection_ = lightViewProjection(frame);
  drawShadows(frame, lightViewProjection_);
  for (const Camera* camera : frame.targetCameras) {
    const RenderTarget& target = textures_.target(camera->targetTexture);
    target.bind();
    drawView(frame, *camera, static_cast<float>(target.size().x) / static_cast<float>(target.size().y));
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screenSize.x, screenSize.y);
  if (!frame.screenCamera || screenSize.y <= 0) {
    glClearColor(kNoCameraColour.r, kNoCameraColour.g, kNoCameraColour.b, kNoCameraColour.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  drawView(frame, *frame.screenCamera, static_cast<float>(screenSize.x) / static_cast<float>(screenSize.y));
}

GlRenderer::View GlRenderer::cameraView(const Camera& camera, float aspect) {
  const Transform& eye = camera.transform();
  const glm::mat4 projection = perspectiveProjection(camera.fov, aspect, camera.nearPlane, camera.farPlane);
  return {projection * viewMatrix(eye.position(), eye.rotation()), eye.position()};
}

glm::mat4 GlRenderer::lightViewProjection(const RenderFrame& frame) const {
  if (!frame.light || !frame.screenCamera) return glm::mat4(1.f);
  const Transform& eye = frame.screenCamera->transform();
  glm::vec3 ahead = eye.forward();
  ahead.y = 0.f;
  const glm::vec3 centre = eye.position() + (glm::length(ahead) > 1e-3f ? glm::normalize(ahead) : ahead) * kShadowAhead;
  const glm::vec3 direction = glm::normalize(frame.light->direction);
  const glm::vec3 lightEye = centre - direction * (kShadowReach * 0.5f);
  const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0.f, 0.f, 1.f) : kWorldUp;
  return orthographicProjection(kShadowHalfSize, kShadowReach) * viewMatrix(lightEye, lookRotation(direction, up));
}

void GlRenderer::drawShadows(const RenderFrame& frame, const glm::mat4& lightViewProjection) {
  shadowMap_.bind();
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  if (!frame.light) return;
  shadow_.use();
  shadow_.set("uLightViewProjection", lightViewProjection);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.f, 4.f);
  for (const Drawable& drawable : frame.drawables) {
    // Flat ground and markings have nothing under them to shade, and the ground would fill the whole map.
    if (drawable.renderer->mesh == MeshKind::Plane || !inView(lightViewProjection, drawable)) continue;
    shadow_.set("uModel", drawable.model);
    mesh(drawable).drawAll();
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderer::drawView(const RenderFrame& frame, const Camera& camera, float aspect) {
  const glm::vec4& clear = camera.clearColour;
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  const View view = cameraView(camera, aspect);
  surface_.use();
  surface_.set("uViewProjection", view.viewProjection);
  surface_.set("uLightViewProjection", lightViewProjection_);
  surface_.set("uSkyAmbient", frame.light ? kSkyAmbient : kUnlitAmbient);
  surface_.set("uGroundAmbient", frame.light ? kGroundAmbient : kUnlitAmbient);
  surface_.set("uLightColour", frame.light ? frame.light->colour : glm::vec3(0.f));
  surface_.set("uToLight", frame.light ? -glm::normalize(frame.light->direction) : glm::vec3(0.f, 1.f, 0.f));
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowMap_.depthTexture());
  drawSurfaces(frame, view, false);
  drawSurfaces(frame, view, true);
}

void GlRenderer::drawSurfaces(const RenderFrame& frame, const View& view, bool translucent) {
  std::vector<const Drawable*> order;
  for (const Drawable& drawable : frame.drawables) {
    if (inView(view.viewProjection, drawable)) order.push_back(&drawable);
  }
  if (translucent) {
    const auto distance = [&](const Drawable* d) { return glm::length(glm::vec3(d->model[3]) - view.eye); };
    std::stable_sort(order.begin(), order.end(),
                     [&](const Drawable* a, const Drawable* b) { return distance(a) > distance(b); });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.f, -4.f);
  }
  for (const Drawable* drawable : order) {
    surface_.set("uModel", drawable->model);
    surface_.set("uNormalMatrix", glm::inverseTranspose(glm::mat3(drawable->model)));
    for (std::size_t part = 0; part < mesh(*drawable).parts().size(); ++part) drawPart(*drawable, part, translucent);
  }
  glDisable(GL_BLEND);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
}

void GlRenderer::drawPart(const Drawable& drawable, std::size_t part, bool translucent) {
  if (isTranslucent(drawable, part) != translucent) return;
  const Material* material = materialOf(drawable, part);
  const GlTexture* texture = textureOf(drawable, part);
  surface_.set("uColour", material ? material->colour : mesh(drawable).parts()[part].fallbackColour);
  surface_.set("uUvOffset", material ? material->textureOffset : glm::vec2(0.f));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture ? texture->id() : white_.id());
  mesh(drawable).drawPart(part);
}

bool GlRenderer::isTranslucent(const Drawable& drawable, std::size_t part) {
  const Material* material = materialOf(drawable, part);
  if (material && material->colour.a < 1.f) return true;
  const GlTexture* texture = textureOf(drawable, part);
  return texture && texture->translucent();
}

const GlTexture* GlRenderer::textureOf(const Drawable& drawable, std::size_t part) {
  const Material* material = materialOf(drawable, part);
  return material && !material->texture.empty() ? textures_.named(material->texture) : nullptr;
}

const GpuMesh& GlRenderer::mesh(const Drawable& drawable) const {
  return *meshes_.at(static_cast<std::size_t>(drawable.renderer->mesh));
}

}  // namespace curbside
