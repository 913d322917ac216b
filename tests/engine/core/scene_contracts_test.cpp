#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/load_context.h"
#include "engine/core/type_builder.h"
#include "support/engine_fixture.h"

namespace curbside::test {
namespace {

using ::testing::HasSubstr;

class Bulb : public Component {
 public:
  static void registerType(TypeRegistry& types) { types.add<Bulb>("Bulb"); }
};

class Battery : public Component {
 public:
  static void registerType(TypeRegistry& types) { types.add<Battery>("Battery"); }
};

// A switch on a wall: its own object holds a battery, `lamp` names an object with a bulb, each of `spares` too, and
// the lamp's `backup` (reached through the lamp's own Fitting) must hold a bulb as well.
class Fitting : public Behaviour {
 public:
  Ref<SceneObject> backup;
  static void registerType(TypeRegistry& types) { types.add<Fitting>("Fitting").field("backup", &Fitting::backup); }
};

class Switch : public Behaviour {
 public:
  Ref<SceneObject> lamp;
  std::vector<Ref<SceneObject>> spares;
  Ref<Fitting> fitting;

  static void registerType(TypeRegistry& types) {
    types.add<Switch>("Switch")
        .needs<Battery>()
        .check([](const Switch& self, LoadContext& where) {
          if (self.fitting) requireParts<Bulb>(self.fitting->backup, where);
        })
        .field("lamp", &Switch::lamp, Needs<Bulb>{})
        .field("spares", &Switch::spares, Needs<Bulb>{})
        .field("fitting", &Switch::fitting);
  }
};

class SceneContractsTest : public EngineFixture {
 protected:
  void registerTypes(TypeRegistry& types) override {
    Bulb::registerType(types);
    Battery::registerType(types);
    Fitting::registerType(types);
    Switch::registerType(types);
  }
  // A wall with a switch whose components are `switchComponents`, a lamp with a bulb, a bare hook and a fitting.
  std::string room(const std::string& switchFields, const std::string& switchSiblings = R"(, {"type": "Battery"})") {
    return R"({"objects": [
      {"name": "Lamp", "id": "lamp", "components": [{"type": "Bulb"}]},
      {"name": "Hook", "id": "hook"},
      {"name": "Fitting", "components": [{"type": "Fitting", "id": "fitting", "backup": {"ref": "hook"}}]},
      {"name": "Wall", "children": [{"name": "Switch", "components": [{"type": "Switch")" +
           switchFields + "}" + switchSiblings + "]}]}]}";
  }
  std::string loadError(const std::string& json) {
    writeScene("Room", json);
    try {
      engine().scenes().loadNow("Room");
    } catch (const LoadError& error) {
      return error.what();
    }
    return "";
  }
};

TEST_F(SceneContractsTest, AKeptContractLoadsAndAnEmptyReferenceIsNoBreach) {
  EXPECT_EQ(loadError(room(R"(, "lamp": {"ref": "lamp"}, "spares": [{"ref": "lamp"}])")), "");
  EXPECT_EQ(loadError(room(R"(, "lamp": null)")), "");
  EXPECT_EQ(loadError(room(R"(, "spares": [])", R"(, {"type": "Battery"})")), "");
}

struct Breach {
  const char* name;
  const char* switchFields;
  const char* switchSiblings;
  const char* message;  // the whole of the place and the complaint
};

class SceneContractBreach : public SceneContractsTest, public ::testing::WithParamInterface<Breach> {};

TEST_P(SceneContractBreach, RefusesTheSceneNamingFilePathAndObject) {
  const Breach& c = GetParam();
  const std::string error = loadError(room(c.switchFields, c.switchSiblings));
  EXPECT_THAT(error, HasSubstr(c.message));
  EXPECT_EQ(scene().find("Wall/Switch"), nullptr) << "nothing of a refused scene is built";
}

INSTANTIATE_TEST_SUITE_P(
    Contracts, SceneContractBreach,
    ::testing::Values(Breach{"FieldNamesAnObjectWithoutThePart", R"(, "lamp": {"ref": "hook"})",
                             R"(, {"type": "Battery"})",
                             "scenes/Room.json: /objects/3/children/0/components/0/lamp: 'Hook' has no Bulb"},
                      Breach{"OneElementOfAListField", R"(, "spares": [{"ref": "lamp"}, {"ref": "hook"}])",
                             R"(, {"type": "Battery"})",
                             "scenes/Room.json: /objects/3/children/0/components/0/spares: 'Hook' has no Bulb"},
                      Breach{"OwnObjectWithoutThePart", "", "",
                             "scenes/Room.json: /objects/3/children/0/components/0: 'Wall/Switch' "
                             "has no Battery"},
                      Breach{"ThroughAReference", R"(, "fitting": {"ref": "fitting"})", R"(, {"type": "Battery"})",
                             "scenes/Room.json: /objects/3/children/0/components/0: 'Hook' has no Bulb"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneContractsTest, APartAddedLaterInTheSameObjectCounts) {
  // The battery comes after the switch in the object's list: the check waits for the whole load.
  EXPECT_EQ(loadError(room("", R"(, {"type": "Bulb"}, {"type": "Battery"})")), "");
}

}  // namespace
}  // namespace curbside::test
