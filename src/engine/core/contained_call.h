#pragma once

#include <exception>
#include <string_view>

namespace curbside {

class Component;

// What becomes of a behaviour after one of the engine's calls into it failed.
enum class AfterFailure {
  KeepGoing,  // an operation or a delayed call: the next call may well succeed
  Disable,    // a lifecycle moment: it would fail again every frame, so the behaviour stops taking part
};

// Writes the one console line for `error`, which escaped the engine's call `call` into `component`, naming the
// object, the component's type and the call, and disables the behaviour when asked.
void reportFailure(Component& component, std::string_view call, const std::exception_ptr& error, AfterFailure after);

// Runs `work`, one of the engine's calls into `component` (a lifecycle moment, an operation bound to a button, a
// delayed call, a routine's next stretch). Nothing it throws goes further: a bug in one behaviour, or bad data it
// meets, costs that behaviour and never the frame loop or the saved data. True when `work` finished.
template <class Work>
bool runContained(Component& component, std::string_view call, AfterFailure after, Work&& work) noexcept {
  try {
    work();
    return true;
  } catch (...) {
    reportFailure(component, call, std::current_exception(), after);
    return false;
  }
}

}  // namespace curbside
