/*
 * Writes the session line for the instance that holds the process-wide live pointer; tryClaim()
 * has to succeed before start() does anything.
 */
#include "sdk/analytics/session_analytics.h"

#include <utility>

namespace curbside::sdk {

SessionAnalytics::SessionAnalytics(Log& log, std::filesystem::path dataFolder) : file_(log, std::move(dataFolder)) {}

SessionAnalytics::~SessionAnalytics() {
  // An instance that lost the claim must not clear the pointer, or it would free the winner's
  // place.
  if (isLive()) live_ = nullptr;
}

bool SessionAnalytics::tryClaim() {
  if (!live_) live_ = this;
  return isLive();
}

void SessionAnalytics::start() {
  if (!isLive() || started_) return;
  started_ = true;
  file_.append(kSessionEvent, nlohmann::ordered_json::array());
}

}  // namespace curbside::sdk
