#include "app/driver/way_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace curbside::app {
namespace {

Zone zoneAt(const std::string& path, double x, double z) {
  Zone zone;
  zone.path = path;
  zone.centre = {x, z, 0.0};
  return zone;
}

TEST(WayRulesTest, VisitsTheZonesNearestFirstFromEachInTurnAndLeavesOutThosePassed) {
  const std::vector<Zone> shown = {zoneAt("bay side", -60, 50), zoneAt("light", -31, 50), zoneAt("turn", -1, 50),
                                   zoneAt("done", 0, 10)};
  const std::vector<Zone> ordered = way_rules::inDrivingOrder(shown, {"done"}, 0.0, 0.0);
  ASSERT_EQ(ordered.size(), 3u);
  EXPECT_EQ(ordered[0].path, "turn");
  EXPECT_EQ(ordered[1].path, "light");
  EXPECT_EQ(ordered[2].path, "bay side");
}

// A stop on the way (a pick-up by a can, a hand-over bay) takes the zones before it: the turn at the corner comes
// first, the light beyond the stop after it.
TEST(WayRulesTest, AStopOnTheWayTakesTheZonesNearerThanItselfInTurn) {
  const std::vector<Zone> ordered = {zoneAt("turn", 0, 50), zoneAt("light", 30, 50), zoneAt("far turn", 80, 50)};
  struct Case {
    double stopX, stopZ;
    std::size_t taken;
  };
  for (const Case& c : {Case{20, 48, 1}, Case{0, 20, 0}, Case{60, 48, 2}, Case{90, 48, 3}}) {
    const std::vector<Zone> before = way_rules::before(ordered, 0.0, 0.0, c.stopX, c.stopZ);
    ASSERT_EQ(before.size(), c.taken) << "stop at " << c.stopX << ", " << c.stopZ;
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i].path, ordered[i].path);
  }
}

TEST(WayRulesTest, AsksForTheIndicatorOfEachZone) {
  EXPECT_EQ(way_rules::indicatorFor(Zone::Kind::Left), vehicle::IndicatorState::Left);
  EXPECT_EQ(way_rules::indicatorFor(Zone::Kind::Right), vehicle::IndicatorState::Right);
  EXPECT_EQ(way_rules::indicatorFor(Zone::Kind::Stop), vehicle::IndicatorState::All);
  EXPECT_FALSE(way_rules::indicatorFor(Zone::Kind::Signal));
  EXPECT_STREQ(way_rules::controlFor(vehicle::IndicatorState::All), "hazard");
}

struct GiveWayCase {
  const char* name;
  Mover mover;
  bool giveWay;
  double heading = 0.0;  // of the path, which goes straight from the origin
};

class WayRulesGiveWayTest : public ::testing::TestWithParam<GiveWayCase> {};

