/*
 * Runs the start-up component against a real desktop client that writes to the test's folder. Each
 * test installs a client, loads a scene holding the component and steps frames: the first step
 * asks whether analytics can be used, the next one delivers the answer. A good answer leaves the
 * app in the component and turns collection on, while another status is logged as an error.
 */
#include "game/services/analytics_service_init.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "game/services/analytics.h"
#include "game/services/analytics_fixture.h"
#include "sdk/analytics/analytics_service.h"
#include "sdk/analytics/desktop_analytics_client.h"

namespace curbside::game::test {
namespace {

using ::testing::SizeIs;

class AnalyticsServiceInitTest : public AnalyticsFixture {
 protected:
  // A desktop client on `dataFolder`, installed as the engine's.
  sdk::DesktopAnalyticsClient& installClient(const std::filesystem::path& dataFolder) {
    auto client = std::make_unique<sdk::DesktopAnalyticsClient>(engine().log(), dataFolder);
    // Taken before the move, because `client` is null afterwards and the test still needs to query
    // the installed object.
    auto& installed = *client;
    sdk::AnalyticsService::install(engine(), std::move(client));
    return installed;
  }

  // The reference belongs to the loaded scene, so it must not be used once another scene replaces
  // it.
  AnalyticsServiceInit& loadInitScene() {
    loadScene("Menu", R"({"objects": [{"name": "Analytics", "components": [{"type": "AnalyticsServiceInit"}]}]})");
    return *scene().find("Analytics")->getComponent<AnalyticsServiceInit>();
  }
};

TEST_F(AnalyticsServiceInitTest, AvailableClientKeepsTheAppAndCollectsFromThenOn) {
  sdk::DesktopAnalyticsClient& client = installClient(folder().path() / "data");
  AnalyticsServiceInit& init = loadInitScene();
  step();  // first activation: the check is asked for
  EXPECT_FALSE(init.app);
  Analytics::LogLevelStart(engine(), 1);  // before the answer: not collected

  step();  // the client answers at the start of the frame
  ASSERT_TRUE(init.app);
  EXPECT_EQ(init.app->name, client.defaultApp().name);
  EXPECT_TRUE(client.isCollectionEnabled());
  Analytics::LogLevelStart(engine(), 2);
  const auto events = recordedEvents();
  // One level call is recorded as two events, so a count of 2 means that level 2 arrived and level
  // 1 did not.
  ASSERT_THAT(events, SizeIs(2));
  EXPECT_EQ(events[0]["parameters"][1]["value"], 2);
}

TEST_F(AnalyticsServiceInitTest, OtherStatusIsAnErrorNamingItAndEnablesNothing) {
  // A plain file at the data path means that no folder can exist there, which makes the storage
  // check fail.
  const std::filesystem::path blocked = folder().write("blocked", "a file where the data folder should be");
  sdk::DesktopAnalyticsClient& client = installClient(blocked);
  AnalyticsServiceInit& init = loadInitScene();
  step(2);

  const Log::Line* error = engine().log().lastContaining("StorageUnwritable");
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->level, Log::Level::Error);
  EXPECT_FALSE(init.app);
  EXPECT_FALSE(client.isCollectionEnabled());
}

// The component is gone between the question and the answer, so turning collection on must not
// depend on it. The reference from loadInitScene() is dropped for the same reason.
TEST_F(AnalyticsServiceInitTest, AnswerAfterTheSceneHasGoneStillEnablesCollection) {
  sdk::DesktopAnalyticsClient& client = installClient(folder().path() / "data");
  loadInitScene();
  step();
  loadScene("Next", R"({"objects": []})");
  step();
  EXPECT_TRUE(client.isCollectionEnabled());
}

}  // namespace
}  // namespace curbside::game::test
