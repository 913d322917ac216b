// The promotion records file and what a record prints as: text from outside in both directions.
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/json_text.h"
#include "engine/core/load_context.h"
#include "engine/core/record_codec.h"
#include "fuzz_input.h"
#include "game/promotion/links.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace curbside;
  try {
    const nlohmann::json document = parseJson(fuzz::asText(data, size), "config/promotion.json");
    LoadContext context("config/promotion.json");
    if (!document.is_object() || !document.contains("_links")) return 0;
    auto step = context.at("_links");
    std::vector<game::Links> records;
    FieldCodec<std::vector<game::Links>>::read(records, document["_links"], context);
    for (const game::Links& record : records) dumpJson(FieldCodec<game::Links>::write(record));
  } catch (const LoadError&) {
    // Refused, with a message: what bad data should get.
  }
  return 0;
}
