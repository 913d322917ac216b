#pragma once

#include <map>
#include <string>

#include "app/scenario/scenario_error.h"

namespace curbside::app {

// The reader of the field `name` in a table of a value source's fields; an unknown name throws ScenarioError
// listing the fields of `what` ("clock", "vehicle").
template <class Reader>
const Reader& fieldNamed(const std::map<std::string, Reader, std::less<>>& fields, const std::string& name,
                         const char* what) {
  const auto found = fields.find(name);
  if (found != fields.end()) return found->second;
  std::string known;
  for (const auto& [field, reader] : fields) {
    if (!known.empty()) known += ", ";
    known += field;
  }
  throw ScenarioError("unknown " + std::string(what) + " field '" + name + "'; fields: " + known);
}

}  // namespace curbside::app
