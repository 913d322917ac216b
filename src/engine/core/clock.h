#pragma once

#include <cstdint>

namespace curbside {

// The one clock of the engine. The time scale is applied once, here, when a frame begins.
// Physics runs in whole fixed steps counted as ticks of an integer accumulator, so rounding
// never adds or drops a step however long the game runs.
class Clock {
 public:
  static constexpr double kFixedStep = 0.02;   // seconds of scaled time per physics step
  static constexpr double kMaxRealStep = 0.1;  // a longer frame (a hitch, a debugger) counts as this
  static constexpr int kMaxStepsPerFrame = 8;

  // Starts a frame that took `realSeconds` of wall time. Returns the number of physics steps due.
  int beginFrame(double realSeconds);

  float timeScale() const { return timeScale_; }
  // Negative scales are treated as 0.
  void setTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }

  double deltaTime() const { return scaledDelta_; }
  double realDeltaTime() const { return realDelta_; }
  double time() const { return scaledTime_; }    // scaled seconds since start
  double realTime() const { return realTime_; }  // real seconds since start
  double fixedTime() const { return static_cast<double>(fixedTicks_) * kFixedStep; }
  double fixedDeltaTime() const { return kFixedStep; }
  std::int64_t frameCount() const { return frameCount_; }
  double now(bool real) const { return real ? realTime_ : scaledTime_; }

 private:
  static constexpr std::int64_t kTicksPerStep = 20'000'000;  // nanoseconds in one fixed step

  float timeScale_ = 1.f;
  double scaledDelta_ = 0;
  double realDelta_ = 0;
  double scaledTime_ = 0;
  double realTime_ = 0;
  std::int64_t accumulatedNs_ = 0;
  std::int64_t fixedTicks_ = 0;
  std::int64_t frameCount_ = 0;
};

}  // namespace curbside
