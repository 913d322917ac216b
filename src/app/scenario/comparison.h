#pragma once

#include <string>

#include "app/scenario/scenario_value.h"

namespace curbside::app {

// A value as the script names it ("pref currency") and how to read it.
struct ValueQuery {
  std::string description;
  ValueReader read;
};

// VALUE OP LITERAL, as `check` and `until` use it.
struct Comparison {
  ValueQuery value;
  CompareOp op = CompareOp::Equal;
  ScenarioValue expected;
  std::string expectedWritten;  // the literal as the script wrote it

  // "pref currency == 100"
  std::string describe() const;
  // Reads the value now; `found` receives what was read.
  bool holdsNow(ScenarioValue& found) const;
};

}  // namespace curbside::app
