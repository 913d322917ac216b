/*
 * Runs a coroutine one step and rethrows what its body threw.
 */
#include "engine/core/routine.h"

namespace curbside {

void Routine::resume() {
  if (done()) return;
  handle_.resume();
  if (auto error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
}

}  // namespace curbside
