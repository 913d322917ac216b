/*
 * Swaps the floor marking's material and switches the manager's cameras and canvas when a level
 * ends, keeping no state of its own.
 */
#include "game/world/objectives/destination_finish.h"

#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"
#include "game/gameplay/game_play_manager.h"

namespace curbside::game {

bool showOnFinishSticker(const std::vector<Ref<SceneObject>>& finishSticker, const Material& material) {
  // The list is tested first because front() on an empty vector is undefined.
  SceneObject* marking = finishSticker.empty() ? nullptr : finishSticker.front().get();
  MeshRenderer* renderer = marking ? marking->getComponent<MeshRenderer>() : nullptr;
  if (!renderer) return false;
  renderer->setMaterial(0, material);
  return true;
}

void completeLevel(GamePlayManager& gpm) {
  gpm.mirror->setActive(false);
  gpm.completeCamera->setActive(false);
  gpm.finalCam->setActive(false);
  gpm.mainCanvas->setActive(true);
  gpm.mainCam->setActive(true);
  // Runs last, when the driving view is already active again.
  gpm.LevelComplete();
}

void failLevel(GamePlayManager& gpm) {
  gpm.mainCanvas->setActive(true);
  gpm.GameOver();
}

}  // namespace curbside::game
