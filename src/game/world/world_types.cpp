/*
 * Gathers the world behaviours into a single call that hands one registry to each class's static
 * registerType in turn. The classes describe themselves; MyWayPoint, for one, adds its name, its
 * fields and its Move operation. Nothing is kept here between calls, so the registry passed in
 * holds the whole result.
 */
#include "game/world/world_types.h"

#include "game/world/animate_arrow_script.h"
#include "game/world/animation_set.h"
#include "game/world/back_lights_effect.h"
#include "game/world/chain_break.h"
#include "game/world/destination_point.h"
#include "game/world/dialog_script.h"
#include "game/world/direction_arrow_anim.h"
#include "game/world/garbage_truck.h"
#include "game/world/ik_handling.h"
#include "game/world/level_vehicle.h"
#include "game/world/look_at_me.h"
#include "game/world/my_look_at.h"
#include "game/world/my_test.h"
#include "game/world/my_way_point.h"
#include "game/world/obstacles.h"
#include "game/world/parked_actions.h"
#include "game/world/rotate_around.h"
#include "game/world/scaling_object.h"
#include "game/world/signal_light.h"
#include "game/world/signal_timer.h"
#include "game/world/tag_checker.h"
#include "game/world/time_body.h"
#include "game/world/timer.h"
#include "game/world/traffic.h"
#include "game/world/user_health.h"

namespace curbside::game {

// A new world behaviour needs both its header above and a line here; its registerType has no
// effect until it is called.
void registerWorldTypes(TypeRegistry& types) {
  TimeBody::registerType(types);
  TagChecker::registerType(types);
  MyLookAt::registerType(types);
  RotateAround::registerType(types);
  DialogScript::registerType(types);
  UserHealth::registerType(types);
  AnimationSet::registerType(types);
  ChainBreak::registerType(types);
  AnimateArrowScript::registerType(types);
  ScalingObject::registerType(types);
  DirectionArrowAnim::registerType(types);
  BackLightsEffect::registerType(types);
  IKHandling::registerType(types);
  MyTest::registerType(types);
  LookAtMe::registerType(types);
  Timer::registerType(types);
  // Includes resumeMove, the name Traffic passes to callLater on a trigger exit.
  Traffic::registerType(types);
  SignalLight::registerType(types);
  // Includes turnGreen and turnRed, the names SignalTimer passes to callLater.
  SignalTimer::registerType(types);
  MyWayPoint::registerType(types);
  GarbageTruck::registerType(types);
  LevelVehicle::registerType(types);
  ParkedActions::registerType(types);
  DestinationPoint::registerType(types);
  Obstacles::registerType(types);
}

}  // namespace curbside::game
