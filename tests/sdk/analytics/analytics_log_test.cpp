/*
 * Checks an append-only event log that stores each event as one JSON line, using real files in a
 * temporary folder. Tests append through a log object, then read the file back through a separate
 * stream while that object is still alive, so a line counts only once it has left the writer's
 * buffers. Failures are observed twice: in the false result of the append and in the message
 * collected by the fixture's in-memory log.
 */
#include "sdk/analytics/analytics_log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace curbside::sdk {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;

std::vector<std::string> readLines(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  // A last piece without a newline still comes back as a line, and a file that can't be opened
  // gives an empty vector.
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

class AnalyticsLogTest : public ::testing::Test {
 protected:
  AnalyticsLogTest() { log.setEcho(false); }

  // A data folder below a regular file can never be made.
  std::filesystem::path unwritableFolder() const { return folder.write("blocker", "") / "data"; }

  Log log;
  test::TempFolder folder;
};

TEST_F(AnalyticsLogTest, EachAppendIsOneCompleteLineOnDiskAtOnce) {
  AnalyticsLog file(log, folder.path() / "new-data");
  EXPECT_EQ(file.path(), folder.path() / "new-data" / "analytics.jsonl");
  ASSERT_TRUE(file.append("first", nlohmann::ordered_json::array()));
  ASSERT_EQ(readLines(file.path()).size(), 1u) << "written before the next append";
  // The outermost braces are the array's element list; its single element is a list of two
  // string-keyed pairs, which the JSON library turns into an object.
  ASSERT_TRUE(file.append("second", nlohmann::ordered_json::array({{{"name", "level"}, {"value", 3}}})));

  const std::vector<std::string> lines = readLines(file.path());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0], MatchesRegex(R"(\{"time":"[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}Z",)"
                                     R"("name":"first","parameters":\[\]\})"));
  EXPECT_THAT(lines[1], HasSubstr(R"("name":"second","parameters":[{"name":"level","value":3}]})"));
}

// An earlier run killed in the middle of a line: the next run's first event starts a line of its own.
TEST_F(AnalyticsLogTest, ATornLastLineDoesNotSwallowTheNextEvent) {
  folder.write("data/analytics.jsonl",
               "{\"time\":\"2026-12-24T10:00:00.000Z\",\"name\":\"whole\"}\n{\"time\":\"2026-12");
  AnalyticsLog file(log, folder.path() / "data");
  ASSERT_TRUE(file.append("after", nlohmann::ordered_json::array()));
  ASSERT_TRUE(file.append("later", nlohmann::ordered_json::array()));
  const std::vector<std::string> lines = readLines(file.path());
  // The four lines are the whole one, the fragment, "after" and "later". Without a newline before
  // "after" there would be three; an extra one before "later" would give five.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "{\"time\":\"2026-12");
  EXPECT_TRUE(nlohmann::json::accept(lines[2])) << lines[2];
  EXPECT_THAT(lines[2], HasSubstr("\"name\":\"after\""));
  EXPECT_THAT(lines[3], HasSubstr("\"name\":\"later\""));
}

TEST_F(AnalyticsLogTest, UnwritableFolderIsReportedAndLosesOnlyThatLine) {
  AnalyticsLog file(log, unwritableFolder());
  EXPECT_FALSE(file.isWritable());
  EXPECT_FALSE(file.append("level_start", nlohmann::ordered_json::array()));
  EXPECT_TRUE(log.contains("cannot write event \"level_start\""));
}

TEST_F(AnalyticsLogTest, WritableFolderIsMadeWhenMissing) {
  AnalyticsLog file(log, folder.path() / "a" / "b");
  EXPECT_TRUE(file.isWritable());
  EXPECT_TRUE(std::filesystem::exists(file.path()));
}

}  // namespace
}  // namespace curbside::sdk
