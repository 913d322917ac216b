// The saved preferences file as the next start finds it, whatever a crash, a disk or a player left there.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/preferences_store.h"
#include "fuzz_input.h"

namespace {

std::filesystem::path scratchFolder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("curbside-fuzz-preferences-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace curbside;
  const std::filesystem::path folder = scratchFolder();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "preferences.json";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  Log log;
  log.setEcho(false);
  PreferencesStore store(file, log);
  store.setInt("unlockedLevels", store.getInt("unlockedLevels") + 1);
  if (!store.save()) return 0;
  // What was saved reads back whole.
  PreferencesStore again(file, log);
  if (again.getInt("unlockedLevels") != store.getInt("unlockedLevels")) __builtin_trap();
  return 0;
}
