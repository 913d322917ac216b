/*
 * Runs the garbage pick-up as a chain of delayed steps and charges traffic bumps to the level's
 * time. Each step sets its state and books the next one by operation name through callLater; the
 * last one restores driving and lets finishPickUp choose how the level goes on. A separate chain
 * walks the pedestrian away. Progress between two pick-ups sits in the shared GameConstants, while
 * the countdown and the end of the level are reached through gpm.
 */
#include "game/world/traffic/garbage_truck.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_lookup.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "game/gameplay/game_play_manager.h"
#include "game/state/game_constants.h"
#include "game/state/scene_tags.h"
#include "game/world/objectives/timer.h"
#include "game/world/traffic/my_way_point.h"

namespace curbside::game {

namespace {

constexpr int kSingleObjectiveLevel = 1;
constexpr int kFirstTwoObjectiveLevel = 4;

}  // namespace

void GarbageTruck::pickUpGarbage() {
  // Under the arm the can follows its movement; returnToGame puts it back under the truck.
  trashCan->setParent(&*hooks);
  truckAnimator().setBool("isPick", true);
  callLater("dropGarbage", kDropSeconds);
}

void GarbageTruck::dropGarbage() {
  truckAnimator().setBool("isDrop", true);
  callLater("startFade", kFadeSeconds);
}

void GarbageTruck::startFade() { callLater("returnToGame", kFadeOutSeconds); }

void GarbageTruck::returnToGame() {
  trashCan->setParent(&object());
  trashCan->setActive(false);
  garbage->setActive(false);
  gpm->mainCam->setActive(true);
  gpm->mainCanvas->setActive(true);
  // The sequence does not make the body kinematic itself; it only releases it here, so that
  // physics moves the player again.
  gpm->playerBody().setKinematic(false);
  // The animator holds a pose while its bool holds: clearing both lowers the arm for the drive on, and lets a
  // second pick-up play from the start.
  Animator& animator = truckAnimator();
  animator.setBool("isPick", false);
  animator.setBool("isDrop", false);
  finishPickUp();
}

// Level 1 has the one pick-up; levels 2 and 3 end through their other objectives; levels 4 and above need two.
void GarbageTruck::finishPickUp() {
  GameConstants& state = GameConstants::get();
  // Level 1 books its completion and then leaves at the next test, as 1 is below 4.
  if (state.activeLevel == kSingleObjectiveLevel) callLater("Complete", kCompleteSeconds);
  if (state.activeLevel < kFirstTwoObjectiveLevel) return;
  // On level 4 the first pass finds the flag false, opens nextDestination and sets the flag; the
  // second pass finds it true and books the completion. A flag already true at the first pass
  // completes the level after that one pick-up.
  if (state.firstObjectiveCleared) {
    callLater("Complete", kCompleteSeconds);
    return;
  }
  nextDestination->setActive(true);
  state.firstObjectiveCleared = true;
}

void GarbageTruck::CivilianReturn() {
  Animator& animator = civilianAnimator();
  animator.setBool("isIdle", true);
  animator.setBool("isWalking", true);
  // Set before go, which CivilianReturn2 raises 0.5 s later, so the direction is settled when the
  // walk begins.
  civilianWalker().reverse = true;
  callLater("CivilianReturn2", kCivilianTurnSeconds);
}

void GarbageTruck::CivilianReturn2() {
  civilianWalker().go = true;
  callLater("CivilianReturn3", kCivilianGoneSeconds);
}

void GarbageTruck::CivilianReturn3() { civilian->setActive(false); }

void GarbageTruck::Complete() { gpm->LevelComplete(); }

void GarbageTruck::Fail() { gpm->GameOver(); }

void GarbageTruck::hidetimeImg() {}

void GarbageTruck::onContactBegin(const Contact& contact) {
  engine().log().info("test");
  // A contact without another object, or with one not tagged as traffic, costs no time.
  if (!contact.otherObject || !contact.otherObject->compareTag(tags::kTraffic)) return;
  // Every counted contact takes its own 3 s, so two bumps turn 40 s into 34 s.
  countdown().timeLeft -= kTrafficPenaltySeconds;
  callLater("hidetimeImg", kTimeImageSeconds);
}

// Looked up afresh on each call, so the truck holds no reference to the component between steps.
Animator& GarbageTruck::truckAnimator() const { return requiredComponent<Animator>(object(), "Animator"); }

Animator& GarbageTruck::civilianAnimator() const { return requiredComponent<Animator>(*civilian, "Animator"); }

MyWayPoint& GarbageTruck::civilianWalker() const { return requiredComponent<MyWayPoint>(*civilian, "MyWayPoint"); }

Timer& GarbageTruck::countdown() const { return requiredComponent<Timer>(*gpm->time, "Timer"); }

void GarbageTruck::registerType(TypeRegistry& types) {
  types.add<GarbageTruck>("GarbageTruck")
      .check([](const GarbageTruck& truck, LoadContext& where) {
        // An unset gpm is skipped, since the countdown can only be found through it.
        if (truck.gpm) requireParts<Timer>(truck.gpm->time, where);  // the countdown that bumps cost time
      })
      .field("gpm", &GarbageTruck::gpm)
      .field("civilian", &GarbageTruck::civilian, Needs<Animator, MyWayPoint>{})
      .field("trashCan", &GarbageTruck::trashCan)
      .field("hooks", &GarbageTruck::hooks)
      .field("truckBody", &GarbageTruck::truckBody)
      .field("garbage", &GarbageTruck::garbage)
      .field("nextDestination", &GarbageTruck::nextDestination)
      .operation("pickUpGarbage", &GarbageTruck::pickUpGarbage)
      .operation("CivilianReturn", &GarbageTruck::CivilianReturn)
      .operation("dropGarbage", &GarbageTruck::dropGarbage)
      .operation("startFade", &GarbageTruck::startFade)
      .operation("returnToGame", &GarbageTruck::returnToGame)
      .operation("CivilianReturn2", &GarbageTruck::CivilianReturn2)
      .operation("CivilianReturn3", &GarbageTruck::CivilianReturn3)
      .operation("Complete", &GarbageTruck::Complete)
      .operation("Fail", &GarbageTruck::Fail)
      .operation("hidetimeImg", &GarbageTruck::hidetimeImg);
}

}  // namespace curbside::game
