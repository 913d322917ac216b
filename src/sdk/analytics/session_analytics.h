#pragma once

#include <filesystem>

#include "engine/core/log.h"
#include "sdk/analytics/analytics_log.h"

namespace curbside::sdk {

// The second analytics package: it records the start of a play session in the analytics file. The consent panel
// creates one every time its scene starts, so at most one instance is live per process; the others lose the
// claim and are dropped by their owner.
class SessionAnalytics {
 public:
  static constexpr std::string_view kSessionEvent = "session_start";

  SessionAnalytics(Log& log, std::filesystem::path dataFolder);
  ~SessionAnalytics();  // gives the live place back when it holds it
  SessionAnalytics(const SessionAnalytics&) = delete;
  SessionAnalytics& operator=(const SessionAnalytics&) = delete;

  // Takes the process's one live place; false when another instance holds it.
  bool tryClaim();
  bool isLive() const { return live_ == this; }

  // Appends the "session_start" line, at most once, and only for the live instance.
  void start();

  static bool hasLiveInstance() { return live_ != nullptr; }
  // Frees the live place without touching its holder, so that each test starts from a fresh process state.
  static void resetForTests() { live_ = nullptr; }

 private:
  static inline SessionAnalytics* live_ = nullptr;

  AnalyticsLog file_;
  bool started_ = false;
};

}  // namespace curbside::sdk
