/*
 * Checks how the engine's analytics service gets its client: a default one is made on demand, or a
 * test installs its own before the first use. Both tests reach the service through the engine, so
 * the data folder, log and frame step come from the engine fixture.
 */
#include "sdk/analytics/analytics_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

#include "sdk/analytics/analytics_log.h"
#include "sdk/analytics/desktop_analytics_client.h"
#include "support/engine_fixture.h"

namespace curbside::sdk {
namespace {

class AnalyticsServiceTest : public test::EngineFixture {};

TEST_F(AnalyticsServiceTest, DefaultClientWritesTheAnalyticsFileOfTheDataFolder) {
  AnalyticsClient& client = AnalyticsService::of(engine()).client();
  EXPECT_EQ(&AnalyticsService::of(engine()).client(), &client);
  client.enableCollection();
  client.logEvent("GameExitted", "GamePlay", 1.0);
  EXPECT_TRUE(std::filesystem::exists(engine().settings().dataDir / AnalyticsLog::kFileName));
}

TEST_F(AnalyticsServiceTest, InstalledClientIsUsedOnlyBeforeFirstUseAndAnswersAtTheNextFrame) {
  auto client = std::make_unique<DesktopAnalyticsClient>(engine().log(), folder().path() / "elsewhere");
  // Taken before the move, which leaves `client` null.
  AnalyticsClient* installed = client.get();
  AnalyticsService::install(engine(), std::move(client));
  EXPECT_EQ(&AnalyticsService::of(engine()).client(), installed);
  // The client was handed out just above, so it can no longer be replaced.
  EXPECT_THROW(AnalyticsService::install(engine(), nullptr), std::logic_error);

  std::optional<DependencyStatus> status;
  installed->checkAndFixDependencies([&](DependencyStatus answer) { status = answer; });
  // Still empty, because the answer waits for the frame run by step().
  EXPECT_FALSE(status);
  step();
  EXPECT_EQ(status, DependencyStatus::Available);
}

}  // namespace
}  // namespace curbside::sdk
