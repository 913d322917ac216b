/*
 * Judges a path by its text alone, without asking the disk whether it exists.
 */
#include "engine/core/asset_path.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace curbside {

bool staysInsideFolder(std::string_view relative) {
  if (relative.empty()) return false;
  if (std::any_of(relative.begin(), relative.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
    return false;
  }
  const std::filesystem::path parsed{std::string(relative)};
  if (parsed.is_absolute() || parsed.has_root_name() || parsed.has_root_directory()) return false;
  // Whole steps are compared, so "a/../b" fails while "a..b/c" passes.
  return std::none_of(parsed.begin(), parsed.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

}  // namespace curbside
