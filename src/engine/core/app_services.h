#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace curbside {

enum class ScreenOrientation { Landscape, LandscapeLeft, LandscapeRight, Portrait, AutoRotation };

// What the game asks of the platform around it: opening web and store pages, quitting, the network state, and the
// screen's orientation and sleep settings. The desktop has no orientation or sleep to drive, so those are recorded
// settings that the runtime and tests read back.
class AppServices {
 public:
  // Hands an accepted address to the platform; true when it was handed over.
  using Opener = std::function<bool(const std::string& address)>;

  // Seconds of inactivity before the screen sleeps, or one of these.
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSleepSetting = -2;

  // `log` must outlive the services.
  explicit AppServices(Log& log, Opener opener = desktopOpener());

  // Runs `xdg-open` with the address as its one argument, without a shell, and returns once it has started. A
  // detached thread reaps it, so no finished child is left behind.
  static Opener desktopOpener();
  // Appends every address to `sink` (which must outlive the opener) and reports success: for headless runs and tests.
  static Opener recordingOpener(std::vector<std::string>& sink);

  // Opens a web page (http://, https://) or a store page (market://, itms-apps://). Anything else, and any address
  // with a space or control character or without a host, is refused with the console line
  // "Refused to open address: ..." and never reaches the opener. False when refused or when the opener failed.
  bool openAddress(std::string_view address);

  // The runtime ends its loop after the frame in which quit was asked.
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  bool internetReachable() const { return internetReachable_; }
  void setInternetReachable(bool reachable) { internetReachable_ = reachable; }

  ScreenOrientation screenOrientation() const { return screenOrientation_; }
  void setScreenOrientation(ScreenOrientation orientation) { screenOrientation_ = orientation; }

  int sleepTimeout() const { return sleepTimeout_; }
  void setSleepTimeout(int secondsOrSetting) { sleepTimeout_ = secondsOrSetting; }

 private:
  Log& log_;
  Opener opener_;
  bool quitRequested_ = false;
  bool internetReachable_ = true;
  ScreenOrientation screenOrientation_ = ScreenOrientation::Landscape;
  int sleepTimeout_ = kSystemSleepSetting;
};

}  // namespace curbside
