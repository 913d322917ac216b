/*
 * Checks how MyWayPoint moves an object along the children of a path. num is the index of the
 * point being walked to, and coming within minDistance of it selects the next one: in order,
 * backwards, or at random. A forward walker clears go at the end of the path, while a reverse one
 * keeps looping. The tests advance in frames of a sixtieth of a second and read num, go and the
 * position.
 */
#include "game/world/traffic/my_way_point.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/world/world_fixture.h"

namespace curbside::game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A walker at the origin and a path of three points: 5 m up and ahead, 5 m to the right, then 3 m down to the
// ground, at 5 m/s.
std::string walk(const std::string& walkerFields) {
  // The extra fields follow minDistance directly, so they must be empty or begin with a comma.
  return R"({"objects": [
    {"name": "path", "id": "path", "children": [
      {"name": "p0", "id": "p0", "position": [0, 3, 4]},
      {"name": "p1", "id": "p1", "position": [5, 3, 4]},
      {"name": "p2", "id": "p2", "position": [5, 0, 4]}]},
    {"name": "walker", "components": [
      {"type": "MyWayPoint", "path": {"ref": "path"}, "speed": 5, "minDistance": 0.1)" +
         walkerFields + "}]}]}";
}

class MyWayPointTest : public WorldFixture {
 protected:
  MyWayPoint& walker(const std::string& name = "walker") { return component<MyWayPoint>(name); }
  glm::vec3 position(const std::string& name) { return object(name).transform().position(); }
  // The targets the walker takes in turn over `frames` frames, the first one included.
  std::vector<int> targetsOver(int frames) {
    std::vector<int> targets{walker().num};
    for (int i = 0; i < frames; ++i) {
      step(1, kFrame);
      // Only changes are recorded, so picking the same index twice running would not show.
      if (walker().num != targets.back()) targets.push_back(walker().num);
    }
    return targets;
  }
};

// The first point, (0, 3, 4), is 5 m away, so the direction is (0, 0.6, 0.8). Half a second at 5
// m/s covers 2.5 m and ends near (0, 1.5, 2).
TEST_F(MyWayPointTest, WalksStraightAtThePointItFacesPitchIncluded) {
  loadScene("Walk", walk(""));
  run(0.5, kFrame);
  const glm::vec3 at = position("walker");
  EXPECT_NEAR(at.x, 0.f, 1e-3f);
  EXPECT_NEAR(at.y, 1.5f, 0.1f);
  EXPECT_NEAR(at.z, 2.f, 0.1f);
  EXPECT_NEAR(at.y / at.z, 0.75f, 1e-3f);
  EXPECT_NEAR(object("walker").transform().forward().y, 0.6f, 1e-3f);
}

TEST_F(MyWayPointTest, AForwardWalkerStopsOnTheLastPoint) {
  loadScene("Walk", walk(""));
  // The path is 5 + 5 + 3 = 13 m long, about 2.6 s of the 4 s given. Reaching the last point sets
  // the index back to 0 as the walker stops.
  EXPECT_EQ(targetsOver(240), (std::vector<int>{0, 1, 2, 0}));
  EXPECT_FALSE(walker().go);
  const glm::vec3 stoppedAt = position("walker");
  // The walker halts inside the arrival radius and is not required to land exactly on the point.
  EXPECT_LT(glm::distance(stoppedAt, position("path/p2")), 0.1f);
  run(1.0, kFrame);
  EXPECT_EQ(position("walker"), stoppedAt);
}

TEST_F(MyWayPointTest, AForwardWalkerOnAOnePointPathStopsOnReachingIt) {
  loadScene("Walk", R"({"objects": [
    {"name": "path", "id": "path", "children": [{"name": "p0", "position": [0, 0, 2]}]},
    {"name": "walker", "components": [{"type": "MyWayPoint", "path": {"ref": "path"}, "speed": 5,
                                       "minDistance": 0.1}]}]})");
  // The point is 2 m away, or about 0.4 s at 5 m/s, so the walker is still going at 0.3 s and has
  // stopped by 0.6 s.
  run(0.3, kFrame);
  EXPECT_TRUE(walker().go);
  run(0.3, kFrame);
  EXPECT_FALSE(walker().go);
  // With one point the index is 0 before and after arrival, so only go tells the two apart.
  EXPECT_EQ(walker().num, 0);
  EXPECT_LT(glm::distance(position("walker"), position("path/p0")), 0.1f);
}

