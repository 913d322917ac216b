#pragma once

#include <vector>

#include "app/planner/obstacle_map.h"

namespace curbside::app {

// A row of cones is a lane's edge, not a fence with gates: a player drives along it, never between two of its cones,
// even where the gap would let a small car through. So two small obstacles (cones, posts) that stand closer than a
// row's spacing make a lane edge from one to the other (ObstacleMap). Gaps meant to be driven through (a bay's
// mouth, a slalom's gates) are wider than that spacing and stay open.
std::vector<GroundBox> laneEdgesOf(const std::vector<GroundBox>& obstacles);

}  // namespace curbside::app
