/*
 * Flushes the C output streams by hand, because std::_Exit runs no destructors or exit handlers
 * and need not flush.
 */
#include "app/process_exit.h"

#include <cstdio>
#include <cstdlib>

namespace curbside::app {

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kFullTeardown = true;
#else
constexpr bool kFullTeardown = false;
#endif
}  // namespace

void endProcessAfterQuit(int code) {
  if (kFullTeardown) return;
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace curbside::app
