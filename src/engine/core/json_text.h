#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace curbside {

// The one way the game turns outside text into JSON: scenes, templates, configuration, routes, downloaded records
// and saved data all come through here. Whatever the JSON library objects to (malformed text, a number that
// overflows a double, text that is not UTF-8) is refused as a LoadError naming `source` (a file, for messages) and
// the JSON path where reading stopped: "config/store.json: /prices/2: number overflow parsing '-1e999'".
nlohmann::json parseJson(std::string_view text, const std::string& source);

// The whole of `file` as text, or nullopt when it cannot be opened.
std::optional<std::string> readTextFile(const std::string& file);

// JSON text of `data` for a console line or a file: strings that arrived from outside need not be valid UTF-8, and
// a byte that is not is written as U+FFFD instead of ending the write.
std::string dumpJson(const nlohmann::json& data, int indent = -1);

}  // namespace curbside
