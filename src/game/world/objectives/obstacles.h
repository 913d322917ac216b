#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"
#include "engine/render/material.h"

namespace curbside {
class Animator;
class MeshRenderer;
class SceneObject;
class TypeRegistry;
struct Contact;
}  // namespace curbside

namespace curbside::game {

class GamePlayManager;

// Something of a level the player must not touch, moving ones included. The player has three hearts per attempt;
// the contacts are counted in the game state's hitCount, shared by every obstacle of the scene. Each of the first
// two contacts costs a heart, makes the obstacle blink and untags it ("Untagged"), so that it costs no more; the
// contact that brings hitCount to kFatalHits costs the last heart and fails the level kLevelFailSeconds later.
//
// Only an obstacle tagged "obstacle" reacts, and only to a contact whose other side's body object is tagged
// "Player"; every such contact raises hitCount, even one the obstacle then ignores. The blink alternates
// materialToRender and objectMaterial every kBlinkSeconds for as long as the obstacle exists. Delays run in scaled
// time, so a paused or failed game freezes the blink and postpones the failure.
//
// A level raises the attempt's one rewind offer through its obstacles: one with offersRetry set meets the fatal
// contact with the offer (retryPanel) instead of the failure, as long as the attempt has not used it. It then stays
// ready to react again, so touching it after the rewind is fatal like any other contact.
class Obstacles : public Behaviour {
 public:
  Ref<GamePlayManager> gpm;
  Material materialToRender;                    // the highlight of the blink
  std::vector<Ref<SceneObject>> FinishSticker;  // for changeFinish and changeFinish1 only
  Material materialToSticker;                   // for changeFinish only
  Material materialToStickerOrg;                // for changeFinish1 only
  Material objectMaterial;     // the obstacle's own look, taken from its mesh renderer at first activation
  bool isAnimator = false;     // moved by an animator on itself or a parent, which stops at the contact
  bool oneTimeCheck = false;   // scene data only
  bool levelEndCheck = false;  // this obstacle has scheduled the failure
  bool twoTimeCheck = false;   // this obstacle has cost a heart
  bool offersRetry = false;    // the fatal contact raises the rewind offer while the attempt still has it

  static constexpr int kFatalHits = 3;
  static constexpr double kLevelFailSeconds = 3.0;
  static constexpr double kBlinkSeconds = 0.5;

  void onStart() override;
  void onContactBegin(const Contact& contact) override;

  void changeMaterial();   // the highlight, then changeMaterial2 after kBlinkSeconds
  void changeMaterial2();  // the own look, then changeMaterial after kBlinkSeconds
  void LevelFail();
  // The one rewind offer of an attempt, for the scene to call: the first call in an attempt raises the gameplay
  // manager's retryPanel with the time scale at 0 (an animated obstacle moves again for the rewind); a second
  // call fails the level instead.
  void retryPanel();
  void changeFinish();
  void changeFinish1();
  void Complete();

  static void registerType(TypeRegistry& types);

 private:
  // The reaction to the contact that brought hitCount to `hits`, at most once per obstacle.
  void react(int hits);
  // Writes "stop" and sets the speed of the animator on this object or its nearest parent; a scene error
  // (std::logic_error) when there is none.
  void setAnimatorSpeed(float speed);
  MeshRenderer& renderer();
  void showOnMarking(const Material& material);
};

}  // namespace curbside::game
