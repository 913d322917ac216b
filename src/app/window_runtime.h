#pragma once

#include <filesystem>

#include "app/command_line.h"
#include "app/window/window_session.h"

namespace curbside::app {

// The window run's own options beside the common ones.
struct WindowRunOptions {
  WindowOptions window;
  std::filesystem::path screenshot;  // a PNG of the frame drawn once `screenshotAt` real seconds have passed
  double screenshotAt = 1.0;
};

// Plays the game in a window at real time: the same engine, scenes and scenarios as the headless runtime, with
// drawing, UI, sound and the ads on screen. The run ends when the window is closed, the game quits, the scenario
// ends or `--seconds` of game time have passed, always with an orderly quit (onQuit everywhere, preferences saved).
// Returns the process exit code: the scenario's verdict, 0 without one, 1 for a start scene that does not load, 2
// for an unreadable scenario, 3 when no window can be opened.
int runWindow(const CommandLine& options, const WindowRunOptions& run);

}  // namespace curbside::app