TEST_F(MyWayPointTest, AReverseWalkerLoopsBackwardsFromTheLastPoint) {
  loadScene("Walk", walk(R"(, "reverse": true)"));
  // The first step moves the index to the last point. It must come before targetsOver, which
  // records the index it finds on entry.
  step(1, kFrame);
  EXPECT_EQ(walker().num, 2);
  // 6 s at 5 m/s is 30 m. The first approach is 6.4 m and each loop after it 3 + 5 + 5.8 m, so the
  // sixth arrival comes at about 28 m and a seventh would need 34 m.
  EXPECT_EQ(targetsOver(60 * 6), (std::vector<int>{2, 1, 0, 2, 1, 0, 2}));
  EXPECT_TRUE(walker().go);
}

TEST_F(MyWayPointTest, AStoppedWalkerStaysPut) {
  loadScene("Walk", walk(R"(, "go": false)"));
  run(1.0, kFrame);
  EXPECT_EQ(position("walker"), glm::vec3(0.f));
}

// With an arrival radius wider than the path, every frame is an arrival and a pick.
std::string hopper(const std::string& name, const std::string& waypoints) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "MyWayPoint", "path": {"ref": "path"},
    "minDistance": 100, "rand": true, "randomSeed": 7, "waypoints": )" +
         waypoints + "}]}";
}

TEST_F(MyWayPointTest, ARandomWalkerPicksBelowTheLengthOfItsWaypointsRepeatablyByItsSeed) {
  loadScene("Hop", R"({"objects": [
    {"name": "path", "id": "path", "children": [{"name": "p0", "id": "p0"}, {"name": "p1", "id": "p1"},
                                                {"name": "p2", "position": [1, 0, 0]}]},)" +
                       hopper("a", R"([{"ref": "p0"}, {"ref": "p1"}])") + "," +
                       hopper("b", R"([{"ref": "p0"}, {"ref": "p1"}])") + "," + hopper("none", "[]") + "]}");
  std::vector<int> picksA, picksB;
  std::set<int> picksOfNone;
  for (int i = 0; i < 200; ++i) {
    step(1, kFrame);
    picksA.push_back(walker("a").num);
    picksB.push_back(walker("b").num);
    picksOfNone.insert(walker("none").num);
  }
  // The path has three points but the waypoints list two, so index 2 must not be picked.
  EXPECT_EQ(std::set<int>(picksA.begin(), picksA.end()), (std::set<int>{0, 1}));
  EXPECT_EQ(picksA, picksB);
  // With an empty list there is nothing to pick from, and the index stays at 0.
  EXPECT_EQ(picksOfNone, std::set<int>{0});
}

// Scene data may leave the walker pointing at no point; it then stands still instead of reading past the path.
TEST_F(MyWayPointTest, AnIndexThatNamesNoPointHoldsTheWalker) {
  loadScene("Walk", walk(""));
  // Lets the walker start on a valid point first, so the bad index arrives in the middle of a
  // walk.
  step(1, kFrame);
  // The path's indexes are 0 to 2, so 3 is one past the end.
  walker().num = 3;
  const glm::vec3 heldAt = position("walker");
  run(0.5, kFrame);
  EXPECT_EQ(position("walker"), heldAt);
  // The index is left as it was set, not wrapped or reset.
  EXPECT_EQ(walker().num, 3);
}

}  // namespace
}  // namespace curbside::game
