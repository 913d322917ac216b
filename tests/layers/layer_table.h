#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace curbside::test {

// The layers of src/ as the README's table gives them: per folder, the folders it may include directly (the
// check follows them down, so a row names only the layers right below it) and the outside headers it may use.
class LayerTable {
 public:
  // Reads the table of the README's "## Layers" section. A row is `| folder | may include | outside headers |`;
  // names are in backticks, a name stands for every row at or under it, `any` allows every outside
  // header, and the C++ standard library is always allowed.
  static LayerTable fromReadme(std::string_view readme);

  bool empty() const { return rows_.empty(); }
  // The row a file of src/ belongs to: the longest folder of the table that holds it, or "" when none does.
  std::string folderOf(std::string_view sourcePath) const;
  // Whether a file of `from` may include the project header `header` (a path below src/).
  bool mayInclude(const std::string& from, std::string_view header) const;
  // Whether a file of `from` may include the outside header `header` (the text between the angle brackets).
  bool mayUseOutside(const std::string& from, std::string_view header) const;

 private:
  struct Row {
    std::vector<std::string> below;    // folders it may include directly
    std::vector<std::string> outside;  // prefixes of outside headers; "any" for all
  };
  std::set<std::string> reachable(const std::string& from) const;
  std::vector<std::string> rowsUnder(const std::string& name) const;

  std::map<std::string, Row> rows_;
};

// Every #include of the sources under `srcRoot` that the table does not allow, one line each:
// "src/game/x.cpp:3: game/world may not include game/frontend/y.h". A file in no row of the table is a line too.
std::vector<std::string> layerViolations(const LayerTable& table, const std::filesystem::path& srcRoot);

}  // namespace curbside::test
