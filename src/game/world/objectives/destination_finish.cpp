#include "game/world/objectives/destination_finish.h"

#include <stdexcept>

#include "engine/core/scene_lookup.h"
#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"
#include "game/gameplay/game_play_manager.h"

namespace curbside::game {

void showOnFinishSticker(const std::vector<Ref<SceneObject>>& finishSticker, const Material& material) {
  if (finishSticker.empty()) throw std::logic_error("FinishSticker has no marking");
  requiredComponent<MeshRenderer>(*finishSticker.front(), "MeshRenderer").setMaterial(0, material);
}

void completeLevel(GamePlayManager& gpm) {
  gpm.mirror->setActive(false);
  gpm.completeCamera->setActive(false);
  gpm.finalCam->setActive(false);
  gpm.mainCanvas->setActive(true);
  gpm.mainCam->setActive(true);
  gpm.LevelComplete();
}

void failLevel(GamePlayManager& gpm) {
  gpm.mainCanvas->setActive(true);
  gpm.GameOver();
}

}  // namespace curbside::game
