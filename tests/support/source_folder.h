#pragma once

#include <filesystem>

namespace curbside::test {

// The folder of the test source file that `file` (its __FILE__) names. A compiler cache that shares objects between
// checkouts hands the compiler paths relative to the build folder, so __FILE__ may be relative to it; the test
// programs lie one folder below the build folder.
inline std::filesystem::path sourceFolder(const char* file) {
  std::filesystem::path path(file);
  if (path.is_relative()) path = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / path;
  return path.parent_path();
}

}  // namespace curbside::test
