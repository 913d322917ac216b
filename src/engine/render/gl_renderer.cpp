/*
 * Draws a frame in passes: depth as seen from the light, then the cameras that render into
 * textures, then the screen camera. The light's matrix is computed before them, because the shadow
 * pass, the shadow tests and the uniforms all read it. Each pass turns visible drawables into
 * batch items, has them planned into instanced batches and sends these through drawBatch, which
 * also keeps the counts. Within a view the opaque parts come first, then the sky, then the blended
 * parts from far to near. GL state that a pass changes is put back for the next one.
 */
#include "engine/render/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <iterator>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_shaders.h"
#include "engine/render/sky.h"
#include "engine/render/texture_library.h"
#include "engine/render/view_math.h"

namespace curbside {

namespace {

// The box is 80 m across, so a texel covers about 8 cm (80 / 1024).
constexpr int kShadowMapSize = 1024;
constexpr float kShadowHalfSize = 40.f;  // metres either side of the shadow centre
constexpr float kShadowReach = 160.f;    // metres along the light through the shadow box
constexpr float kShadowAhead = 15.f;     // metres ahead of the main camera where the shadow box is centred
constexpr glm::vec3 kSkyAmbient{0.46f, 0.5f, 0.58f};
constexpr glm::vec3 kGroundAmbient{0.26f, 0.24f, 0.22f};
constexpr glm::vec3 kUnlitAmbient{0.9f};
constexpr float kGradedAmbient =
    1.6f;  // the open sky's share of the light under a graded sky  // a scene without a light still shows its colours
constexpr glm::vec4 kNoCameraColour{0.08f, 0.08f, 0.1f, 1.f};
// Holds only while VehicleBody has the highest value in MeshKind. The constructor and shapeOf both
// use it as the length of one detail block in meshes_, so they must agree.
constexpr std::uint32_t kMeshKinds = static_cast<std::uint32_t>(MeshKind::VehicleBody) + 1;

DecodedImage whitePixel() { return {1, 1, {255, 255, 255, 255}}; }

// Judges by the model matrix alone, through the sphere around the transformed unit box. Geometry
// that reaches outside that box can vanish while it is still on screen.
bool inView(const glm::mat4& viewProjection, const Drawable& drawable) {
  const BoundingSphere bounds = unitBoxBounds(drawable.model);
  return sphereInView(viewProjection, bounds.centre, bounds.radius);
}

// Null when the renderer lists fewer materials than the mesh has parts; callers then fall back to
// the colours and textures of the mesh or model.
const Material* materialOf(const Drawable& drawable, std::size_t part) {
  const auto& materials = drawable.renderer->materials();
  return part < materials.size() ? &materials[part] : nullptr;
}

// The faces to draw of a closed surface: those turned toward the eye, whichever way its matrix winds them.
Faces frontFaces(const glm::mat4& model) {
  // A negative determinant means the matrix mirrors: a scale of (-1, 1, 1) gives -1 and reverses
  // the winding.
  return glm::determinant(glm::mat3(model)) < 0.f ? Faces::FrontMirrored : Faces::Front;
}

// Every view mirrors z (the world is left-handed, GL's clip space right-handed), so a face wound counter-clockwise
// around its outward normal shows clockwise on the screen.
void cullFaces(Faces faces) {
  if (faces == Faces::Both) {
    glDisable(GL_CULL_FACE);
    return;
  }
  glEnable(GL_CULL_FACE);
  glFrontFace(faces == Faces::Front ? GL_CW : GL_CCW);
}

// What the whole view's surfaces work out, whatever each batch needs besides.
unsigned viewFeatures(const RenderFrame& frame) { return (frame.light ? kSunlit : 0u) | (frame.sky ? kGraded : 0u); }

// A display colour in the linear values that graded lighting works in.
glm::vec3 linear(const glm::vec3& colour) { return glm::pow(colour, glm::vec3(2.2f)); }

}  // namespace

GlRenderer::GlRenderer(TextureLibrary& textures, ModelLibrary& models)
    : textures_(textures),
      models_(models),
      shadow_(kShadowVertexShader, kShadowFragmentShader),
      sky_(kSkyVertexShader, kSkyFragmentShader),
      shadowMap_(kShadowMapSize),
      white_(whitePixel()) {
  // meshes_ holds one block of kMeshKinds entries per detail level, so a mesh sits at kind + level
  // * kMeshKinds. Kinds that are not round are built only in the kRoundSegments block and are null
  // elsewhere. shapeOf looks them up without an offset, so kRoundSegments has to be the first
  // entry of kRoundDetails.
  for (int segments : kRoundDetails) {
    for (std::uint32_t number = 0; number < kMeshKinds; ++number) {
      const auto kind = static_cast<MeshKind>(number);
      const bool wanted = segments == kRoundSegments || isRound(kind);
      meshes_.push_back(wanted ? std::make_unique<GpuMesh>(buildMesh(kind, segments)) : nullptr);
    }
  }
  for (const ShaderProgram* program : {&shadow_, &sky_}) program->bindBlock("Frame", FrameUniforms::kBinding);
  // The core profile refuses to draw without a vertex array bound, even for the sky, which reads
  // no vertex buffers.
  glGenVertexArrays(1, &emptyVertexArray_);
}

GlRenderer::~GlRenderer() { glDeleteVertexArrays(1, &emptyVertexArray_); }

void GlRenderer::draw(Engine& engine, glm::ivec2 screenSize) {
  counts_ = {};
  const RenderFrame frame = gatherRenderFrame(engine);
  lightViewProjection_ = lightViewProjection(frame);
  drawShadows(frame);
  // Texture targets are filled before the screen view, so a mirror shows this frame's picture and
  // not the last one's.
  for (const Camera* camera : frame.targetCameras) {
    const RenderTarget& target = textures_.target(camera->targetTexture);
    target.bind();
    drawView(frame, *camera, target.size());
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screenSize.x, screenSize.y);
  // A minimised window can have zero height, which cameraView would divide by. The clear still
  // replaces whatever the framebuffer held.
  if (!frame.screenCamera || screenSize.y <= 0) {
    glClearColor(kNoCameraColour.r, kNoCameraColour.g, kNoCameraColour.b, kNoCameraColour.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  drawView(frame, *frame.screenCamera, screenSize);
  // The world is complete: handed to the driver now, a software rasteriser fills it while the UI is laid out and
  // drawn over it, instead of after it, at the swap.
  glFlush();
}

GlRenderer::View GlRenderer::cameraView(const Camera& camera, glm::ivec2 size) {
  const Transform& eye = camera.transform();
  const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
  const glm::mat4 projection = perspectiveProjection(camera.fov, aspect, camera.nearPlane, camera.farPlane);
  // The size in pixels of one metre seen from one metre away. At 1080 pixels high and 60 degrees
  // this is 540 / tan(30°), about 935, so a radius of 0.5 m at 10 m spans about 47 pixels.
  const float focal = static_cast<float>(size.y) * 0.5f / std::tan(glm::radians(camera.fov) * 0.5f);
  // The closing zero leaves pixelsPerMetre unset, which tells shapeOf to scale by distance.
  return {projection * viewMatrix(eye.position(), eye.rotation()), eye.position(), focal, 0.f};
}

glm::mat4 GlRenderer::lightViewProjection(const RenderFrame& frame) const {
  if (!frame.light || !frame.screenCamera) return glm::mat4(1.f);
  const Transform& eye = frame.screenCamera->transform();
  glm::vec3 ahead = eye.forward();
  ahead.y = 0.f;
  // Only the horizontal heading counts. A camera looking straight up or down leaves almost nothing
  // to normalise, so the box then stays centred on the camera instead of dividing by zero.
  const glm::vec3 centre = eye.position() + (glm::length(ahead) > 1e-3f ? glm::normalize(ahead) : ahead) * kShadowAhead;
  const glm::vec3 direction = glm::normalize(frame.light->direction);
  // Backing off by half the reach puts the centre 80 m into the 160 m box, leaving room for
  // casters between it and the light.
  const glm::vec3 lightEye = centre - direction * (kShadowReach * 0.5f);
  // Within about 8 degrees of vertical the light is nearly parallel to world up, which would leave
  // the rotation ill-defined, so z serves as up.
  const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0.f, 0.f, 1.f) : kWorldUp;
  return orthographicProjection(kShadowHalfSize, kShadowReach) * viewMatrix(lightEye, lookRotation(direction, up));
}

FrameState GlRenderer::frameState(const RenderFrame& frame, const glm::mat4& viewProjection,
                                  const glm::vec3& eye) const {
  FrameState state;
  state.viewProjection = viewProjection;
  state.lightViewProjection = lightViewProjection_;
  // Without a light, one bright ambient from above and below stands in for it and the light colour
  // is black.
  state.skyAmbient = glm::vec4(frame.light ? kSkyAmbient : kUnlitAmbient, 0.f);
  state.groundAmbient = glm::vec4(frame.light ? kGroundAmbient : kUnlitAmbient, 0.f);
  state.lightColour = glm::vec4(frame.light ? frame.light->colour : glm::vec3(0.f), 0.f);
  // The light's direction is the way its rays travel, so it is negated to point at the light. The
  // upward default keeps the vector at unit length.
  state.toLight = glm::vec4(frame.light ? -glm::normalize(frame.light->direction) : glm::vec3(0.f, 1.f, 0.f), 0.f);
  state.eye = glm::vec4(eye, 1.f);
  if (frame.sky) {
    const Sky& sky = *frame.sky;
    // A fog distance of 200 m gives a density of 0.005 per metre; zero or less turns fog off
    // rather than dividing by it.
    const float density = sky.fogDistance > 0.f ? 1.f / sky.fogDistance : 0.f;
    state.fog = glm::vec4(linear(sky.horizon), density);
    state.grade = glm::vec4(sky.exposure, 1.f, 0.f, 0.f);
    // The ambient colours are display colours like every other; graded, they are lit with in linear values too.
    state.skyAmbient = glm::vec4(linear(glm::vec3(state.skyAmbient)) * kGradedAmbient, 0.f);
    state.groundAmbient = glm::vec4(linear(glm::vec3(state.groundAmbient)) * kGradedAmbient, 0.f);
  }
  return state;
}

void GlRenderer::drawShadows(const RenderFrame& frame) {
  shadowMap_.bind();
  glEnable(GL_DEPTH_TEST);
  // glClear obeys the depth mask, so writing must be on before the clear. The clear in turn
  // precedes the early return, so a frame without a light keeps no old shadows.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  if (!frame.light) return;
  std::vector<BatchItem> items;
  // An orthographic view shows things at one size whatever their distance: 1024 / 80 gives 12.8
  // pixels per metre, so a ball of radius 0.5 m counts as 6.4 pixels when its detail is chosen.
  const View light{lightViewProjection_, glm::vec3(0.f), 0.f, kShadowMapSize / (2.f * kShadowHalfSize)};
  for (const Drawable& drawable : frame.drawables) {
    // Flat ground and markings have nothing under them to shade, and the ground would fill the whole map.
    if (drawable.renderer->mesh == MeshKind::Plane || !inView(lightViewProjection_, drawable)) continue;
    const Shape shape = shapeOf(drawable, light);
    BatchItem item;
    item.mesh = shape.id;
    // Depth needs no materials, so the mesh goes out as a single part. The item's distance stays
    // 0, which leaves planOpaque only the grouping to do.
    item.part = kWholeMesh;
    item.faces = shape.mesh->closed(kWholeMesh) ? frontFaces(drawable.model) : Faces::Both;
    item.instance.model = drawable.model;
    items.push_back(item);
  }
  const BatchPlan plan = planOpaque(items);
  uniforms_.upload(frameState(frame, lightViewProjection_, glm::vec3(0.f)));
  instances_.upload(plan.instances);
  shadow_.use();
  // Pushes the stored depth away from the light, so that rounding does not make lit surfaces
  // shadow themselves.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.f, 4.f);
  ++counts_.programChanges;
  for (const DrawBatch& batch : plan.batches) drawBatch(batch);
  cullFaces(Faces::Both);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderer::drawView(const RenderFrame& frame, const Camera& camera, glm::ivec2 size) {
  const glm::vec4& clear = camera.clearColour;
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  // Depth writing has to be on here, or the clear below would leave the old depth in place.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  const View view = cameraView(camera, size);
  std::vector<BatchItem> opaque, translucent;
  for (const Drawable& drawable : frame.drawables) {
    if (!inView(view.viewProjection, drawable)) continue;
    const Shape shape = shapeOf(drawable, view);
    // Drawables outside the light's box go without the shadow bit. It is part of the batch key, so
    // copies inside and outside the box land in separate batches.
    const unsigned shadowed = frame.light && inView(lightViewProjection_, drawable) ? kShadowed : 0u;
    const auto parts = static_cast<std::uint32_t>(shape.mesh->parts().size());
    for (std::uint32_t part = 0; part < parts; ++part) {
      // Decided for each part, so one drawable can put its solid parts in the opaque list and its
      // see-through ones in the other.
      const bool blended = isTranslucent(drawable, shape, part);
      BatchItem entry = item(drawable, shape, part, view, !blended);
      entry.features |= shadowed;
      (blended ? translucent : opaque).push_back(entry);
    }
  }
  // Blending needs the far surfaces laid down first. Parts of one drawable share a distance, and
  // the stable sort keeps them in part order.
  std::stable_sort(translucent.begin(), translucent.end(),
                   [](const BatchItem& a, const BatchItem& b) { return a.distance > b.distance; });
  // The shadow pass and earlier views left their own matrices in this buffer, so it is refilled
  // before anything is drawn.
  uniforms_.upload(frameState(frame, view.viewProjection, view.eye));
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowMap_.depthTexture());
  const unsigned features = viewFeatures(frame);
  drawSurfaces(planOpaque(opaque), features);
  if (frame.sky) drawSky(*frame.sky, view);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Blended surfaces are still tested against opaque depth but write none, so they cannot hide one
  // another.
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pulls blended surfaces slightly toward the eye, so one lying exactly on an opaque surface does
  // not flicker against it.
  glPolygonOffset(-1.f, -4.f);
  drawSurfaces(planInOrder(translucent), features);
  glDisable(GL_BLEND);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
}

GlRenderer::Shape GlRenderer::shapeOf(const Drawable& drawable, const View& view) {
  const MeshRenderer& renderer = *drawable.renderer;
  // A named model that the library does not return falls through to the renderer's built-in mesh
  // kind.
  if (!renderer.model.empty()) {
    if (const GpuModel* model = models_.find(renderer.model, renderer.object())) {
      return {model->id, &model->mesh, model};
    }
  }
  auto id = static_cast<std::uint32_t>(renderer.mesh);
  if (isRound(renderer.mesh)) {
    const glm::mat4& m = drawable.model;
    const float radius =
        0.5f * std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
    // Never nearer than the radius, so with the eye inside the shape its size stays at focalPixels
    // instead of growing without limit.
    const float distance = std::max(glm::length(glm::vec3(m[3]) - view.eye), radius);
    const float pixels = radius * (view.pixelsPerMetre > 0.f ? view.pixelsPerMetre : view.focalPixels / distance);
    const int segments = roundSegmentsFor(pixels);
    // roundSegmentsFor must return one of the values in kRoundDetails; otherwise the index points
    // past the last block. Kind 2 at level 1 becomes kMeshKinds + 2.
    const auto detail = std::find(std::begin(kRoundDetails), std::end(kRoundDetails), segments) - kRoundDetails;
    id += kMeshKinds * static_cast<std::uint32_t>(detail);
  }
  return {id, &mesh(id), nullptr};
}

BatchItem GlRenderer::item(const Drawable& drawable, const Shape& shape, std::uint32_t part, const View& view,
                           bool opaque) {
  const Material* material = materialOf(drawable, part);
  const GlTexture* texture = textureOf(drawable, shape, part);
  const ModelMaterial* own = shape.model ? &shape.model->materials[part] : nullptr;
  BatchItem item;
  item.mesh = shape.id;
  item.part = part;
  // Untextured parts get the white pixel, so they share a texture name and can still be batched
  // together.
  item.texture = texture ? texture->id() : white_.id();
  // Blended closed surfaces keep their back faces: they show through the front.
  item.faces = opaque && shape.mesh->closed(part) ? frontFaces(drawable.model) : Faces::Both;
  item.distance = glm::length(glm::vec3(drawable.model[3]) - view.eye);
  item.flat = !shape.model && drawable.renderer->mesh == MeshKind::Plane;
  item.instance.model = drawable.model;
  // The inverse transpose keeps normals perpendicular to their surface when the scale differs
  // between axes; the model matrix itself would tilt them.
  item.instance.normalMatrix = glm::inverseTranspose(glm::mat3(drawable.model));
  item.instance.colour = material ? material->colour : shape.mesh->parts()[part].fallbackColour;
  item.instance.uvOffset = material ? material->textureOffset : glm::vec2(0.f);
  // Metallic and roughness come from the model even where a renderer material replaces its colour.
  // Other shapes keep the matt default, whose roughness of 1 leaves kGlossy off below.
  if (own) item.instance.surface = {own->metallic, own->roughness};
  item.features =
      (texture ? kTextured : 0u) | (item.instance.surface.y < 1.f ? kGlossy : 0u) | (item.flat ? kFlat : 0u);
  // A renderer material's emission replaces the model's own, even when it is black; the part's
  // glow is added to either.
  item.instance.emissive = (material ? material->emissive
                            : own    ? own->emissive
                                     : glm::vec3(0.f)) +
                           drawable.renderer->glow(part);
  return item;
}

void GlRenderer::drawSurfaces(const BatchPlan& plan, unsigned frameFeatures) {
  instances_.upload(plan.instances);
  glActiveTexture(GL_TEXTURE0);
  // GL never gives a texture the name 0, so the first batch always binds its own, whatever an
  // earlier pass left on the unit.
  unsigned bound = 0;
  const ShaderProgram* program = nullptr;
  for (const DrawBatch& batch : plan.batches) {
    // Bits of the batch and of the whole view together pick the program. It is switched only when
    // the result differs from the previous batch's.
    if (ShaderProgram& wanted = surface(batch.features | frameFeatures); &wanted != program) {
      (program = &wanted)->use();
      ++counts_.programChanges;
    }
    if (batch.texture != bound) {
      glBindTexture(GL_TEXTURE_2D, bound = batch.texture);
      ++counts_.textureBinds;
    }
    drawBatch(batch);
  }
  cullFaces(Faces::Both);
}

void GlRenderer::drawBatch(const DrawBatch& batch) {
  cullFaces(batch.faces);
  counts_.triangles += mesh(batch.mesh).drawInstances(batch.part, instances_, batch.firstInstance, batch.instanceCount);
  ++counts_.drawCalls;
  counts_.instances += static_cast<int>(batch.instanceCount);
}

ShaderProgram& GlRenderer::surface(unsigned features) {
  // The feature bits index the table directly, and at() throws if a new bit outgrows it. Each
  // program is built the first time its combination is drawn.
  std::unique_ptr<ShaderProgram>& slot = surfaces_.at(features);
  if (!slot) {
    slot = std::make_unique<ShaderProgram>(surfaceVertexShader(features), surfaceFragmentShader(features));
    slot->bindBlock("Frame", FrameUniforms::kBinding);
    // Sampler units are set on the program in use and stay with it, so once is enough. They match
    // the units that drawSurfaces and drawView bind to.
    slot->use();
    slot->set("uTexture", 0);
    slot->set("uShadowMap", 1);
  }
  return *slot;
}

void GlRenderer::drawSky(const Sky& sky, const View& view) {
  sky_.use();
  sky_.set("uInverseViewProjection", glm::inverse(view.viewProjection));
  sky_.set("uZenith", linear(sky.zenith));
  sky_.set("uHorizon", linear(sky.horizon));
  sky_.set("uGround", linear(sky.ground));
  // sunSize is the full width of the disc in degrees, hence the half: a size of 2 gives cos(1°),
  // about 0.99985.
  sky_.set("uSunCosine", std::cos(glm::radians(sky.sunSize * 0.5f)));
  // Depth was cleared to 1, and GL_LESS would reject a sky drawn at exactly that depth. Opaque
  // surfaces are nearer and keep their pixels.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glBindVertexArray(emptyVertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
}

bool GlRenderer::isTranslucent(const Drawable& drawable, const Shape& shape, std::size_t part) {
  const Material* material = materialOf(drawable, part);
  // A renderer material overrides the mesh's colour here too: with a material alpha of 1, a
  // fallback alpha of 0.5 no longer counts. The texture can still make the part blended.
  if (material ? material->colour.a < 1.f : shape.mesh->parts()[part].fallbackColour.a < 1.f) return true;
  const GlTexture* texture = textureOf(drawable, shape, part);
  return texture && texture->translucent();
}

const GlTexture* GlRenderer::textureOf(const Drawable& drawable, const Shape& shape, std::size_t part) {
  const Material* material = materialOf(drawable, part);
  // A texture named by the material wins over the one that came with the model. A built-in shape
  // without either yields null, and item then uses the white pixel.
  if (material && !material->texture.empty()) return textures_.named(material->texture);
  return shape.model ? shape.model->textures[part].get() : nullptr;
}

const GpuMesh& GlRenderer::mesh(std::uint32_t id) const {
  // One number space serves both sources: ids from kFirstId up belong to the model library, lower
  // ones index meshes_. The built-in table must therefore stay shorter than kFirstId.
  return id >= ModelLibrary::kFirstId ? models_.byId(id)->mesh : *meshes_.at(id);
}

}  // namespace curbside
