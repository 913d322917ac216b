/*
 * Reads the value anew on each test and hands it back through `found`, whatever the outcome.
 */
#include "app/scenario/comparison.h"

namespace curbside::app {

std::string Comparison::describe() const { return value.description + " " + nameOf(op) + " " + expectedWritten; }

bool Comparison::holdsNow(ScenarioValue& found) const {
  found = value.read();
  return holds(found, op, expected);
}

}  // namespace curbside::app
