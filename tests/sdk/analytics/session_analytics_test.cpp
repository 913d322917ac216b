/*
 * Checks that of several SessionAnalytics objects in one process only the one holding the live
 * place writes a session_start event. The tests claim, start and destroy instances, then read the
 * written events back through eventNames(), which parses the log file as one JSON object per line.
 * The last test lets a DesktopAnalyticsClient write to the same folder, so that the file shows the
 * events of both in call order.
 */
#include "sdk/analytics/session_analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "sdk/analytics/desktop_analytics_client.h"
#include "support/temp_folder.h"

namespace curbside::sdk {
namespace {

class SessionAnalyticsTest : public ::testing::Test {
 protected:
  SessionAnalyticsTest() {
    log.setEcho(false);
    // The live place outlasts a single test, so it is freed here and again in the destructor.
    SessionAnalytics::resetForTests();
  }
  ~SessionAnalyticsTest() override { SessionAnalytics::resetForTests(); }

  std::vector<std::string> eventNames() const {
    std::ifstream file(folder.path() / AnalyticsLog::kFileName);
    std::vector<std::string> names;
    for (std::string line; std::getline(file, line);) names.push_back(nlohmann::json::parse(line)["name"]);
    return names;
  }

  Log log;
  test::TempFolder folder;
};

TEST_F(SessionAnalyticsTest, OnlyTheFirstOfManyInstancesIsLiveAndRecordsTheSession) {
  SessionAnalytics first(log, folder.path());
  SessionAnalytics second(log, folder.path());
  EXPECT_TRUE(first.tryClaim());
  EXPECT_FALSE(second.tryClaim());
  EXPECT_TRUE(first.tryClaim()) << "claiming again keeps the place";
  EXPECT_FALSE(second.isLive());

  // The refused instance starts first, so the single line read back shows both that it wrote
  // nothing and that a repeated start adds nothing.
  second.start();
  first.start();
  first.start();
  EXPECT_EQ(eventNames(), std::vector<std::string>{"session_start"});
}

TEST_F(SessionAnalyticsTest, PlaceIsFreeAgainWhenTheLiveInstanceGoes) {
  auto first = std::make_unique<SessionAnalytics>(log, folder.path());
  ASSERT_TRUE(first->tryClaim());
  SessionAnalytics later(log, folder.path());
  first.reset();
  EXPECT_FALSE(SessionAnalytics::hasLiveInstance());
  EXPECT_TRUE(later.tryClaim());
}

TEST_F(SessionAnalyticsTest, SessionLineSharesTheFileWithTheClientsEvents) {
  DesktopAnalyticsClient client(log, folder.path());
  client.enableCollection();
  SessionAnalytics session(log, folder.path());
  ASSERT_TRUE(session.tryClaim());
  client.logEvent("level_start", {{"mode", "parking_mode"}});
  session.start();
  client.logEvent("level_complete", {{"mode", "parking_mode"}});
  EXPECT_EQ(eventNames(), (std::vector<std::string>{"level_start", "session_start", "level_complete"}));
}

}  // namespace
}  // namespace curbside::sdk
