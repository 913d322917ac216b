#pragma once

#include <string>

#include "engine/core/field_use.h"

namespace curbside::game {

// One promotion record: a tile image that opens a link, both downloaded at run time. Data gives the addresses,
//   {"name": "Rally", "TextUrl": "https://...", "statusUrl": "https://...", "ImageUrl": "https://..."}
// every key optional and no other key allowed; the last three fields are filled by downloads only. A record is
// written back with every field, the downloaded ones included, so that a printed record shows what has arrived.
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

  static constexpr const char* kDataName = "promotion record";
  template <class Self, class Visit>
  static void visitFields(Self& self, Visit&& visit) {
    visit("name", self.name);
    visit("TextUrl", self.TextUrl);
    visit("statusUrl", self.statusUrl);
    visit("ImageUrl", self.ImageUrl);
    visit("Link", self.Link, FieldUse::Output);
    visit("shouldShow", self.shouldShow, FieldUse::Output);
    visit("CpTexture", self.CpTexture, FieldUse::Output);
  }
};

}  // namespace curbside::game
