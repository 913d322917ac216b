/*
 * Boils the end of a run down to three lines of text and hashes them, so that two runs can be
 * compared by one short value. Each part is read through the engine at the moment of asking, and a
 * part that is absent becomes the word "none" instead of an error. The text is available apart
 * from the hash, which shows which part differs when two hashes do.
 */
#include "app/driver/run_hash.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/scenario/live_behaviours.h"
#include "app/scenario/scenario_arguments.h"
#include "app/scenario/scenario_language.h"
#include "engine/core/engine.h"
#include "engine/core/json_text.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_system.h"

namespace curbside::app {

namespace {

constexpr double kMillimetres = 1000.0;
constexpr double kHundredthsOfADegree = 100.0;

// Whole units of `step`, so that the text has no rounding of its own (and no negative zero).
std::string inUnits(const glm::vec3& value, double perUnit) {
  std::string text;
  for (int axis = 0; axis < 3; ++axis) {
    if (axis > 0) text += ' ';
    // Rounding to an integer removes the sign of tiny negatives and the digits below the unit:
    // 1.2344 m gives 1234, and -0.0002 m gives 0 where a printed float could give "-0".
    text += std::to_string(std::llround(static_cast<double>(value[axis]) * perUnit));
  }
  return text;
}

std::string poseLine(Engine& engine) {
  const vehicle::VehicleController* vehicle = vehicle::VehicleSystem::of(engine).activePlayerVehicle();
  if (!vehicle) return "vehicle none";
  const Transform& transform = vehicle->transform();
  return "vehicle " + vehicle->object().name() + " " + inUnits(transform.position(), kMillimetres) + " " +
         inUnits(toEuler(transform.rotation()), kHundredthsOfADegree);
}

// The score by the registry, so that this layer needs no gameplay header: the scene's manager is found like any
// behaviour a script reads.
std::string scoreLine(Engine& engine) {
  // Each lookup depends on the one before, and a null at any step falls through to "none": no such
  // type, no such field, or no live behaviour of the type.
  const TypeInfo* manager = engine.types().find("GamePlayManager");
  const FieldInfo* score = manager ? manager->field("score") : nullptr;
  const Behaviour* live = score ? firstLiveBehaviour(engine, *manager) : nullptr;
  return "score " + (live ? dumpJson(score->write(*live)) : std::string("none"));
}

// With exceptions switched off, a missing or malformed file parses to a discarded value and reads
// "none". Writing the parsed value out again keeps differences in the file's spacing out of the
// hash.
std::string savedLine(Engine& engine) {
  std::ifstream file(engine.settings().dataDir / "preferences.json");
  const auto saved = nlohmann::json::parse(file, nullptr, false);
  return "saved " + (file && !saved.is_discarded() ? dumpJson(saved) : std::string("none"));
}

// The product is meant to wrap around at 64 bits, which unsigned arithmetic guarantees. Reading
// bytes as unsigned keeps values above 127 from being sign-extended into the upper bits.
std::uint64_t fnv1a(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const unsigned char byte : text) {
    hash ^= byte;
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

// The order of the lines and their line ends are part of what is hashed; changing either changes
// the hash of an identical run.
std::string runHashText(Engine& engine) {
  return poseLine(engine) + "\n" + scoreLine(engine) + "\n" + savedLine(engine) + "\n";
}

std::string runHash(Engine& engine) {
  // 16 digits and the terminating zero; the format pads with leading zeros so that the length does
  // not vary.
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(fnv1a(runHashText(engine))));
  return digits;
}

void addHashValue(ScenarioLanguage& language) {
  // The parser only captures the engine. The hash is taken anew each time the returned reader is
  // called, so it reflects the state at that moment.
  language.addValueSource("hash", [](ScenarioArguments& arguments) -> ValueReader {
    return [&engine = arguments.engine()] { return ScenarioValue::text(runHash(engine)); };
  });
}

}  // namespace curbside::app
