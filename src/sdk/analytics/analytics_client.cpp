/*
 * Maps a dependency status to fixed text; a value outside the enumerators falls past the switch to
 * "Unknown".
 */
#include "sdk/analytics/analytics_client.h"

namespace curbside::sdk {

std::string_view dependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::StorageUnwritable:
      return "StorageUnwritable";
  }
  return "Unknown";
}

}  // namespace curbside::sdk
