#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace curbside {

// A quick reader for the JSON text the game ships and writes: it builds exactly the document the JSON library's own
// parser builds (the same value types, numbers and strings, the last of two equal keys kept) in a fraction of its
// time, which is most of a scene's load. It refuses, rather than reads, whatever it leaves to that parser: any text
// that is not well-formed JSON, a byte-order mark, nesting deeper than a real file has, a number it
// cannot convert exactly. A refusal says nothing about why; parseJson then reads the text the slow way, which
// explains what is wrong with it.
bool readPlainJson(std::string_view text, nlohmann::json& document);

}  // namespace curbside
