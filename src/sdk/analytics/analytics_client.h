#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace curbside::sdk {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t> value;
};

// Outcome of the client's dependency check. Anything but Available means the client cannot deliver events.
enum class DependencyStatus {
  Available,
  StorageUnwritable,  // the place where events are kept cannot be written
};

// The stable name of a status ("Available", "StorageUnwritable"), for console lines.
std::string_view dependencyStatusName(DependencyStatus status);

// The handle of the client's default app, kept by whoever started the client.
struct AnalyticsApp {
  std::string name;
};

// The analytics service client as the game uses it. Every operation is called on the main thread; the
// dependency check reports back from advance(), at the earliest on the next frame.
class AnalyticsClient {
 public:
  // The service's own names for its level events and their parameters.
  static constexpr std::string_view kEventLevelStart = "level_begin";
  static constexpr std::string_view kEventLevelEnd = "level_end";
  static constexpr std::string_view kParameterLevel = "level";
  static constexpr std::string_view kParameterSuccess = "success";

  using DependencyCallback = std::function<void(DependencyStatus)>;

  virtual ~AnalyticsClient() = default;

  // The engine's frame pump, called once at the start of every frame on the main thread with the real time
  // passed since the last call.
  virtual void advance(double realSeconds) = 0;

  // Parameters keep their order.
  virtual void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void logEvent(std::string_view name, std::string_view parameterName, double value) = 0;

  // Checks, and where it can fixes, what the client needs to deliver events; `done` receives the status.
  virtual void checkAndFixDependencies(DependencyCallback done) = 0;
  virtual const AnalyticsApp& defaultApp() const = 0;
  virtual void enableCollection() = 0;
};

}  // namespace curbside::sdk
