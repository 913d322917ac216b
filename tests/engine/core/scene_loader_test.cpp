/*
 * Loads small JSON scenes and checks either the objects, field values and references that come out
 * or the error that refuses them. A component with one field of each kind is the target for
 * values, ids and template overrides. Bad scenes are a table of name, JSON and expected message,
 * all run through one parameterized test. That test first makes a good scene current and empties
 * the journal, so it can tell that a refused scene neither replaces the current one nor runs any
 * callback.
 */
#include "engine/core/scene_loader.h"

#include <gmock/gmock.h>

#include "engine/core/math.h"
#include "engine/core/type_builder.h"
#include "support/engine_fixture.h"
#include "support/recorder.h"

namespace curbside::test {
namespace {

using ::testing::HasSubstr;

// Has one of each kind of field the loader reads.
class Sample : public Behaviour {
 public:
  bool flag = false;
  // The range check goes by the member's type: 4294967296 is 2 to the power of 32, above the
  // 2147483647 that a 32-bit int holds, so the loader must refuse it instead of wrapping it to 0.
  int count = 0;
  // A value such as 1e300 fits the double that JSON numbers are parsed into but not a float, whose
  // largest value is about 3.4e38. It must be refused, not turned into infinity.
  float speed = 0;
  std::string text;
  glm::vec3 offset{0};
  std::vector<int> numbers;
  Ref<SceneObject> other;
  // A reference to a component may give the id of the object that carries it; the load fails if
  // that object has no component of this type.
  Ref<Recorder> recorder;
  std::vector<Ref<SceneObject>> group;

  // The key strings are what scenes write and what error paths end with, so renaming one here
  // means changing the JSON and the expected messages below.
  static void registerType(TypeRegistry& types) {
    types.add<Sample>("Sample")
        .field("flag", &Sample::flag)
        .field("count", &Sample::count)
        .field("speed", &Sample::speed)
        .field("text", &Sample::text)
        .field("offset", &Sample::offset)
        .field("numbers", &Sample::numbers)
        .field("other", &Sample::other)
        .field("recorder", &Sample::recorder)
        .field("group", &Sample::group);
  }
};

class SceneLoaderTest : public EngineFixture {
 protected:
  void registerTypes(TypeRegistry& types) override {
    Recorder::registerType(types);
    Sample::registerType(types);
  }
  JournalScope journal;
};

TEST_F(SceneLoaderTest, ReadsObjectsFieldsAndReferences) {
  loadScene("Good", R"({"objects": [
    {"id": "holder", "name": "Holder", "tag": "Player", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
     "components": [{"type": "Sample", "flag": true, "count": 3, "speed": 1.5, "text": "hi", "offset": [0, 1, 0],
                     "numbers": [4, 5], "other": {"ref": "target"}, "recorder": {"ref": "target"},
                     "group": [{"ref": "holder"}, {"ref": "rec"}]}],
     "children": [{"name": "Child", "active": false}]},
    {"id": "target", "name": "Target", "components": [{"type": "Recorder", "id": "rec", "label": "t"}]}
  ]})");
  SceneObject* holder = scene().find("Holder");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->tag(), "Player");
  EXPECT_TRUE(approxEqual(holder->transform().position(), {1, 2, 3}));
  // A yaw of 90 degrees turns forward from +z to +x. The scale of 2 must not show in it, as
  // forward is a unit vector.
  EXPECT_TRUE(approxEqual(holder->transform().forward(), {1, 0, 0}));
  EXPECT_FALSE(scene().find("Holder/Child")->activeSelf());

  const Sample& sample = *holder->getComponent<Sample>();
  EXPECT_TRUE(sample.flag);
  EXPECT_EQ(sample.count, 3);
  EXPECT_FLOAT_EQ(sample.speed, 1.5f);
  EXPECT_EQ(sample.text, "hi");
  EXPECT_EQ(sample.numbers, (std::vector<int>{4, 5}));
  SceneObject* target = scene().find("Target");
  EXPECT_EQ(sample.other.get(), target);
  // The data names the object's id "target", not the component's id "rec"; the loader has to find
  // the Recorder on that object.
  EXPECT_EQ(sample.recorder.get(), target->getComponent<Recorder>());
  ASSERT_EQ(sample.group.size(), 2u);
  EXPECT_EQ(sample.group[0].get(), holder);
  EXPECT_EQ(sample.group[1].get(), target) << "a component id names its object";
}

TEST_F(SceneLoaderTest, IncludesSpliceObjectsAndShareIds) {
  // Written through the folder because it lies in a subfolder of the scenes; the include path
  // "layouts/bay.json" is resolved from assets/scenes.
  folder().write("assets/scenes/layouts/bay.json", R"({"objects": [{"id": "bay", "name": "Bay"}]})");
  loadScene("Level", R"({"objects": [
    {"name": "Level", "children": [{"include": "layouts/bay.json"}]},
    {"name": "Pointer", "components": [{"type": "Sample", "other": {"ref": "bay"}}]}
  ]})");
  // The id is declared in the included file and used by an object of the including one, so both
  // must share one set of ids. The path shows that the included object takes the place of the
  // include entry among Level's children.
  EXPECT_EQ(scene().find("Pointer")->getComponent<Sample>()->other.get(), scene().find("Level/Bay"));
}