// The vehicle drives up +z from the origin (or the way the case heads); what moves is judged by where it is and
// where it will be. The middle of the body is 1.2 m ahead of the rear axle, and nothing moving may come within
// 2.5 m of where it passes in the next 12 m.
TEST_P(WayRulesGiveWayTest, GivesWayToWhatIsOrWillBeOnItsPath) {
  const double heading = GetParam().heading;
  std::vector<PathPoint> points;
  for (int i = 0; i <= 200; ++i) {
    points.push_back({{std::sin(heading) * 0.2 * i, std::cos(heading) * 0.2 * i, heading}});
  }
  const PathFollower follower(points, VehicleShape{});
  DrivenVehicle vehicle;
  vehicle.middle = 1.2;
  EXPECT_EQ(way_rules::mustGiveWay({GetParam().mover}, follower, vehicle), GetParam().giveWay) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Movers, WayRulesGiveWayTest,
                         ::testing::Values(GiveWayCase{"standing_on_the_path", {0.5, 8, 0, 0}, true},
                                           GiveWayCase{"crossing_toward_it", {-6, 8, 2.0, 0}, true},
                                           GiveWayCase{"walking_alongside", {-6, 8, 0, 1.3}, false},
                                           GiveWayCase{"crossing_far_ahead", {-6, 30, 2.0, 0}, false},
                                           GiveWayCase{"crossing_away", {3, 8, 2.0, 0}, false},
                                           GiveWayCase{"just_within_the_clearance_beside", {2.49, 8, 0, 0}, true},
                                           GiveWayCase{"just_beyond_the_clearance_beside", {-2.51, 8, 0, 0}, false},
                                           GiveWayCase{"just_within_the_clearance_behind", {0, -1.29, 0, 0}, true},
                                           GiveWayCase{"just_within_the_clearance_ahead", {0, 15.45, 0, 0}, true},
                                           GiveWayCase{"just_beyond_the_clearance_ahead", {0, 15.75, 0, 0}, false},
                                           GiveWayCase{"behind_a_path_heading_east", {-1.4, 0, 0, 0}, false, M_PI / 2},
                                           GiveWayCase{"ahead_on_a_path_heading_east", {9, 0.5, 0, 0}, true, M_PI / 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BlockCase {
  const char* name;
  GroundBox volume;
  std::optional<double> distance;  // m along the path to the first pose that touches it
};

class WayRulesBlockTest : public ::testing::TestWithParam<BlockCase> {};

// The vehicle drives up +z from the origin, its body reaching 3.3 m ahead of the rear axle (VehicleShape's default):
// a barrier arm across the way is seen as far ahead as the body would first touch it, within 10 m of path.
TEST_P(WayRulesBlockTest, MeasuresTheWayToWhatAnAnimationMovesIntoThePath) {
  std::vector<PathPoint> points;
  for (int i = 0; i <= 200; ++i) points.push_back({{0, 0.2 * i, 0}, false});
  const PathFollower follower(points, VehicleShape{});
  DrivenVehicle vehicle;
  const auto distance = way_rules::distanceToBlock({GetParam().volume}, follower, vehicle);
  ASSERT_EQ(distance.has_value(), GetParam().distance.has_value()) << GetParam().name;
  if (distance) {
    EXPECT_NEAR(*distance, *GetParam().distance, 0.21) << GetParam().name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Volumes, WayRulesBlockTest,
    ::testing::Values(BlockCase{"arm_across_the_way", {{0, 10, 0}, 3.6, 0.09}, 10 - 0.09 - 3.3 - 0.3},
                      BlockCase{"arm_across_far_ahead", {{0, 20, 0}, 3.6, 0.09}, std::nullopt},
                      BlockCase{"block_beside_the_way", {{4, 8, 0}, 0.7, 0.7}, std::nullopt},
                      BlockCase{"block_on_the_vehicle", {{0, 1, 0}, 0.7, 0.7}, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

// A block beside the way, upright and turned by 45 degrees, slid toward the path a millimetre at a time: it is seen
// as soon as the body's side (0.9 m + 0.3 m of clearance from the path) would touch its nearest edge or corner, and
// not a millimetre before, however the look along the stretch ahead is cut short.
TEST(WayRulesBlockTest, SeesABlockBesideTheWayFromTheMillimetreItWouldTouch) {
  std::vector<PathPoint> points;
  for (int i = 0; i <= 200; ++i) points.push_back({{0, 0.2 * i, 0}, false});
  const PathFollower follower(points, VehicleShape{});
  DrivenVehicle vehicle;
  const struct {
    double yaw;
    double nearestReach;  // m from the block's centre to its side nearest the path
  } blocks[] = {{0.0, 0.5}, {M_PI / 4, 0.5 * std::sqrt(2.0)}};
  for (const auto& block : blocks) {
    const double touching = 1.2 + block.nearestReach;
    for (int millimetres = -5; millimetres <= 5; ++millimetres) {
      if (millimetres == 0) continue;
      const GroundBox volume{{touching + millimetres * 1e-3, 5.0, block.yaw}, 0.5, 0.5};
      EXPECT_EQ(way_rules::distanceToBlock({volume}, follower, vehicle).has_value(), millimetres < 0)
          << "yaw " << block.yaw << ", " << millimetres << " mm beyond touching";
    }
  }
}

}  // namespace
}  // namespace curbside::app
