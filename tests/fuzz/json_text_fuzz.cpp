// Any text: what the quick reader accepts, the JSON library accepts too and reads as the very same document, so the
// game never sees a value the library would not have given it; what the quick reader refuses, parseJson still reads
// or refuses with the library's message.
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/core/load_context.h"
#include "engine/core/plain_json_reader.h"
#include "fuzz_input.h"
#include "support/same_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace curbside;
  const std::string text = fuzz::asText(data, size);
  nlohmann::json quick;
  if (readPlainJson(text, quick)) {
    const nlohmann::json library = nlohmann::json::parse(text, nullptr, false);
    if (library.is_discarded() || !test::sameJson(quick, library)) std::abort();
  }
  try {
    parseJson(text, "fuzz.json");
  } catch (const LoadError&) {
  }
  return 0;
}
