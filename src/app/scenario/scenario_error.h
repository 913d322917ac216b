#pragma once

#include <stdexcept>

namespace curbside::app {

// A script that cannot run: an unreadable file, an unknown command or value, a bad argument. The parser's
// messages start with "file:line: "; a command or value parser throws it without a location and the parser adds it.
class ScenarioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace curbside::app
