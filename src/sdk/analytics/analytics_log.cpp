#include "sdk/analytics/analytics_log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <system_error>

namespace curbside::sdk {

namespace {

std::string utcTimestamp() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
  return text;
}

std::ofstream openForAppend(const std::filesystem::path& path) {
  std::error_code ignored;  // a folder that cannot be made shows as a file that cannot be opened
  std::filesystem::create_directories(path.parent_path(), ignored);
  return std::ofstream(path, std::ios::app);
}

// Whether the file exists and its last byte is not a newline: a run cut short in the middle of a line left it torn.
bool endsInsideALine(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file || file.tellg() <= 0) return false;
  file.seekg(-1, std::ios::end);
  return file.get() != '\n';
}

}  // namespace

AnalyticsLog::AnalyticsLog(Log& log, std::filesystem::path dataFolder)
    : log_(log), path_(std::move(dataFolder) / kFileName) {}

bool AnalyticsLog::isWritable() const { return openForAppend(path_).is_open(); }

bool AnalyticsLog::append(std::string_view eventName, const nlohmann::ordered_json& parameters) {
  nlohmann::ordered_json line;
  line["time"] = utcTimestamp();
  line["name"] = eventName;
  line["parameters"] = parameters;
  // A torn last line from an earlier run is closed first, so it does not swallow this event: readers skip the torn
  // line alone. Once this run has written a line, the file ends in a newline of its own.
  const bool closeTornLine = !endingChecked_ && endsInsideALine(path_);
  std::ofstream file = openForAppend(path_);
  if (closeTornLine) file << '\n';
  endingChecked_ = true;
  // Invalid UTF-8 in a name or value is replaced rather than losing the whole line.
  file << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  file.flush();
  if (file) return true;
  log_.error("analytics: cannot write event \"" + std::string(eventName) + "\" to " + path_.string());
  return false;
}

}  // namespace curbside::sdk