TEST_F(SceneLoaderTest, TemplatesArePlacedWithOverridesAndOwnIds) {
  // Both instances below carry the inner id "self". Were template ids put into the scene's own
  // set, the second instance would be refused as a duplicate, and "self" could not mean a
  // different object in each.
  writeTemplate("Cone", R"({"object": {"id": "self", "name": "Cone", "tag": "obstacle",
    "components": [{"type": "Sample", "count": 1, "other": {"ref": "self"}}]}})");
  loadScene("Cones", R"({"objects": [
    {"template": "Cone", "id": "first", "name": "Cone A", "position": [1, 0, 0]},
    {"template": "Cone", "name": "Cone B", "set": {"Sample": {"count": 2}}},
    {"name": "Watcher", "components": [{"type": "Sample", "other": {"ref": "first"}}]}
  ]})");
  SceneObject* a = scene().find("Cone A");
  SceneObject* b = scene().find("Cone B");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->tag(), "obstacle");
  EXPECT_EQ(a->getComponent<Sample>()->other.get(), a) << "template ids are local to each instance";
  EXPECT_EQ(b->getComponent<Sample>()->other.get(), b);
  EXPECT_EQ(a->getComponent<Sample>()->count, 1);
  // The "set" block changes the one instance that carries it: the first keeps the template's count
  // of 1 while this one has 2.
  EXPECT_EQ(b->getComponent<Sample>()->count, 2);
  // The id given where the template is placed belongs to the scene, so other objects can refer to
  // the instance by it.
  EXPECT_EQ(scene().find("Watcher")->getComponent<Sample>()->other.get(), a);
}

struct BadCase {
  // Becomes the end of the test's name, so it must be unique in the table and made of letters,
  // digits or underscores, as GoogleTest demands.
  const char* name;
  const char* scene;
  const char* message;  // the file and JSON path, then the reason
};

