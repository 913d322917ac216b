/*
 * Finds a shared object beside the executable or in the build folder, opens it and looks up one
 * entry point by name. The handle is never closed, so the returned address stays usable.
 */
#include "engine/core/shared_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace curbside {

namespace {

std::vector<std::filesystem::path> placesOf(const std::string& file, const std::string& buildFolder) {
  std::vector<std::filesystem::path> places;
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  // If the link cannot be read, the build folder is the only place left to search.
  if (!error) places.push_back(executable.parent_path() / file);
  if (!buildFolder.empty()) places.push_back(std::filesystem::path(buildFolder) / file);
  return places;
}

}  // namespace

void* sharedModuleEntry(const std::string& file, const char* entry, const std::string& buildFolder,
                        std::string& error) {
  const std::vector<std::filesystem::path> places = placesOf(file, buildFolder);
  for (const std::filesystem::path& place : places) {
    std::error_code missing;
    if (!std::filesystem::exists(place, missing)) continue;
    void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    // A file that exists but will not open ends the search; the next place is not tried.
    if (!module) {
      error = dlerror();
      return nullptr;
    }
    void* address = dlsym(module, entry);
    if (!address) error = place.string() + " has no entry point " + entry;
    return address;
  }
  error = "no " + file + (places.empty() ? std::string() : " in " + places.front().parent_path().string());
  return nullptr;
}

}  // namespace curbside
