#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/log.h"

namespace curbside::sdk {

// The analytics file in the data folder: one JSON object per line,
//   {"time":"2024-05-01T12:00:00.250Z","name":"level_start","parameters":[{"name":"mode","value":"parking_mode"}]}
// with the UTC wall-clock time to the millisecond and the parameters in the order they were given.
// Each line is opened, written, flushed and closed on its own, so a crash loses at most the line being written
// and several writers in the process may share the file.
class AnalyticsLog {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";

  AnalyticsLog(Log& log, std::filesystem::path dataFolder);

  const std::filesystem::path& path() const { return path_; }

  // True when a line could be appended now. Creates the data folder and the file when they are missing.
  bool isWritable() const;

  // `parameters` is a JSON array of {"name", "value"} objects. A failed write is reported on the console and
  // returns false; the line is then lost.
  bool append(std::string_view eventName, const nlohmann::ordered_json& parameters);

 private:
  Log& log_;
  std::filesystem::path path_;
  bool endingChecked_ = false;  // the file's last byte has been looked at in this run
};

}  // namespace curbside::sdk
