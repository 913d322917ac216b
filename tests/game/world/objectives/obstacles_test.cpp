#include "game/world/objectives/obstacles.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/physics/contact.h"
#include "game/world/objectives/data/zones_fixture.h"

namespace curbside::game {
namespace {

constexpr double kLevelFailSeconds = 3.0;  // scaled, from the third contact to the failure
constexpr double kBlinkSeconds = 0.5;      // scaled, per look of a touched obstacle's blink

class ObstaclesTest : public ZonesFixture {
 protected:
  void SetUp() override {
    ZonesFixture::SetUp();
    loadZones(3, "Untagged");
  }
  Obstacles& obstacle(const std::string& path) { return component<Obstacles>(path); }
  // A contact that `path` reports with the body object `other`, as a touch by the physics world would.
  void touch(const std::string& path, const std::string& other = "Car") {
    Contact contact;
    contact.otherObject = &object(other);
    obstacle(path).onContactBegin(contact);
  }
  int hits() { return GameConstants::get().hitCount; }
  std::vector<bool> hearts() { return {active("Canvas/Heart1"), active("Canvas/Heart2"), active("Canvas/Heart3")}; }
  bool failed() { return active("Panels/LevelFail"); }
  // Sets the car at the start of lane `x`, rolling forward at 6 m/s.
  void rollToward(float x) {
    object("Car").transform().setPositionAndRotation({x, 0.05f, 0.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
    component<RigidBody>("Car").setAngularVelocity({0.f, 0.f, 0.f});
    component<RigidBody>("Car").setVelocity({0.f, 0.f, 6.f});
  }
  // Physics steps until `done` holds; false if it did not within `seconds`.
  template <class Done>
  bool stepUntil(Done done, double seconds) {
    for (int step = 0; step < static_cast<int>(seconds / Clock::kFixedStep) && !done(); ++step) physicsSteps(1);
    return done();
  }
};

TEST_F(ObstaclesTest, ThreeRealContactsWithConesFailTheLevelThreeSecondsAfterTheThird) {
  // One cone per lane, 8 m ahead; hearts left after each.
  const struct {
    const char* cone;
    float lane;
    std::vector<bool> hearts;
  } kRuns[] = {{"Cones/Cone1", 0.f, {false, true, true}},
               {"Cones/Cone2", 4.f, {false, false, true}},
               {"Cones/Cone3", 8.f, {false, false, false}}};
  car().neutralGear = true;  // rolling, nothing driving or braking
  for (const auto& pass : kRuns) {
    rollToward(pass.lane);
    ASSERT_TRUE(stepUntil([&] { return object(pass.cone).getComponent<Obstacles>()->isCallPending(); }, 3.0))
        << pass.cone;
    EXPECT_EQ(hearts(), pass.hearts) << pass.cone;
  }
  EXPECT_EQ(hits(), 3);
  EXPECT_EQ(object("Cones/Cone1").tag(), "Untagged");
  EXPECT_EQ(object("Cones/Cone2").tag(), "Untagged");
  EXPECT_EQ(object("Cones/Cone3").tag(), "obstacle");
  EXPECT_TRUE(obstacle("Cones/Cone3").levelEndCheck);
  EXPECT_TRUE(component<AudioSource>("Sounds/Crash").isPlaying());
  EXPECT_EQ(linesLogged("stop"), 0);

  run(kLevelFailSeconds - 1.0, Clock::kFixedStep);
  touch("Cones/Cone3");  // the third obstacle again: counted, but no second failure is scheduled
  EXPECT_EQ(hits(), 4);
  run(1.0 - 0.06, Clock::kFixedStep);
  EXPECT_FALSE(failed());
  physicsSteps(4);
  EXPECT_TRUE(failed());
  EXPECT_TRUE(active("Canvas"));
  EXPECT_EQ(engine().clock().timeScale(), 0.f);

  object("Panels/LevelFail").setActive(false);  // resumed: nothing fails the level a second time
  engine().clock().setTimeScale(1.f);
  run(kLevelFailSeconds + 1.0, Clock::kFixedStep);
  EXPECT_FALSE(failed());
}

TEST_F(ObstaclesTest, FirstContactCostsOneHeartAndUntagsTheObstacle) {
  touch("Cones/Cone1");
  touch("Cones/Cone1");
  EXPECT_EQ(hits(), 1);
  EXPECT_EQ(hearts(), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(object("Cones/Cone1").tag(), "Untagged");
  EXPECT_FALSE(obstacle("Cones/Cone1").isCallPending("LevelFail"));
}

struct WhoCounts {
  const char* name;
  const char* ownTag;
  const char* otherTag;
  int hits;
};

class ContactParties : public ObstaclesTest, public ::testing::WithParamInterface<WhoCounts> {};

TEST_P(ContactParties, OnlyAnObstacleTouchedByThePlayerCounts) {
  const WhoCounts& c = GetParam();
  object("Cones/Cone2").setTag(c.ownTag);
  object("SecondCar").setTag(c.otherTag);
  touch("Cones/Cone2", "SecondCar");
  EXPECT_EQ(hits(), c.hits);
  EXPECT_EQ(hearts()[0], c.hits == 0);
  EXPECT_EQ(look("Cones/Cone2"), c.hits ? "Flash" : "Cone");
}

INSTANTIATE_TEST_SUITE_P(Tags, ContactParties,
                         ::testing::Values(WhoCounts{"PlayerOnObstacle", "obstacle", "Player", 1},
                                           WhoCounts{"TrafficOnObstacle", "obstacle", "Enemy", 0},
                                           WhoCounts{"PlayerOnUntagged", "Untagged", "Player", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObstaclesTest, TheBlinkAlternatesEveryHalfSecondInScaledTime) {
  touch("Cones/Cone1");
  // Looks at 0.25 s, 0.75 s, ... after the contact.
  for (const char* expected : {"Flash", "Cone", "Flash", "Cone"}) {
    run(kBlinkSeconds / 2, Clock::kFixedStep);
    EXPECT_EQ(look("Cones/Cone1"), expected);
    run(kBlinkSeconds / 2, Clock::kFixedStep);
  }
  run(kBlinkSeconds / 2, Clock::kFixedStep);
  engine().clock().setTimeScale(0.f);
  run(3.0, Clock::kFixedStep);
  EXPECT_EQ(look("Cones/Cone1"), "Flash");
  engine().clock().setTimeScale(1.f);
  run(kBlinkSeconds, Clock::kFixedStep);
  EXPECT_EQ(look("Cones/Cone1"), "Cone");
}

TEST_F(ObstaclesTest, AnAnimatedObstacleStopsMovingAtTheContact) {
  run(1.0, Clock::kFixedStep);
  const glm::vec3 reached = object("Barrier/Arm").transform().localPosition();
  ASSERT_GT(reached.z, 0.5f);  // on its way
  touch("Barrier/Arm");
  EXPECT_EQ(linesLogged("stop"), 1);
  EXPECT_EQ(component<Animator>("Barrier").speed, 0.f);
  run(1.0, Clock::kFixedStep);
  EXPECT_EQ(object("Barrier/Arm").transform().localPosition(), reached);
}

TEST_F(ObstaclesTest, TheRetryOfferOpensOncePerAttemptThenTheLevelFails) {
  touch("Barrier/Arm");
  call(obstacle("Barrier/Arm"), "retryPanel");
  EXPECT_TRUE(active("Panels/Retry"));
  EXPECT_TRUE(GameConstants::get().retryCheck);
  EXPECT_EQ(engine().clock().timeScale(), 0.f);
  EXPECT_EQ(component<Animator>("Barrier").speed, 1.f);  // it moves again for the rewind
  EXPECT_EQ(linesLogged("stop"), 2);
  EXPECT_FALSE(failed());

  engine().clock().setTimeScale(1.f);
  object("Canvas").setActive(false);
  call(obstacle("Barrier/Arm"), "retryPanel");
  EXPECT_FALSE(active("Panels/Retry"));
  EXPECT_TRUE(failed());
  EXPECT_TRUE(active("Canvas"));
  EXPECT_EQ(engine().clock().timeScale(), 0.f);
}

// An obstacle that offers the rewind meets the fatal contact with the offer the first time in an attempt; after the
// offer is used, a fatal contact with it fails the level three seconds later.
TEST_F(ObstaclesTest, AnObstacleOfferingTheRewindRaisesItAtTheFatalContactOnce) {
  obstacle("Cones/Cone3").offersRetry = true;
  touch("Cones/Cone1");
  touch("Cones/Cone2");
  touch("Cones/Cone3");
  EXPECT_EQ(hearts(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(active("Panels/Retry"));
  EXPECT_TRUE(GameConstants::get().retryCheck);
  EXPECT_EQ(engine().clock().timeScale(), 0.f);
  EXPECT_FALSE(obstacle("Cones/Cone3").isCallPending("LevelFail"));
  EXPECT_EQ(object("Cones/Cone3").tag(), "obstacle");

  object("Panels/Retry").setActive(false);  // accepted: play goes on
  engine().clock().setTimeScale(1.f);
  run(3.5, Clock::kFixedStep);
  EXPECT_FALSE(failed());
  touch("Cones/Cone3");
  EXPECT_FALSE(active("Panels/Retry"));
  run(2.9, Clock::kFixedStep);
  EXPECT_FALSE(failed());
  run(0.2, Clock::kFixedStep);
  EXPECT_TRUE(failed());
}

}  // namespace
}  // namespace curbside::game
