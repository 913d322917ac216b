/*
 * Checks the desktop client from event call to file: events are dropped until collection is
 * enabled, then each becomes one JSON line that the tests parse back. The dependency check is the
 * asynchronous part, since its callback runs when the client is advanced, not inside the call. Its
 * answer depends on whether the data folder can be written.
 */
#include "sdk/analytics/desktop_analytics_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace curbside::sdk {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DesktopAnalyticsClientTest : public ::testing::Test {
 protected:
  DesktopAnalyticsClientTest() { log.setEcho(false); }

  std::vector<nlohmann::ordered_json> readEvents() const {
    std::ifstream file(client.logPath());
    std::vector<nlohmann::ordered_json> events;
    // A torn or malformed line makes parse throw, which fails the test instead of skipping the
    // line.
    for (std::string line; std::getline(file, line);) events.push_back(nlohmann::ordered_json::parse(line));
    return events;
  }

  // The status the dependency check of a client on `dataFolder` reports, and when.
  std::optional<DependencyStatus> checkDependencies(AnalyticsClient& checked) {
    std::optional<DependencyStatus> status;
    checked.checkAndFixDependencies([&](DependencyStatus answer) { status = answer; });
    EXPECT_FALSE(status) << "answered inside the call";
    // One frame at 60 per second, about 0.017 s, has to be enough to deliver the answer; `status`
    // stays empty if the callback hasn't run by then.
    checked.advance(1.0 / 60.0);
    return status;
  }

  Log log;
  test::TempFolder folder;
  // Declared last because it is built from `log` and `folder`; members are destroyed in reverse,
  // so it also goes before them.
  DesktopAnalyticsClient client{log, folder.path()};
};

TEST_F(DesktopAnalyticsClientTest, EventWritesOneLineWithTimeNameAndParametersInOrder) {
  client.enableCollection();
  client.logEvent("level_complete", {{"mode", "driving_school"},
                                     {std::string(AnalyticsClient::kParameterSuccess), "True"},
                                     {std::string(AnalyticsClient::kParameterLevel), std::int64_t{7}}});
  ASSERT_EQ(readEvents().size(), 1u) << "on disk before the next event";
  client.logEvent("GameExitted", "GamePlay", 1.0);

  const std::vector<nlohmann::ordered_json> events = readEvents();
  ASSERT_EQ(events.size(), 2u);
  // Key order can be checked only because ordered_json keeps the order of the file; plain
  // nlohmann::json would sort the keys to name, parameters, time.
  std::vector<std::string> keys;
  for (const auto& item : events[0].items()) keys.push_back(item.key());
  EXPECT_THAT(keys, ElementsAre("time", "name", "parameters"));
  EXPECT_EQ(events[0]["name"], "level_complete");
  EXPECT_EQ(events[0]["parameters"].dump(),
            R"([{"name":"mode","value":"driving_school"},{"name":"success","value":"True"},)"
            R"({"name":"level","value":7}])");
  EXPECT_TRUE(events[0]["parameters"][2]["value"].is_number_integer());

  EXPECT_EQ(events[1]["name"], "GameExitted");
  EXPECT_EQ(events[1]["parameters"][0]["name"], "GamePlay");
  // The number must keep its fraction in the file: 1.0 parses back as a float, while a bare 1
  // would parse as an integer.
  EXPECT_TRUE(events[1]["parameters"][0]["value"].is_number_float());
  EXPECT_DOUBLE_EQ(events[1]["parameters"][0]["value"].get<double>(), 1.0);
}

TEST_F(DesktopAnalyticsClientTest, EventsBeforeCollectionIsEnabledAreDroppedNotHeldBack) {
  client.logEvent("level_start", {{"mode", "parking_mode"}});
  EXPECT_TRUE(log.contains("event \"level_start\" dropped, collection is not enabled"));
  EXPECT_THAT(readEvents(), IsEmpty());

  client.enableCollection();
  client.logEvent("level_fail", {{"mode", "city_drive"}});
  const std::vector<nlohmann::ordered_json> events = readEvents();
  // A count of one shows that enabling collection did not replay "level_start".
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["name"], "level_fail");
}

TEST_F(DesktopAnalyticsClientTest, DependencyCheckAnswersOnTheNextFrame) {
  DesktopAnalyticsClient fresh(log, folder.path() / "not-made-yet");
  EXPECT_EQ(checkDependencies(fresh), DependencyStatus::Available);
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "not-made-yet"));
}

TEST_F(DesktopAnalyticsClientTest, DependencyCheckReportsAnUnwritableFolder) {
  // "blocker" is a regular file, so no folder can be made beneath it.
  DesktopAnalyticsClient blocked(log, folder.write("blocker", "") / "data");
  EXPECT_EQ(checkDependencies(blocked), DependencyStatus::StorageUnwritable);
  EXPECT_EQ(dependencyStatusName(DependencyStatus::StorageUnwritable), "StorageUnwritable");
}

}  // namespace
}  // namespace curbside::sdk
