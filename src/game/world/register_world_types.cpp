/*
 * Puts the component types of the game world into one registry through a single call. Each class
 * describes itself in its own static registerType, which adds its type name and whatever fields
 * and operations it offers; the function below only passes the registry on to each of them in
 * turn. It keeps no state and returns nothing, so its whole result lies in the registry it is
 * given.
 */
#include "game/world/register_world_types.h"

#include "game/world/objectives/destination_point.h"
#include "game/world/objectives/dialog_script.h"
#include "game/world/objectives/obstacles.h"
#include "game/world/objectives/parked_actions.h"
#include "game/world/objectives/timer.h"
#include "game/world/objectives/user_health.h"
#include "game/world/props/animate_arrow_script.h"
#include "game/world/props/animation_set.h"
#include "game/world/props/back_lights_effect.h"
#include "game/world/props/chain_break.h"
#include "game/world/props/direction_arrow_anim.h"
#include "game/world/props/ik_handling.h"
#include "game/world/props/look_at_me.h"
#include "game/world/props/my_look_at.h"
#include "game/world/props/my_test.h"
#include "game/world/props/rotate_around.h"
#include "game/world/props/scaling_object.h"
#include "game/world/props/walking_legs.h"
#include "game/world/traffic/garbage_truck.h"
#include "game/world/traffic/level_vehicle.h"
#include "game/world/traffic/my_way_point.h"
#include "game/world/traffic/signal_light.h"
#include "game/world/traffic/signal_timer.h"
#include "game/world/traffic/traffic.h"

namespace curbside::game {

// A new component class needs its include above and a line here, or this call leaves it
// unregistered.
void registerWorldTypes(TypeRegistry& types) {
  MyLookAt::registerType(types);
  RotateAround::registerType(types);
  DialogScript::registerType(types);
  UserHealth::registerType(types);
  AnimationSet::registerType(types);
  ChainBreak::registerType(types);
  AnimateArrowScript::registerType(types);
  ScalingObject::registerType(types);
  WalkingLegs::registerType(types);
  DirectionArrowAnim::registerType(types);
  BackLightsEffect::registerType(types);
  IKHandling::registerType(types);
  MyTest::registerType(types);
  LookAtMe::registerType(types);
  Timer::registerType(types);
  Traffic::registerType(types);
  SignalLight::registerType(types);
  SignalTimer::registerType(types);
  MyWayPoint::registerType(types);
  // Its registration names Animator and MyWayPoint as parts the civilian needs, and Timer as the
  // part that carries the countdown.
  GarbageTruck::registerType(types);
  LevelVehicle::registerType(types);
  ParkedActions::registerType(types);
  DestinationPoint::registerType(types);
  Obstacles::registerType(types);
}

}  // namespace curbside::game
