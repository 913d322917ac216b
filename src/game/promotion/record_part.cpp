/*
 * Ties each record part to its address, request kind and destination, and remembers a failed
 * download as one bit in the record. Callers test partFailed, start requestPart, wait for it to
 * finish, then pass the request to storePart, which fills the record or sets the bit. No function
 * here clears a bit.
 */
#include "game/promotion/record_part.h"

#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/net/http_client.h"
#include "engine/net/texture_store.h"
#include "game/promotion/links.h"

namespace curbside::game {
namespace {

// Pointers to members let requestPart and storePart treat the parts alike. A new RecordPart needs
// an entry in kSources at its own position.
struct PartSource {
  std::string Links::*address;
  HttpRequest::Kind kind;
  std::string Links::*text;  // where a text part goes; nullptr for the image
};

// In the order of RecordPart.
const std::array<PartSource, 3> kSources{{{&Links::statusUrl, HttpRequest::Kind::Text, &Links::shouldShow},
                                          {&Links::ImageUrl, HttpRequest::Kind::Image, nullptr},
                                          {&Links::TextUrl, HttpRequest::Kind::Text, &Links::Link}}};

const PartSource& sourceOf(RecordPart part) { return kSources.at(static_cast<std::size_t>(part)); }

// Status is 1, Image 2 and Link 4, so a record whose image and link both failed holds 6.
unsigned bitOf(RecordPart part) { return 1u << static_cast<unsigned>(part); }

// The constant false lets storePart mark the failure and report it in one return.
bool markFailed(Links& record, RecordPart part) {
  record.failedParts |= bitOf(part);
  return false;
}

}  // namespace

std::shared_ptr<HttpRequest> requestPart(Engine& engine, const Links& record, RecordPart part) {
  const PartSource& source = sourceOf(part);
  return HttpClient::of(engine).get(record.*source.address, source.kind);
}

bool partFailed(const Links& record, RecordPart part) { return (record.failedParts & bitOf(part)) != 0; }

bool storePart(Engine& engine, Links& record, RecordPart part, const HttpRequest& request) {
  if (!request.succeeded()) return markFailed(record, part);
  const PartSource& source = sourceOf(part);
  if (source.text) {
    engine.log().info(request.body());
    record.*source.text = request.body();
    return true;
  }
  // The transfer itself succeeded here, but the body gave no picture, so CpTexture keeps its old
  // value.
  if (!request.image()) return markFailed(record, part);
  record.CpTexture = TextureStore::of(engine).add(*request.image());
  return true;
}

}  // namespace curbside::game
