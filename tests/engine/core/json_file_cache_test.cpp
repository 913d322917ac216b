#include "engine/core/json_file_cache.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/load_context.h"
#include "support/temp_folder.h"

namespace curbside::test {
namespace {

using ::testing::HasSubstr;

class JsonFileCacheTest : public ::testing::Test {
 protected:
  TempFolder folder_;
};

TEST_F(JsonFileCacheTest, EachFileIsReadOnce) {
  folder_.write("assets/config/a.json", R"({"n": 1})");
  JsonFileCache files(folder_.path() / "assets");
  EXPECT_EQ(files.get("config/a.json")["n"], 1);
  folder_.write("assets/config/a.json", R"({"n": 2})");
  EXPECT_EQ(files.get("config/a.json")["n"], 1);
}

// A scene names a file that is broken: the scene itself is fine, and only asking for the broken file reports it.
struct NamedFile {
  const char* name;
  const char* scene;   // the text of scenes/main.json
  const char* asked;   // the path then asked for
  const char* reason;  // a part of the error
};

constexpr NamedFile kBroken[] = {
    {"MalformedInclude", R"({"objects": [{"include": "bad.json"}]})", "scenes/bad.json",
     "scenes/bad.json: /objects/0: malformed JSON"},
    {"MissingTemplate", R"({"objects": [{"children": [{"template": "Gone"}]}]})", "templates/Gone.json",
     "templates/Gone.json: /: cannot open the file"},
    {"IncludeOutsideTheFolder", R"({"objects": [{"include": "../../outside.json"}]})", "scenes/../../outside.json",
     "not a relative path inside the assets folder"},
};

class BrokenNamedFile : public JsonFileCacheTest, public ::testing::WithParamInterface<NamedFile> {};

TEST_P(BrokenNamedFile, IsReportedOnlyWhenAskedFor) {
  folder_.write("assets/scenes/main.json", GetParam().scene);
  folder_.write("assets/scenes/bad.json", R"({"objects": [)");
  folder_.write("outside.json", R"({"objects": []})");
  JsonFileCache files(folder_.path() / "assets");
  EXPECT_TRUE(files.get("scenes/main.json").is_object());
  try {
    files.get(GetParam().asked);
    FAIL() << "no LoadError for " << GetParam().asked;
  } catch (const LoadError& error) {
    EXPECT_THAT(error.what(), HasSubstr(GetParam().reason));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenNamedFile, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JsonFileCacheTest, FilesNamedInNamedFilesArriveWhole) {
  // scenes/main.json includes ten levels, each placing a template of its own: all of them parse ahead, and each
  // arrives complete whichever thread parsed it.
  nlohmann::json main = {{"objects", nlohmann::json::array()}};
  for (int i = 0; i < 10; ++i) {
    const std::string level = "level" + std::to_string(i);
    main["objects"].push_back({{"include", level + ".json"}});
    folder_.write("assets/scenes/" + level + ".json",
                  nlohmann::json({{"objects", {{{"template", "T" + std::to_string(i)}}}}}).dump());
    folder_.write("assets/templates/T" + std::to_string(i) + ".json",
                  nlohmann::json({{"object", {{"name", "Thing" + std::to_string(i)}}}}).dump());
  }
  folder_.write("assets/scenes/main.json", main.dump());
  JsonFileCache files(folder_.path() / "assets");
  EXPECT_EQ(files.get("scenes/main.json")["objects"].size(), 10u);
  for (int i = 9; i >= 0; --i) {
    const std::string n = std::to_string(i);
    EXPECT_EQ(files.get("scenes/level" + n + ".json")["objects"][0]["template"], "T" + n);
    EXPECT_EQ(files.get("templates/T" + n + ".json")["object"]["name"], "Thing" + n);
  }
}

}  // namespace
}  // namespace curbside::test
