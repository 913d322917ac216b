// The game lives in libcurbside.so beside the executable (src/CMakeLists.txt), shared with the window module.
#include "app/program.h"

int main(int argc, char** argv) { return curbside::app::runProgram(argc, argv); }
