#pragma once

#include <csignal>

#include "engine/core/log.h"

namespace curbside::app {

// Turns SIGTERM, SIGINT and SIGHUP into a request to quit, so that a run ended by the system, a terminal or a test
// harness leaves through the same orderly quit as the menu's (behaviours' onQuit, then the save) instead of dying
// with unsaved data. The runtimes poll received() once a frame; a frame in progress always finishes. The previous
// handlers come back when this goes.
class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // The signal that asked to quit, or 0.
  int received() const;

 private:
  struct sigaction previous_[3];
};

// One console line when a signal ended the run: "Quitting on SIGTERM".
void reportQuitSignal(Log& log, const QuitSignals& signals);

}  // namespace curbside::app
