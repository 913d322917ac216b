#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class Animator;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

class GamePlayManager;
class MyWayPoint;
class Timer;

// The garbage truck of the garbage levels, on the truck's object next to its animator (bools "isPick", "isDrop").
// The scene starts the pick-up with pickUpGarbage once the truck is in place; the rest runs on scaled delays:
//   t = 0     the arm takes the can ("isPick")            dropGarbage after kDropSeconds
//   t = 7     the garbage is dropped ("isDrop")           startFade after kFadeSeconds
//   t = 14    the fade starts                             returnToGame after kFadeOutSeconds
//   t = 15.3  back to driving: can and garbage hidden, the arm lowered ("isPick" and "isDrop" cleared), camera and
//             driving display shown, the player's body released;
//             level 1 completes kCompleteSeconds later (t = 16.8), levels 2 and 3 go on, and levels 4 and above open
//             nextDestination on the first pick-up and complete on the second.
// A second pickUpGarbage while one runs starts an overlapping sequence. Each bump into traffic (tagged "Enemy")
// takes kTrafficPenaltySeconds off the countdown.
class GarbageTruck : public Behaviour {
 public:
  static constexpr double kDropSeconds = 7.0;
  static constexpr double kFadeSeconds = 7.0;
  static constexpr double kFadeOutSeconds = 1.3;
  static constexpr double kCompleteSeconds = 1.5;
  static constexpr double kCivilianTurnSeconds = 0.5;  // from CivilianReturn until the pedestrian walks back
  static constexpr double kCivilianGoneSeconds = 4.5;  // from walking back until the pedestrian is removed
  static constexpr double kTimeImageSeconds = 1.0;
  static constexpr float kTrafficPenaltySeconds = 3.f;

  Ref<GamePlayManager> gpm;   // its `time` object carries the countdown
  Ref<SceneObject> civilian;  // the pedestrian: an animator ("isIdle", "isWalking") and a MyWayPoint
  Ref<SceneObject> trashCan;
  Ref<SceneObject> hooks;            // the lifting arm, which holds the can while it is lifted
  Ref<SceneObject> truckBody;        // kept for the scene; unused
  Ref<SceneObject> garbage;          // hidden when the sequence returns to driving
  Ref<SceneObject> nextDestination;  // the second objective of levels 4 and above

  // --- Entry points for the scene.
  void pickUpGarbage();
  void CivilianReturn();  // the pedestrian turns round, walks its path backwards and is removed 5 s later

  // --- Steps scheduled by the sequences.
  void dropGarbage();
  void startFade();
  void returnToGame();
  void CivilianReturn2();
  void CivilianReturn3();

  void Complete();     // LevelComplete of the gameplay manager
  void Fail();         // GameOver of the gameplay manager
  void hidetimeImg();  // nothing to hide: kept for the penalty's schedule

  void onContactBegin(const Contact& contact) override;

  static void registerType(TypeRegistry& types);

 private:
  Animator& truckAnimator() const;
  Animator& civilianAnimator() const;
  MyWayPoint& civilianWalker() const;
  Timer& countdown() const;
  void finishPickUp();
};

}  // namespace curbside::game
