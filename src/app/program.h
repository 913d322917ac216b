#pragma once

namespace curbside::app {

// The whole program behind main(): parses the command line, then plays headless, checks the levels or opens the
// window. Returns the process exit code.
int runProgram(int argc, char** argv);

}  // namespace curbside::app
