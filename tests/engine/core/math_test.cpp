/*
 * Checks the engine's rotation and scalar helpers against hand-worked tables, sweeps over many
 * angles and, for one shortcut, a bit-exact comparison. Rotations are judged by where they send
 * the world axes or by comparing quaternions, because different angles can describe the same
 * rotation. The helpers at the top return assertion results that print both values when they fail.
 * Angles are in degrees throughout, and some functions wrap their result into one turn while
 * others deliberately go past it, which the tables pin down.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace curbside {
namespace {

// In degrees, and much wider than the tolerance for vectors.
constexpr float kAngleTolerance = 1e-3f;

std::string describe(glm::vec3 v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

::testing::AssertionResult nearVector(glm::vec3 actual, glm::vec3 expected) {
  if (glm::length(actual - expected) < 1e-5f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << describe(actual) << " is not " << describe(expected);
}

// Angles compared on the circle, so 359.9999 matches 0.
::testing::AssertionResult nearAngles(glm::vec3 actual, glm::vec3 expected) {
  // Each component is compared by itself, so two different angle triples for the same rotation do
  // not match here; sameRotation is for that. The comparison rests on deltaAngle, which has its
  // own table below.
  for (int i = 0; i < 3; ++i) {
    if (std::abs(deltaAngle(actual[i], expected[i])) > kAngleTolerance) {
      return ::testing::AssertionFailure() << describe(actual) << " is not " << describe(expected);
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult sameRotation(const glm::quat& a, const glm::quat& b) {
  // q and -q are the same rotation.
  if (std::abs(glm::dot(a, b)) > 1.f - 1e-6f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ, |dot| = " << std::abs(glm::dot(a, b));
}

// The input angles are pitch, yaw and roll in x, y and z. readBack is what toEuler makes of the
// rotation, and the last three are the directions in which the world axes end up.
struct EulerCase {
  const char* name;
  glm::vec3 euler;
  glm::vec3 readBack;
  glm::vec3 forward;
  glm::vec3 up;
  glm::vec3 right;
};

// Sine and cosine of the angles used in the table; the sine of 30 degrees is written there as 0.5.
constexpr float kSin10 = 0.17364818f;
constexpr float kCos10 = 0.98480775f;
constexpr float kCos30 = 0.8660254f;

// The rows fix the signs: positive yaw turns forward to the right, positive pitch turns it down,
// positive roll lifts the right side. In "wrappedInput" 370 becomes 10, -450 becomes 270 and 720
// becomes 0. In the locked rows roll merges into yaw, with 30 - 20 = 10 looking down and 30 + 20 =
// 50 looking up.
const EulerCase kEulerCases[] = {
    {"identity", {0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
    {"yaw90", {0, 90, 0}, {0, 90, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
    {"yawMinus90", {0, -90, 0}, {0, 270, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {"yaw180", {0, 180, 0}, {0, 180, 0}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0}},
    {"pitch90", {90, 0, 0}, {90, 0, 0}, {0, -1, 0}, {0, 0, 1}, {1, 0, 0}},
    {"roll90", {0, 0, 90}, {0, 0, 90}, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
    {"tilted10Up", {-10, 0, 0}, {350, 0, 0}, {0, kSin10, kCos10}, {0, kCos10, -kSin10}, {1, 0, 0}},
    {"yaw90Pitch30", {30, 90, 0}, {30, 90, 0}, {kCos30, -0.5f, 0}, {0.5f, kCos30, 0}, {0, 0, -1}},
    {"pitch30Roll90", {30, 0, 90}, {30, 0, 90}, {0, -0.5f, kCos30}, {-1, 0, 0}, {0, kCos30, 0.5f}},
    {"yaw90Roll90", {0, 90, 90}, {0, 90, 90}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {"wrappedInput", {370, -450, 720}, {10, 270, 0}, {-kCos10, -kSin10, 0}, {-kSin10, kCos10, 0}, {0, 0, 1}},
    // Looking straight down or up, roll turns about the same line as yaw and is read as yaw.
    {"lockedDown", {90, 30, 20}, {90, 10, 0}, {0, -1, 0}, {kSin10, 0, kCos10}, {kCos10, 0, -kSin10}},
    {"lockedUp",
     {-90, 30, 20},
     {270, 50, 0},
     {0, 1, 0},
     {-0.76604444f, 0, -0.64278761f},
     {0.64278761f, 0, -0.76604444f}},
};

class EulerTest : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerTest, AxesFollowTheWorldConventions) {
  const EulerCase& c = GetParam();
  const glm::quat q = fromEuler(c.euler);
  EXPECT_TRUE(nearVector(q * kWorldForward, c.forward));
  EXPECT_TRUE(nearVector(q * kWorldUp, c.up));
  EXPECT_TRUE(nearVector(q * kWorldRight, c.right));
}

TEST_P(EulerTest, ReadsBackInTheCircle) {
  const EulerCase& c = GetParam();
  const glm::vec3 read = toEuler(fromEuler(c.euler));
  EXPECT_TRUE(nearAngles(read, c.readBack));
  // nearAngles would accept 360 for 0, so the half-open range needs a check of its own.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(read[i] >= 0.f && read[i] < 360.f) << describe(read);
}

INSTANTIATE_TEST_SUITE_P(Table, EulerTest, ::testing::ValuesIn(kEulerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EulerRoundTrip, AnglesAwayFromGimbalLockGiveTheSameRotation) {
  // Pitch stays within 80 degrees of level to keep clear of the lock. Yaw and roll run past a full
  // and a half turn, so the angles read back often differ from those put in and only the rotations
  // are compared.
  for (float pitch = -80.f; pitch <= 80.f; pitch += 16.f) {
    for (float yaw = -180.f; yaw <= 540.f; yaw += 37.f) {
      for (float roll = -200.f; roll <= 200.f; roll += 29.f) {
        const glm::vec3 euler{pitch, yaw, roll};
        SCOPED_TRACE(describe(euler));
        const glm::quat q = fromEuler(euler);
        const glm::vec3 read = toEuler(q);
        EXPECT_TRUE(sameRotation(fromEuler(read), q));
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(read[i] >= 0.f && read[i] < 360.f) << describe(read);
      }
    }
  }
}

TEST(EulerRoundTrip, GimbalLockKeepsTheRotation) {
  for (float yaw = 0.f; yaw < 360.f; yaw += 45.f) {
    for (float pitch : {90.f, -90.f}) {
      const glm::quat q = fromEuler({pitch, yaw, 33.f});
      const glm::vec3 read = toEuler(q);
      // In the lock the roll is exactly zero and yaw carries the combined turn: pitch 90 with yaw
      // 45 and roll 33 leaves yaw 12.
      EXPECT_EQ(read.z, 0.f);
      // The dot product of two unit vectors is 1 when they point the same way, and two matching
      // axes settle the whole rotation.
      EXPECT_NEAR(glm::dot(fromEuler(read) * kWorldRight, q * kWorldRight), 1.f, 1e-5f);
      EXPECT_NEAR(glm::dot(fromEuler(read) * kWorldForward, q * kWorldForward), 1.f, 1e-5f);
    }
  }
}

// A turn about x alone skips two of the three turns; the quaternion must be the very one the full product gives, to
// the bit (a replay or a determinism hash would drift otherwise), the sign of every zero included.
TEST(EulerExactness, ASwingAboutXAloneGivesTheBitsOfTheFullProduct) {
  std::vector<glm::vec3> cases;
  // Sweeps two full turns each way in uneven steps. The list below adds what a sweep misses: both
  // zeros, tiny values, quarter and half turns, and huge angles.
  for (float pitch = -725.f; pitch <= 725.f; pitch += 0.37f) cases.push_back({pitch, 0.f, 0.f});
  for (float pitch : {0.f, -0.f, 1e-30f, -1e-30f, 90.f, -90.f, 180.f, -180.f, 360.f, 1e7f, -3e9f}) {
    // Negative zero compares equal to zero, so it may take the shortcut and must still give the
    // right signs. With 12.5 the turn is no longer about x alone, and the full product is
    // required.
    for (float other : {0.f, -0.f, 12.5f}) {
      cases.push_back({pitch, other, 0.f});
      cases.push_back({pitch, 0.f, other});
    }
  }
  for (const glm::vec3& degrees : cases) {
    // The reference applies roll first, then pitch, then yaw, since a quaternion product works
    // from right to left. Changing the order of the factors changes the rotation.
    const glm::quat full = glm::angleAxis(glm::radians(degrees.y), kWorldUp) *
                           glm::angleAxis(glm::radians(degrees.x), kWorldRight) *
                           glm::angleAxis(glm::radians(degrees.z), kWorldForward);
    const glm::quat quick = fromEuler(degrees);
    for (int i = 0; i < 4; ++i) {
      // Signs are compared separately because 0 and -0 count as equal in the check that follows.
      ASSERT_EQ(std::signbit(quick[i]), std::signbit(full[i])) << describe(degrees) << " component " << i;
      ASSERT_EQ(quick[i], full[i]) << describe(degrees) << " component " << i;
    }
  }
}

struct LookCase {
  const char* name;
  glm::vec3 forward;
  glm::vec3 up;
  glm::vec3 euler;
};

// Directions of length 2, 3 and 5 show that forward need not be normalized. Looking straight up or
// down runs parallel to the up hint and must still give a definite answer, as must a zero hint; a
// zero forward gives no rotation at all. An up hint to the right reads as roll 270, because roll
// 90 would tip up to the left.
const LookCase kLookCases[] = {
    {"ahead", {0, 0, 1}, kWorldUp, {0, 0, 0}},        {"right", {3, 0, 0}, kWorldUp, {0, 90, 0}},
    {"left", {-1, 0, 0}, kWorldUp, {0, 270, 0}},      {"behind", {0, 0, -5}, kWorldUp, {0, 180, 0}},
    {"downAhead", {0, -1, 1}, kWorldUp, {45, 0, 0}},  {"straightDown", {0, -2, 0}, kWorldUp, {90, 0, 0}},
    {"straightUp", {0, 1, 0}, kWorldUp, {270, 0, 0}}, {"upHintToTheRight", {0, 0, 1}, kWorldRight, {0, 0, 270}},
    {"zeroUpHint", {1, 0, 0}, {0, 0, 0}, {0, 90, 0}}, {"zeroForward", {0, 0, 0}, kWorldUp, {0, 0, 0}},
};

class LookRotationTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookRotationTest, TurnsForwardOntoTheDirection) {
  const LookCase& c = GetParam();
  const glm::quat q = lookRotation(c.forward, c.up);
  EXPECT_TRUE(nearAngles(toEuler(q), c.euler));
  // A zero vector cannot be normalized, so that row is judged by its angles alone.
  if (glm::length(c.forward) > 0.f) {
    EXPECT_TRUE(nearVector(q * kWorldForward, glm::normalize(c.forward)));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, LookRotationTest, ::testing::ValuesIn(kLookCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LookRotation, SlopedForwardKeepsRightHorizontal) {
  const glm::quat q = lookRotation({2, -1, 3});
  // A level right axis means there is no roll, and the next check rules out the upside-down
  // solution, whose right axis would be level too.
  EXPECT_NEAR((q * kWorldRight).y, 0.f, 1e-6f);
  EXPECT_GT((q * kWorldUp).y, 0.f);
}

TEST(RotateAround, TurnsPositionAndRotationAboutThePivot) {
  // The offset from the pivot is (0, 1, 5). A quarter turn about up carries the 5 from z to x,
  // giving (2 + 5, 1, 0), and adds the same 90 degrees of yaw to the rotation.
  const Pose quarter = rotateAround({2, 1, 5}, fromEuler({0, 0, 0}), {2, 0, 0}, kWorldUp, 90.f);
  EXPECT_TRUE(nearVector(quarter.position, {7, 1, 0}));
  EXPECT_TRUE(nearAngles(toEuler(quarter.rotation), {0, 90, 0}));

  // The axis has length 4, yet the turn is still 180 degrees: only its direction counts. The
  // offset (-1, 0, 0) flips to (1, 0, 0) and ends at x = 3.
  const Pose half = rotateAround({1, 0, 0}, fromEuler({10, 0, 0}), {2, 0, 0}, {0, 4, 0}, 180.f);
  EXPECT_TRUE(nearVector(half.position, {3, 0, 0}));
  EXPECT_TRUE(nearAngles(toEuler(half.rotation), {10, 180, 0}));
}

TEST(RotateAround, StepsAddUpToAFullTurn) {
  Pose pose{{4, 2, -1}, fromEuler({20, 30, 40})};
  const Pose start = pose;
  // 36 steps of 10 degrees about a slanted axis make one full turn. That can bring the quaternion
  // back with its sign reversed, which sameRotation accepts.
  for (int i = 0; i < 36; ++i) pose = rotateAround(pose.position, pose.rotation, {1, 0, 1}, {1, 1, 0}, 10.f);
  EXPECT_LT(glm::length(pose.position - start.position), 1e-4f);
  EXPECT_TRUE(sameRotation(pose.rotation, start.rotation));
}

TEST(RotateAround, ZeroAxisLeavesThePose) {
  const glm::quat rotation = fromEuler({5, 6, 7});
  // A zero axis has no direction to turn about, so the 45 degrees are ignored and no NaN gets into
  // the pose.
  const Pose pose = rotateAround({1, 2, 3}, rotation, {0, 0, 0}, {0, 0, 0}, 45.f);
  EXPECT_TRUE(nearVector(pose.position, {1, 2, 3}));
  EXPECT_TRUE(sameRotation(pose.rotation, rotation));
}

// Holds the arguments in call order. For functions that take two, c is just a filler.
struct ScalarCase {
  float a, b, c;
  float expected;
};

TEST(MoveTowards, StepsWithoutOvershoot) {
  // The second row stops on the target instead of reaching 3. A negative step moves away from the
  // target, from 0 to -1.
  const ScalarCase cases[] = {
      {0, 10, 3, 3}, {0, 2, 3, 2}, {5, 0, 3, 2}, {-1, -1, 3, -1}, {0, 10, -1, -1},
  };
  for (const ScalarCase& c : cases) {
    EXPECT_FLOAT_EQ(moveTowards(c.a, c.b, c.c), c.expected) << c.a << " -> " << c.b << " by " << c.c;
  }
}

TEST(MoveTowards, VectorStepsAlongTheLine) {
  // The distance is 5, so a step of 2 covers two fifths of (3, 4). The last check has no distance
  // at all and must not divide by it.
  EXPECT_TRUE(nearVector(moveTowards(glm::vec3{0, 0, 0}, {3, 4, 0}, 2.f), {1.2f, 1.6f, 0}));
  EXPECT_TRUE(nearVector(moveTowards(glm::vec3{1, 1, 1}, {1, 1, 2}, 5.f), {1, 1, 2}));
  EXPECT_TRUE(nearVector(moveTowards(glm::vec3{1, 1, 1}, {1, 1, 1}, 0.f), {1, 1, 1}));
}

TEST(DeltaAngle, ShortestSignedTurn) {
  // The result lies above -180 and up to 180, so a half turn comes out as +180 from either side,
  // while 0 to 181 becomes -179.
  const ScalarCase cases[] = {
      {0, 90, 0, 90},    {350, 10, 0, 20}, {10, 350, 0, -20}, {0, 180, 0, 180},  {180, 0, 0, 180}, {0, -180, 0, 180},
      {-90, 90, 0, 180}, {0, 540, 0, 180}, {720, 30, 0, 30},  {0, 181, 0, -179}, {0, 360, 0, 0},
  };
  for (const ScalarCase& c : cases) EXPECT_FLOAT_EQ(deltaAngle(c.a, c.b), c.expected) << c.a << " to " << c.b;
}

TEST(LerpAngle, GoesTheShorterWay) {
  // The result is not wrapped: halfway from 350 to 10 is 360, and halfway from 0 to 270 is -45,
  // since the short way is -90. Fractions outside 0 to 1 stop at the ends.
  const ScalarCase cases[] = {
      {350, 10, 0.5f, 360}, {10, 350, 0.5f, 0}, {0, 270, 0.5f, -45}, {0, 90, 2, 90}, {0, 90, -1, 0}, {30, 30, 0.5f, 30},
  };
  for (const ScalarCase& c : cases) {
    EXPECT_FLOAT_EQ(lerpAngle(c.a, c.b, c.c), c.expected) << c.a << " to " << c.b << " at " << c.c;
  }
}

TEST(MoveTowardsAngle, TurnsTheShorterWayByAtMostTheStep) {
  // Reaching the target means reaching it by the short way: from 350 towards 10 with 30 allowed,
  // the result is 370 and not 10, so the angle does not jump.
  const ScalarCase cases[] = {
      {350, 10, 30, 370}, {350, 10, 5, 355}, {10, 350, 5, 5}, {0, 90, 100, 90}, {90, 0, 0, 90},
  };
  for (const ScalarCase& c : cases) {
    EXPECT_FLOAT_EQ(moveTowardsAngle(c.a, c.b, c.c), c.expected) << c.a << " to " << c.b << " by " << c.c;
  }
}

TEST(ApproxEqual, DistanceBelowOneHundredThousandth) {
  const glm::vec3 origin{1, 2, 3};
  EXPECT_TRUE(approxEqual(origin, origin));
  EXPECT_TRUE(approxEqual(origin, origin + glm::vec3{9e-6f, 0, 0}));
  // The offset points the negative way, so the test is on the length of the difference and not on
  // its sign.
  EXPECT_FALSE(approxEqual(origin, origin + glm::vec3{0, 0, -2e-5f}));
  // Each component is within 1e-5 but the distance is not.
  EXPECT_FALSE(approxEqual(origin, origin + glm::vec3{6.5e-6f}));
}

TEST(RoundHalfToEven, HalvesGoToTheEvenNeighbour) {
  // Halves go to the even side in both signs, as with 1.5 and 2.5, which both give 2. At 1e15 a
  // double can still hold the half, so that row is a true tie.
  const struct {
    double value;
    double expected;
  } cases[] = {
      {0.5, 0},  {1.5, 2},  {2.5, 2},    {-0.5, 0},  {-1.5, -2},         {-2.5, -2},
      {0.49, 0}, {2.51, 3}, {-2.51, -3}, {250, 250}, {1e15 + 0.5, 1e15}, {3.0000001, 3},
  };
  for (const auto& c : cases) EXPECT_EQ(roundHalfToEven(c.value), c.expected) << c.value;
  EXPECT_EQ(roundHalfToEven(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
  // NaN is unequal to itself, so it needs isnan instead of a comparison.
  EXPECT_TRUE(std::isnan(roundHalfToEven(std::numeric_limits<double>::quiet_NaN())));
}

TEST(Repeat, WrapsIntoTheRange) {
  // The upper end is excluded, so 360 gives 0. Adding 360 to -1e-7 would round to exactly 360 in a
  // float and leave the range, hence the expected 0.
  const ScalarCase cases[] = {
      {-30, 360, 0, 330}, {370, 360, 0, 10}, {360, 360, 0, 0}, {5.5f, 2, 0, 1.5f}, {-1e-7f, 360, 0, 0}, {0, 5, 0, 0},
  };
  for (const ScalarCase& c : cases) EXPECT_FLOAT_EQ(repeat(c.a, c.b), c.expected) << c.a << " in " << c.b;
}

TEST(Clamp, LimitsToTheRange) {
  EXPECT_EQ(clamp(5, 0, 3), 3);
  EXPECT_EQ(clamp(-1, 0, 3), 0);
  EXPECT_EQ(clamp(2, 0, 3), 2);
  EXPECT_FLOAT_EQ(clamp(0.25f, 0, 1), 0.25f);
  EXPECT_FLOAT_EQ(clamp(-0.25f, 0, 1), 0.f);
  EXPECT_FLOAT_EQ(clamp(1.5f, 0.5f, 1.f), 1.f);
  // With the limits the wrong way round, the result is the first limit, 3, and not 1.
  EXPECT_EQ(clamp(5, 3, 1), 3);
  EXPECT_FLOAT_EQ(clamp01(1.5f), 1.f);
  EXPECT_FLOAT_EQ(clamp01(-2.f), 0.f);
  EXPECT_FLOAT_EQ(clamp01(0.75f), 0.75f);
}

TEST(InverseLerp, FractionBetweenTheEnds) {
  // Values beyond the ends are held at 0 or 1. Ends in falling order work too: 12.5 between 20 and
  // 10 is 7.5 of 10, or 0.75. Equal ends give 0 where the plain formula would divide by zero.
  const ScalarCase cases[] = {
      {10, 20, 15, 0.5f}, {10, 20, 30, 1}, {10, 20, 0, 0}, {20, 10, 12.5f, 0.75f}, {5, 5, 5, 0},
  };
  for (const ScalarCase& c : cases) EXPECT_FLOAT_EQ(inverseLerp(c.a, c.b, c.c), c.expected) << c.c;
}

}  // namespace
}  // namespace curbside
