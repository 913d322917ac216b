/*
 * Turns an exception that escaped a call into a component into one log line, and switches the
 * behaviour off when asked.
 */
#include "engine/core/contained_call.h"

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"

namespace curbside {

namespace {

std::string describe(const std::exception_ptr& error) {
  try {
    // An exception_ptr can't be inspected directly, so it is rethrown and caught by type.
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    return known.what();
  } catch (...) {
    return "an exception that is not a std::exception";
  }
}

}  // namespace

void reportFailure(Component& component, std::string_view call, const std::exception_ptr& error, AfterFailure after) {
  // Null for a plain component, whose failure is logged with nothing to disable; a behaviour
  // already off is likewise left alone.
  auto* behaviour = component.asBehaviour();
  const bool disable = after == AfterFailure::Disable && behaviour && behaviour->enabled();
  std::string line = "'" + component.object().path() + "' " + component.type().name + "." + std::string(call) +
                     " failed: " + describe(error);
  if (disable) line += "; the behaviour is disabled";
  component.engine().log().error(line);
  if (disable) behaviour->setEnabled(false);
}

}  // namespace curbside
