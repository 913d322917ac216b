/*
 * Checks that one analytics object per process records the session, however often its template is
 * instantiated. The first object becomes the live one, moves to the persistent scene and writes
 * "session_start"; later ones find the session taken and disappear. That knowledge lives in static
 * state outside the engine, so the tests control it with explicit resets and read the results from
 * the analytics file.
 */
#include "sdk/analytics/session_analytics_component.h"

#include <gmock/gmock.h>

#include <fstream>
#include <string>
#include <vector>

#include "sdk/analytics/analytics_log.h"
#include "support/engine_fixture.h"

namespace curbside::sdk {
namespace {

using ::testing::ElementsAre;

class SessionAnalyticsComponentTest : public test::EngineFixture {
 protected:
  // Reset on both sides of each test, since the static state would otherwise carry over and make
  // the next test's first object look like a later one.
  SessionAnalyticsComponentTest() { SessionAnalytics::resetForTests(); }
  ~SessionAnalyticsComponentTest() override { SessionAnalytics::resetForTests(); }

  void registerTypes(TypeRegistry& types) override { SessionAnalyticsComponent::registerType(types); }
  void SetUp() override {
    writeTemplate("Analytics",
                  R"({"object": {"name": "Analytics", "components": [{"type": "SessionAnalyticsComponent"}]}})");
    writeScene("Menu", R"({"objects": [{"name": "Button"}]})");
    engine().scenes().loadNow("Menu");
  }

  std::vector<SessionAnalyticsComponent*> liveObjects() {
    std::vector<SessionAnalyticsComponent*> found;
    engine().scenes().forEachLoadedBehaviour([&found](Behaviour& behaviour) {
      if (auto* analytics = dynamic_cast<SessionAnalyticsComponent*>(&behaviour)) found.push_back(analytics);
    });
    return found;
  }
  std::vector<std::string> lines() {
    std::ifstream file(engine().settings().dataDir / AnalyticsLog::kFileName);
    std::vector<std::string> names;
    // Only the event name is kept, so comparisons don't depend on the time each line carries.
    for (std::string line; std::getline(file, line);) names.push_back(nlohmann::json::parse(line)["name"]);
    return names;
  }
};

TEST_F(SessionAnalyticsComponentTest, FirstObjectRecordsTheSessionAndSurvivesSceneLoads) {
  SceneObject& first = engine().scenes().instantiate("Analytics");
  ASSERT_TRUE(first.getComponent<SessionAnalyticsComponent>()->isLive());
  EXPECT_EQ(&first.scene(), &engine().scenes().persistent());
  EXPECT_THAT(lines(), ElementsAre("session_start"));

  // Loading a scene drops the objects of the previous one; being in the persistent scene is what
  // keeps the first object alive here.
  engine().scenes().loadNow("Menu");
  EXPECT_THAT(liveObjects(), ElementsAre(first.getComponent<SessionAnalyticsComponent>()));
}

TEST_F(SessionAnalyticsComponentTest, LaterObjectsGiveWayAndRecordNothing) {
  SceneObject& first = engine().scenes().instantiate("Analytics");
  for (int start = 0; start < 3; ++start) {
    engine().scenes().loadNow("Menu");
    SceneObject& later = engine().scenes().instantiate("Analytics");
    EXPECT_FALSE(later.getComponent<SessionAnalyticsComponent>()->isLive());
    // Lets a frame pass so that the surplus object is gone before the next round and the final
    // count.
    step();
  }
  EXPECT_THAT(liveObjects(), ElementsAre(first.getComponent<SessionAnalyticsComponent>()));
  EXPECT_THAT(lines(), ElementsAre("session_start"));
}

TEST_F(SessionAnalyticsComponentTest, NewProcessRecordsItsOwnSession) {
  engine().scenes().instantiate("Analytics");
  restartEngine();
  // Restarting the engine does not end the process, so the static state has to be cleared
  // separately to imitate a new one.
  SessionAnalytics::resetForTests();
  engine().scenes().loadNow("Menu");
  engine().scenes().instantiate("Analytics");
  // Two entries, because the second run appends to the file the first one left in the data folder.
  EXPECT_THAT(lines(), ElementsAre("session_start", "session_start"));
}

}  // namespace
}  // namespace curbside::sdk
