#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/driver/path_follower.h"
#include "app/driver/visible_level.h"
#include "vehicle/indicator_state.h"

namespace curbside::app {

// The rules of the road the planning driver keeps between the zones of a level, as plain functions of what it sees.
namespace way_rules {

// The zones shown that are not yet `passed`, in the order of a drive from (x, z): each time the nearest one next.
std::vector<Zone> inDrivingOrder(std::vector<Zone> shown, const std::set<std::string>& passed, double x, double z);

// Those of `ordered` (zones in driving order from (x, z)) that come before a stop on the way at (stopX, stopZ): each
// is taken while it is nearer than the stop to the last place reached.
std::vector<Zone> before(std::vector<Zone> ordered, double x, double z, double stopX, double stopZ);

// The indicator a zone asks for before it is reached: left or right before a turn, the hazard lights before a stop
// point; none before a traffic light.
std::optional<vehicle::IndicatorState> indicatorFor(Zone::Kind kind);

// The control that gives it.
const char* controlFor(vehicle::IndicatorState state);

// Whether something that moves by itself is on the way ahead now or will be within a few seconds at its speed:
// then the driver gives way and waits.
bool mustGiveWay(const std::vector<Mover>& movers, const PathFollower& follower, const DrivenVehicle& vehicle);

// m along the path ahead to the first pose at which the vehicle would touch one of `volumes` (things an animation
// moves, as they stand now), within the next few metres; none when the way is clear that far.
std::optional<double> distanceToBlock(const std::vector<GroundBox>& volumes, const PathFollower& follower,
                                      const DrivenVehicle& vehicle);

}  // namespace way_rules

}  // namespace curbside::app
