/*
 * The handler only stores the signal's number in a flag, which received() reads later in normal
 * code. The flag is shared by all QuitSignals objects, and a later signal overwrites an earlier
 * one.
 */
#include "app/quit_signals.h"

namespace curbside::app {

namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t quitSignal = 0;

extern "C" void rememberQuitSignal(int signal) { quitSignal = signal; }

}  // namespace

QuitSignals::QuitSignals() {
  // Cleared before the handlers go in, so that a signal arriving right after them is kept.
  quitSignal = 0;
  struct sigaction action {};
  action.sa_handler = rememberQuitSignal;
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < 3; ++i) sigaction(kQuitSignals[i], &action, &previous_[i]);
}

QuitSignals::~QuitSignals() {
  for (int i = 0; i < 3; ++i) sigaction(kQuitSignals[i], &previous_[i], nullptr);
}

int QuitSignals::received() const { return quitSignal; }

void reportQuitSignal(Log& log, const QuitSignals& signals) {
  switch (signals.received()) {
    case SIGTERM:
      return log.info("Quitting on SIGTERM");
    case SIGINT:
      return log.info("Quitting on SIGINT");
    case SIGHUP:
      return log.info("Quitting on SIGHUP");
    default:
      return;
  }
}

}  // namespace curbside::app
