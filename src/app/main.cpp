#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/headless_runtime.h"

int main(int argc, char** argv) {
  using namespace curbside::app;
  std::string error;
  const auto options = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "curbside: %s\n%s", error.c_str(), usage().c_str());
    return 2;
  }
  if (options->help) {
    std::printf("%s", usage().c_str());
    return 0;
  }
  if (!options->headless) {
    std::printf("The window runtime is not built yet; running headless.\n");
  }
  return runHeadless(*options);
}
