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

}  // namespace

AnalyticsLog::AnalyticsLog(Log& log, std::filesystem::path dataFolder)
    : log_(log), path_(std::move(dataFolder) / kFileName) {}

bool AnalyticsLog::isWritable() const { return openForAppend(path_).is_open(); }

bool AnalyticsLog::append(std::string_view eventName, const nlohmann::ordered_json& parameters) {
  nlohmann::ordered_json line;
  line["time"] = utcTimestamp();
  line["name"] = eventName;
  line["parameters"] = parameters;
  std::ofstream file = openForAppend(path_);
  // Invalid UTF-8 in a name or value is replaced rather than losing the whole line.
  file << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  file.flush();
  if (file) return true;
  log_.error("analytics: cannot write event \"" + std::string(eventName) + "\" to " + path_.string());
  return false;
}

}  // namespace curbside::sdk
