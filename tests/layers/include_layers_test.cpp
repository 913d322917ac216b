/*
 * Checks the include rules of src/ in two ways. One test reads the README's table and walks the
 * real source tree; the parameterised test makes the same calls, LayerTable::fromReadme and then
 * layerViolations, on the small table kReadme and a temporary tree of one file. Those small cases
 * pin the exact text of a violation, so they also show how to read a failure on the real tree.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "layers/layer_table.h"
#include "support/temp_folder.h"

namespace curbside::test {
namespace {

// A file that cannot be opened gives an empty string rather than an error. The table read from it
// is then empty as well, which the first assertion of the test below reports.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Ends each line with a newline, the last one too. Comparing the result with one expected line
// plus a newline therefore also proves that there was exactly one violation.
std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(IncludeLayersTest, TheSourcesKeepTheLayersOfTheReadme) {
  const LayerTable table = LayerTable::fromReadme(readFile(CURBSIDE_SOURCE_DIR "/README.md"));
  // Stops here on an empty table: each source would otherwise be listed as lying in no row, which
  // would hide the real cause.
  ASSERT_FALSE(table.empty()) << "README.md has no table under '## Layers'";
  const std::vector<std::string> violations = layerViolations(table, CURBSIDE_SOURCE_DIR "/src");
  EXPECT_TRUE(violations.empty()) << joined(violations);
}

// A small table in the README's form, and one file written into a small source tree.
constexpr const char* kReadme = R"(# A game

## Layers

| folder | may include | outside headers |
|---|---|---|
| `app` | `game`, `engine` | `any` |
| `game/world` | `game/gameplay` | `glm` |
| `game/gameplay` | `game/state`, `engine` | `glm` |
| `game/state` | `engine` | — |
| `engine/ui` | `engine/core` | `imgui.h` |
| `engine/core` | — | `any` |

## Something else

| `game/state` | `app` | `any` |
)";

struct Case {
  const char* name;
  const char* file;      // below src/
  const char* include;   // the whole #include line
  const char* reported;  // the violation line, or "" for none
};

class IncludeLayersCaseTest : public testing::TestWithParam<Case> {};

TEST_P(IncludeLayersCaseTest, ReportsOnlyTheEdgesTheTableDoesNotAllow) {
  const Case& c = GetParam();
  TempFolder tree;
  tree.write(std::filesystem::path("src") / c.file, std::string("#pragma once\n\n") + c.include + "\n");
  const std::vector<std::string> violations = layerViolations(LayerTable::fromReadme(kReadme), tree.path() / "src");
  if (*c.reported == '\0') {
    EXPECT_TRUE(violations.empty()) << joined(violations);
  } else {
    EXPECT_EQ(joined(violations), std::string(c.reported) + "\n");
  }
}

// DownTwoRows passes because game/world reaches game/gameplay, whose row names engine, and that
// name stands for engine/ui and engine/core. IndentedInclude also guards the end of the section:
// the row under "Something else" would let game/state include app if it were read.
INSTANTIATE_TEST_SUITE_P(
    Edges, IncludeLayersCaseTest,
    testing::Values(
        Case{"Down", "game/world/zone.h", R"(#include "game/gameplay/manager.h")", ""},
        Case{"DownTwoRows", "game/world/zone.h", R"(#include "engine/core/engine.h")", ""},
        Case{"WithinItsFolder", "game/world/traffic/car.cpp", R"(#include "game/world/objectives/zone.h")", ""},
        Case{"Up", "engine/core/engine.h", R"(#include "game/state/constants.h")",
             "src/engine/core/engine.h:3: engine/core may not include game/state/constants.h"},
        Case{"UpWithinTheGame", "game/gameplay/manager.cpp", R"(#include "game/world/zone.h")",
             "src/game/gameplay/manager.cpp:3: game/gameplay may not include game/world/zone.h"},
        Case{"Sideways", "engine/ui/button.h", R"(#include "game/state/constants.h")",
             "src/engine/ui/button.h:3: engine/ui may not include game/state/constants.h"},
        Case{"OutsideOfItsRow", "game/world/zone.cpp", "#include <nlohmann/json.hpp>",
             "src/game/world/zone.cpp:3: game/world may not include <nlohmann/json.hpp>"},
        Case{"OutsideInItsRow", "game/world/zone.cpp", "#include <glm/glm.hpp>", ""},
        Case{"OutsideByName", "engine/ui/button.cpp", "#include <imgui.h>", ""},
        Case{"StandardLibrary", "game/state/constants.h", "#include <vector>", ""},
        Case{"AnyOutside", "app/main.cpp", "#include <SDL.h>", ""},
        Case{"IndentedInclude", "game/state/constants.h", R"(  #  include "app/main.h")",
             "src/game/state/constants.h:3: game/state may not include app/main.h"},
        Case{"IntoNoRow", "game/state/constants.h", R"(#include "tools/helper.h")",
             "src/game/state/constants.h:3: game/state may not include tools/helper.h"},
        Case{"FileInNoRow", "sdk/ads/ad.h", "#include <vector>", "src/sdk/ads/ad.h: folder not in the layer table"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The row itself is well formed; it is skipped because no "## Layers" heading comes before it.
TEST(IncludeLayersTest, ATableWithoutTheLayersSectionIsEmpty) {
  EXPECT_TRUE(LayerTable::fromReadme("# A game\n\n| `app` | `engine` | `any` |\n").empty());
}

}  // namespace
}  // namespace curbside::test
