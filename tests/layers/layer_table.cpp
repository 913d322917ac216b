/*
 * Turns the README's layer table into a map from folder to row and tests the includes of a source
 * tree against it. For each source, layerViolations finds the row by the longest matching folder,
 * then sends quoted includes to mayInclude and angle-bracket includes to mayUseOutside. Project
 * includes follow the rows downwards through reachable, while outside headers are judged by the
 * file's own row alone.
 */
#include "layers/layer_table.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace curbside::test {

namespace {

// The capture group leaves the backticks out. A cell without any, such as the dash for "nothing",
// gives an empty list.
std::vector<std::string> backticked(const std::string& cell) {
  static const std::regex name("`([^`]+)`");
  std::vector<std::string> names;
  for (auto it = std::sregex_iterator(cell.begin(), cell.end(), name); it != std::sregex_iterator(); ++it) {
    names.push_back((*it)[1]);
  }
  return names;
}

// Drops the leading '|' first, so cell 0 is the folder: "| a | b | c |" gives " a ", " b " and " c
// ", with no empty cell at the end. The line must not be empty, or substr(1) throws; the caller
// passes lines that start with '|'.
std::vector<std::string> cellsOf(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream row(line.substr(1));
  for (std::string cell; std::getline(row, cell, '|');) cells.push_back(cell);
  return cells;
}

// The test for '/' keeps a folder such as game/worldmap from counting as part of game/world.
bool isUnder(std::string_view path, std::string_view folder) {
  return path == folder || (path.starts_with(folder) && path.size() > folder.size() && path[folder.size()] == '/');
}

// The C++ standard library's headers have no folder and no extension (<vector>, <cstdint>).
bool isStandardHeader(std::string_view header) { return header.find_first_of("/.") == std::string_view::npos; }

}  // namespace

LayerTable LayerTable::fromReadme(std::string_view readme) {
  LayerTable table;
  std::istringstream lines{std::string(readme)};
  bool inSection = false;
  bool headerSeen = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("## ")) {
      // The whole line must match, so any other second-level heading, or this one with trailing
      // text, closes the section.
      inSection = line == "## Layers";
      continue;
    }
    if (!inSection || !line.starts_with("|")) continue;
    // The first table line counts as the header whatever it says, and the separator is known by
    // its dashes.
    if (!headerSeen || line.find("---") != std::string::npos) {
      headerSeen = true;
      continue;
    }
    const std::vector<std::string> cells = cellsOf(line);
    if (cells.size() < 3) continue;
    Row row{backticked(cells[1]), backticked(cells[2])};
    // One row may name several folders, and each gets its own copy. A folder named again later
    // takes the later row.
    for (const std::string& folder : backticked(cells[0])) table.rows_[folder] = row;
  }
  return table;
}

std::string LayerTable::folderOf(std::string_view sourcePath) const {
  std::string best;
  for (const auto& [folder, row] : rows_) {
    if (isUnder(sourcePath, folder) && folder.size() > best.size()) best = folder;
  }
  return best;
}

// The name needs no row of its own: "engine" finds engine/ui and engine/core.
std::vector<std::string> LayerTable::rowsUnder(const std::string& name) const {
  std::vector<std::string> found;
  for (const auto& [folder, row] : rows_) {
    if (isUnder(folder, name)) found.push_back(folder);
  }
  return found;
}

// Walks the rows from `from` with a stack. The start is in the set, so a folder may include
// itself, and a folder is pushed only when first seen, so rows that name each other in a circle
// still end the walk.
std::set<std::string> LayerTable::reachable(const std::string& from) const {
  std::set<std::string> seen{from};
  std::vector<std::string> open{from};
  while (!open.empty()) {
    const auto row = rows_.find(open.back());
    open.pop_back();
    if (row == rows_.end()) continue;
    for (const std::string& name : row->second.below) {
      for (const std::string& folder : rowsUnder(name)) {
        if (seen.insert(folder).second) open.push_back(folder);
      }
    }
  }
  return seen;
}

bool LayerTable::mayInclude(const std::string& from, std::string_view header) const {
  // The header is looked up as a path below src/. One that falls in no row gives "" and is
  // refused.
  const std::string to = folderOf(header);
  return !to.empty() && reachable(from).contains(to);
}

bool LayerTable::mayUseOutside(const std::string& from, std::string_view header) const {
  if (isStandardHeader(header)) return true;
  const auto row = rows_.find(from);
  if (row == rows_.end()) return false;
  return std::ranges::any_of(row->second.outside,
                             [&](const std::string& prefix) { return prefix == "any" || isUnder(header, prefix); });
}

std::vector<std::string> layerViolations(const LayerTable& table, const std::filesystem::path& srcRoot) {
  // The anchor at the start of the line skips an include behind "//", while blanks around '#' are
  // accepted. Group 1 tells a quoted include from one in angle brackets.
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<std::filesystem::path> sources;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(srcRoot)) {
    const auto extension = entry.path().extension();
    if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) sources.push_back(entry.path());
  }
  // Directory iteration has no set order; sorting keeps the report the same from run to run.
  std::ranges::sort(sources);

  std::vector<std::string> violations;
  for (const auto& source : sources) {
    // The generic form uses '/' on each platform, as the table's folders and isUnder do.
    const std::string path = source.lexically_relative(srcRoot).generic_string();
    const std::string shown = "src/" + path;
    const std::string folder = table.folderOf(path);
    if (folder.empty()) {
      violations.push_back(shown + ": folder not in the layer table");
      continue;
    }
    std::ifstream file(source);
    int number = 0;
    for (std::string line; std::getline(file, line);) {
      ++number;
      std::smatch match;
      if (!std::regex_search(line, match, include)) continue;
      const std::string header = match[2];
      const bool project = match[1] == "\"";
      if (project ? table.mayInclude(folder, header) : table.mayUseOutside(folder, header)) continue;
      const std::string what = project ? header : "<" + header + ">";
      violations.push_back(shown + ":" + std::to_string(number) + ": " + folder + " may not include " + what);
    }
  }
  return violations;
}

}  // namespace curbside::test
