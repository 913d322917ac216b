#pragma once

namespace curbside::app {

class ScenarioLanguage;
class WindowSession;

// Adds `screenshot FILE` to the scripts a window runs: it writes a PNG of the next drawn frame and goes on once
// the file is written; a file that cannot be written fails the step. Headless runs draw nothing and do not know
// the command.
void addScreenshotCommand(ScenarioLanguage& language, WindowSession& session);

}  // namespace curbside::app
