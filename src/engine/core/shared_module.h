#pragma once

#include <string>

namespace curbside {

// The address of `entry` in one of the game's own modules (a shared object built with it), opened on first use and
// kept to the end of the process: its libraries keep threads and handlers of their own. The file is looked for
// beside the running executable, then in `buildFolder` (tests and benchmarks run from folders of their own; empty
// for none). Returns nullptr, with the reason in `error`, when it cannot be opened or has no such entry.
void* sharedModuleEntry(const std::string& file, const char* entry, const std::string& buildFolder, std::string& error);

}  // namespace curbside
