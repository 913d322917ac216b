#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "sdk/analytics/session_analytics.h"

namespace curbside {
class TypeRegistry;
}

namespace curbside::sdk {

// The scene object of the second analytics package. The consent panel creates one from a template every time its
// scene starts; the first one loaded in the process takes the live place of SessionAnalytics, moves to the objects
// that survive scene loads and writes the one "session_start" line of the run. Every later copy gives way: its object
// is destroyed at the end of the frame, and it records nothing.
class SessionAnalyticsComponent : public Behaviour {
 public:
  bool isLive() const { return session_ && session_->isLive(); }

  void onLoad() override;

  static void registerType(TypeRegistry& types);

 private:
  std::unique_ptr<SessionAnalytics> session_;
};

}  // namespace curbside::sdk
