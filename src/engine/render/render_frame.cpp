/*
 * Collects what one frame draws by walking the object trees of the active scene and then the
 * persistent one, parents before children. The walk fills a single RenderFrame whose light and sky
 * stay once set, so the order of the walk decides which ones win. The result points into the
 * scenes, so it must be used before those objects go away.
 */
#include "engine/render/render_frame.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sky.h"

namespace curbside {

namespace {

void visit(SceneObject& object, RenderFrame& frame) {
  // Leaving here skips the whole subtree: children of an inactive object are not gathered,
  // whatever their own flags say.
  if (!object.activeSelf()) return;
  for (MeshRenderer* renderer : object.getComponents<MeshRenderer>()) {
    if (renderer->isActiveAndEnabled()) frame.drawables.push_back({renderer, object.transform().localToWorld()});
  }
  for (Light* light : object.getComponents<Light>()) {
    // A lamp switched off (a parked car's blinking lamp between blinks) gives no light, so it is never taken for
    // the sun, wherever it stands in the scene.
    const glm::vec3 colour = light->colour * light->intensity;
    if (!frame.light && light->isActiveAndEnabled() && colour != glm::vec3(0.f)) {
      frame.light = SceneLight{object.transform().forward(), colour};
    }
  }
  for (const Sky* sky : object.getComponents<Sky>()) {
    if (!frame.sky && sky->isActiveAndEnabled()) frame.sky = sky;
  }
  for (Camera* camera : object.getComponents<Camera>()) {
    if (camera->isActiveAndEnabled() && !camera->targetTexture.empty()) frame.targetCameras.push_back(camera);
  }
  for (const auto& child : object.children()) visit(*child, frame);
}

}  // namespace

RenderFrame gatherRenderFrame(Engine& engine) {
  RenderFrame frame;
  for (Scene* scene : {&engine.scenes().active(), &engine.scenes().persistent()}) {
    for (const auto& root : scene->roots()) visit(*root, frame);
  }
  // The stable sort keeps cameras of equal depth in the order the walk met them, so their drawing
  // order does not flicker between frames.
  std::stable_sort(frame.targetCameras.begin(), frame.targetCameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  frame.screenCamera = Camera::main(engine);
  return frame;
}

}  // namespace curbside