class BadSceneData : public SceneLoaderTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadSceneData, IsRefusedWholeWithFileAndPath) {
  const BadCase& c = GetParam();
  // These helper files are written for each case, since the cases pick them by name. The include
  // "parts/missing.json" and the template "Ghost" must stay unwritten, as their cases expect a
  // file that cannot be opened.
  folder().write("assets/scenes/parts/broken.json",
                 R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
  writeTemplate("Broken", R"({"object": {"name": "T", "components": [{"type": "Sample", "count": "x"}]}})");
  writeTemplate("Plain", R"({"object": {"name": "P"}})");
  writeScene("Bad", c.scene);
  loadScene("Before", R"({"objects": [{"name": "Old", "components": [{"type": "Recorder", "label": "old"}]}]})");
  // Drops the load and enable lines of the good scene, so that what the journal holds afterwards
  // comes from the attempt to load the bad one.
  journal.take();
  try {
    engine().scenes().loadNow("Bad");
    // FAIL returns from the test at once, so the checks after the catch block run only when the
    // load was refused.
    FAIL() << "loaded";
  } catch (const LoadError& error) {
    EXPECT_THAT(error.what(), HasSubstr(c.message));
  }
  EXPECT_NE(scene().find("Old"), nullptr) << "the current scene stays";
  // An empty journal passes too. The check is that no line comes from another label than "old".
  for (const auto& line : journal.take()) EXPECT_THAT(line, HasSubstr("old.")) << "nothing of the bad scene ran";
}

// A message gives the file, the JSON path in that file and the reason. A fault inside an include
// or template is reported against that file with its own path, as in BadInclude, while a file that
// cannot be opened is reported at the place that asked for it, followed by its own name. Matching
// is by substring, so some cases leave out the front. The cases quoting "json.exception" depend on
// the wording of the nlohmann library and may need new text when it changes.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneData,
    ::testing::Values(
        BadCase{"Malformed", R"({"objects": [)", "scenes/Bad.json: /objects/0: malformed JSON"},
        BadCase{"NumberOverflowingADouble", R"({"objects": [{"name": "A", "position": [1e400, 0, 0]}]})",
                "scenes/Bad.json: /objects/0/position/0: malformed JSON: [json.exception.out_of_range.406] number "
                "overflow parsing '1e400'"},
        BadCase{"InvalidUtf8", "{\"objects\": [{\"name\": \"\xff\"}]}",
                "scenes/Bad.json: /objects/0/name: malformed JSON: [json.exception.parse_error.101]"},
        BadCase{"IntegerOutOfRange",
                R"({"objects": [{"name": "A", "components": [{"type": "Sample", "count": 4294967296}]}]})",
                "scenes/Bad.json: /objects/0/components/0/count: the integer 4294967296 is out of range"},
        BadCase{"FloatOutOfRange",
                R"({"objects": [{"name": "A", "components": [{"type": "Sample", "speed": 1e300}]}]})",
                "scenes/Bad.json: /objects/0/components/0/speed: the number 1e+300 is out of range"},
        BadCase{"VectorElementOutOfRange", R"({"objects": [{"name": "A", "position": [0, -1e39, 0]}]})",
                "scenes/Bad.json: /objects/0/position/1: the number -1e+39 is out of range"},
        BadCase{"NotAnObjectList", R"({"objects": 3})", "scenes/Bad.json: /objects: expected an array of objects"},
        BadCase{"UnknownSceneKey", R"({"objects": [], "extra": 1})", "scenes/Bad.json: /: unknown key 'extra'"},
        BadCase{"UnknownObjectKey", R"({"objects": [{"name": "A", "colour": 1}]})",
                "scenes/Bad.json: /objects/0: unknown key 'colour'"},
        BadCase{"MissingName", R"({"objects": [{"tag": "x"}]})",
                "scenes/Bad.json: /objects/0: an object needs a \"name\""},
        BadCase{"UnknownType", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                "scenes/Bad.json: /objects/0/components/0/type: unknown component type 'Nope'"},
        BadCase{"UnknownField", R"({"objects": [{"name": "A", "components": [{"type": "Sample", "cont": 1}]}]})",
                "scenes/Bad.json: /objects/0/components/0/cont: the type 'Sample' has no field 'cont'"},
        BadCase{"WrongValueType", R"({"objects": [{"name": "A", "components": [{"type": "Sample", "count": 1.5}]}]})",
                "scenes/Bad.json: /objects/0/components/0/count: expected an integer, found a fractional number"},
        BadCase{"WrongVectorShape", R"({"objects": [{"name": "A", "position": [1, 2]}]})",
                "scenes/Bad.json: /objects/0/position: expected an array of 3 numbers"},
        BadCase{"WrongElement",
                R"({"objects": [{"name": "A", "components": [{"type": "Sample", "numbers": [1, "2"]}]}]})",
                "scenes/Bad.json: /objects/0/components/0/numbers/1: expected an integer"},
        BadCase{
            "UnknownReference",
            R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Sample", "other": {"ref": "ghost"}}]}]}]})",
            "scenes/Bad.json: /objects/0/children/0/components/0/other: no object or component with id 'ghost'"},
        BadCase{
            "ReferenceOfWrongType",
            R"({"objects": [{"id": "a", "name": "A", "components": [{"type": "Sample", "recorder": {"ref": "a"}}]}]})",
            "/objects/0/components/0/recorder: the referenced id has no component of the wanted type"},
        BadCase{"MalformedReference",
                R"({"objects": [{"name": "A", "components": [{"type": "Sample", "other": "a"}]}]})",
                "/objects/0/components/0/other: expected a reference {\"ref\": \"id\"} or null"},
        BadCase{"DuplicateId", R"({"objects": [{"id": "a", "name": "A"}, {"id": "a", "name": "B"}]})",
                "scenes/Bad.json: /objects/1/id: the id 'a' is used twice"},
        BadCase{"MissingInclude", R"({"objects": [{"include": "parts/missing.json"}]})",
                "scenes/Bad.json: /objects/0/include: scenes/parts/missing.json: /: cannot open the file"},
        BadCase{"BadInclude", R"({"objects": [{"include": "parts/broken.json"}]})",
                "scenes/parts/broken.json: /objects/0/components/0/type: unknown component type 'Nope'"},
        BadCase{"IncludeOutsideAssets", R"({"objects": [{"include": "../../etc/passwd"}]})",
                "not a relative path inside the assets folder"},
        BadCase{"MissingTemplate", R"({"objects": [{"template": "Ghost"}]})",
                "scenes/Bad.json: /objects/0: templates/Ghost.json: /: cannot open the file"},
        BadCase{"BadTemplate", R"({"objects": [{"template": "Broken"}]})",
                "templates/Broken.json: /object/components/0/count: expected an integer, found a text"},
        BadCase{"SetOnMissingComponent", R"({"objects": [{"template": "Plain", "set": {"Recorder": {"label": "x"}}}]})",
                "scenes/Bad.json: /objects/0/set/Recorder: the template's root has no component 'Recorder'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneLoaderTest, AFileThatIncludesItselfIsRefused) {
  // The include names the very file it stands in, so following it without noticing the loop would
  // never end.
  writeScene("Loop", R"({"objects": [{"include": "Loop.json"}]})");
  EXPECT_THROW(engine().scenes().loadNow("Loop"), LoadError);
}

TEST_F(SceneLoaderTest, MissingSceneFileNamesTheFile) {
  try {
    engine().scenes().loadNow("Nowhere");
    FAIL();
  } catch (const LoadError& error) {
    // The path is the bare root "/" because nothing was parsed that a longer path could point
    // into.
    EXPECT_THAT(error.what(), HasSubstr("scenes/Nowhere.json: /: cannot open the file"));
  }
}

}  // namespace
}  // namespace curbside::test
