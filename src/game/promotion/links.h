#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/field_codec.h"

namespace curbside::game {

// One promotion record: a tile image that opens a link, both downloaded at run time. Data gives the addresses,
//   {"name": "Rally", "TextUrl": "https://...", "statusUrl": "https://...", "ImageUrl": "https://..."}
// every key optional and no other key allowed; the last three fields are filled by downloads only.
struct Links {
  std::string name;        // a label for whoever reads the data; no step reads it
  std::string TextUrl;     // a text resource whose content is the link to open
  std::string statusUrl;   // a text resource holding the record's show status
  std::string ImageUrl;    // the tile image
  std::string Link;        // from TextUrl; empty until downloaded
  std::string shouldShow;  // from statusUrl, kept as downloaded; empty until then, and read by no step
  int CpTexture = 0;       // the tile image's TextureStore id; 0 until downloaded
  // Run time only, never in data: the parts (bits by RecordPart) whose download failed. A failed part is not asked
  // for again in this run, so each visit to a menu does not send the same doomed requests.
  unsigned failedParts = 0;
};

}  // namespace curbside::game

namespace curbside {

// Written back with every field, the downloaded ones included, so that a printed record shows what has arrived.
template <>
struct FieldCodec<game::Links> {
  static void read(game::Links& value, const nlohmann::json& data, LoadContext& context);
  static nlohmann::json write(const game::Links& value);
};

}  // namespace curbside
