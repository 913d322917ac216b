/*
 * Picks the main camera by walking the object trees of two scenes, carrying the best candidate so
 * far from root to root, and registers the camera's fields.
 */
#include "engine/render/camera.h"

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"

namespace curbside {

namespace {
void pickMain(const SceneObject& object, Camera*& best) {
  // An inactive object ends the walk here, so its whole subtree is skipped.
  if (!object.activeInHierarchy()) return;
  for (Camera* camera : object.getComponents<Camera>()) {
    if (!camera->isActiveAndEnabled() || !camera->targetTexture.empty()) continue;
    // The strict comparison keeps the earlier camera on a tie: depths 0, 1, 1 pick the second.
    if (!best || camera->depth > best->depth) best = camera;
  }
  for (const auto& child : object.children()) pickMain(*child, best);
}
}  // namespace

Camera* Camera::main(Engine& engine) {
  Camera* best = nullptr;
  // The active scene is walked first, so it wins a tie against the persistent one.
  for (Scene* scene : {&engine.scenes().active(), &engine.scenes().persistent()}) {
    for (const auto& root : scene->roots()) pickMain(*root, best);
  }
  return best;
}

void Camera::registerType(TypeRegistry& types) {
  types.add<Camera>("Camera")
      .field("fov", &Camera::fov)
      .field("nearPlane", &Camera::nearPlane)
      .field("farPlane", &Camera::farPlane)
      .field("depth", &Camera::depth)
      .field("targetTexture", &Camera::targetTexture)
      .field("clearColour", &Camera::clearColour);
}

}  // namespace curbside
