/*
 * Counts the player's contacts with obstacles in the shared game state and turns the count into a
 * lost heart, a blink, a sound and finally a failure or a rewind offer. onContactBegin filters and
 * counts, and react applies the consequences. The blink and the delayed failure run through
 * callLater, which finds its target by the operation name given in registerType, so both names
 * must change together.
 */
#include "game/world/objectives/obstacles.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_lookup.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/contact.h"
#include "engine/render/mesh_renderer.h"
#include "game/gameplay/game_play_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/state/game_constants.h"
#include "game/state/scene_tags.h"
#include "game/world/objectives/destination_finish.h"

namespace curbside::game {

// Must be read before the first blink overwrites slot 0; a value set in the scene data is replaced
// here.
void Obstacles::onStart() { objectMaterial = renderer().material(0); }

void Obstacles::onContactBegin(const Contact& contact) {
  // react clears the tag after a non-fatal contact, so from then on this test keeps the obstacle
  // from raising hitCount. A fatal contact leaves the tag in place.
  if (!object().compareTag(tags::kObstacle) || !contact.otherObject->compareTag(tags::kPlayer)) return;
  react(++GameConstants::get().hitCount);
}

void Obstacles::react(int hits) {
  const bool fatal = hits >= kFatalHits;
  // A reference, so the assignment at the end of react sets whichever flag applies to this
  // contact.
  bool& reacted = fatal ? levelEndCheck : twoTimeCheck;
  if (reacted) return;
  // Heart n - 1 goes at contact n; the hearts are elements 0 to 2 of the loader's healthHearts.
  gpm->lm->healthHearts.at(static_cast<std::size_t>(std::min(hits, kFatalHits) - 1))->setActive(false);
  changeMaterial();
  if (!fatal) object().setTag(tags::kUntagged);
  gpm->crashSound->play();
  // Passes the hearts left: 2 after the first contact, 0 after the third. Without the cap a fourth
  // contact would pass -1.
  gpm->showHit(kFatalHits - std::min(hits, kFatalHits));
  // Has to come before the offer, since retryPanel sets the speed back to 1; in the other order
  // the animator would stay stopped after the rewind.
  if (isAnimator) setAnimatorSpeed(0.f);
  // Returning here skips setting the flag, which is what lets this obstacle react again. Testing
  // retryCheck first ensures that retryPanel raises the offer instead of failing the level.
  if (fatal && offersRetry && !GameConstants::get().retryCheck) {
    retryPanel();
    return;
  }
  if (fatal) callLater("LevelFail", kLevelFailSeconds);
  reacted = true;
}

void Obstacles::setAnimatorSpeed(float speed) {
  engine().log().info("stop");
  Animator* animator = object().getComponentInParent<Animator>();
  if (!animator) throw std::logic_error("'" + object().path() + "' is marked isAnimator but has no Animator");
  animator->speed = speed;
}

MeshRenderer& Obstacles::renderer() { return requiredComponent<MeshRenderer>(object(), "MeshRenderer"); }

// The two blink operations schedule each other without an end condition, so one full cycle takes 1
// s.
void Obstacles::changeMaterial() {
  renderer().setMaterial(0, materialToRender);
  callLater("changeMaterial2", kBlinkSeconds);
}

void Obstacles::changeMaterial2() {
  renderer().setMaterial(0, objectMaterial);
  callLater("changeMaterial", kBlinkSeconds);
}

void Obstacles::LevelFail() { failLevel(*gpm); }

// retryCheck lives in the game state, so an offer raised by one obstacle is used up for the others
// too. The failing branch calls LevelFail at once, without the delay used in react.
void Obstacles::retryPanel() {
  GameConstants& state = GameConstants::get();
  if (state.retryCheck) {
    gpm->retryPanel->setActive(false);
    LevelFail();
    return;
  }
  gpm->retryPanel->setActive(true);
  state.retryCheck = true;
  if (isAnimator) setAnimatorSpeed(1.f);
  engine().clock().setTimeScale(0.f);
}

void Obstacles::changeFinish() { showOnMarking(materialToSticker); }

void Obstacles::changeFinish1() { showOnMarking(materialToStickerOrg); }

// A missing marking is logged on every call and does not throw, unlike a missing animator.
void Obstacles::showOnMarking(const Material& material) {
  if (showOnFinishSticker(FinishSticker, material)) return;
  engine().log().error("Obstacles on '" + object().path() + "': FinishSticker has no marking with a mesh renderer");
}

void Obstacles::Complete() { completeLevel(*gpm); }

void Obstacles::registerType(TypeRegistry& types) {
  types.add<Obstacles>("Obstacles")
      .needs<MeshRenderer>()
      .field("gpm", &Obstacles::gpm)
      .field("materialToRender", &Obstacles::materialToRender)
      .field("FinishSticker", &Obstacles::FinishSticker, Needs<MeshRenderer>{})
      .field("materialToSticker", &Obstacles::materialToSticker)
      .field("materialToStickerOrg", &Obstacles::materialToStickerOrg)
      .field("objectMaterial", &Obstacles::objectMaterial)
      .field("isAnimator", &Obstacles::isAnimator)
      .field("oneTimeCheck", &Obstacles::oneTimeCheck)
      .field("levelEndCheck", &Obstacles::levelEndCheck)
      .field("twoTimeCheck", &Obstacles::twoTimeCheck)
      .field("offersRetry", &Obstacles::offersRetry)
      .operation("changeMaterial", &Obstacles::changeMaterial)
      .operation("changeMaterial2", &Obstacles::changeMaterial2)
      .operation("LevelFail", &Obstacles::LevelFail)
      .operation("retryPanel", &Obstacles::retryPanel)
      .operation("changeFinish", &Obstacles::changeFinish)
      .operation("changeFinish1", &Obstacles::changeFinish1)
      .operation("Complete", &Obstacles::Complete);
}

}  // namespace curbside::game
