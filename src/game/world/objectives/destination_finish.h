#pragma once

#include <vector>

#include "engine/core/tracked.h"

namespace curbside {
class SceneObject;
struct Material;
}  // namespace curbside

namespace curbside::game {

class GamePlayManager;

// The finishing moves that DestinationPoint and Obstacles both offer under the same operation names
// (changeFinish, changeFinish1, Complete, LevelFail).

// Puts `material` on the floor marking: element 0 of `finishSticker`, through its mesh renderer. False, and nothing
// changes, when there is no such marking (an empty list, an empty element or no mesh renderer): a scene error that
// the caller reports, since a zone without its marking still works.
bool showOnFinishSticker(const std::vector<Ref<SceneObject>>& finishSticker, const Material& material);

// The completion cameras give way to the driving view (mirror, completeCamera and finalCam hidden, mainCanvas and
// mainCam shown), then the level completes through LevelComplete.
void completeLevel(GamePlayManager& gpm);

// The driving display comes back under the failure panel that GameOver raises.
void failLevel(GamePlayManager& gpm);

}  // namespace curbside::game
