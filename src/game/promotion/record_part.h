#pragma once

#include <memory>

#include "engine/net/http_request.h"

namespace curbside {
class Engine;
}

namespace curbside::game {

struct Links;

// The parts of a promotion record that are downloaded, each from an address of its own.
enum class RecordPart {
  Status,  // statusUrl as text, into shouldShow
  Image,   // ImageUrl as a picture, into CpTexture
  Link,    // TextUrl as text, into Link
};

// Starts the GET of `part` of `record`.
std::shared_ptr<HttpRequest> requestPart(Engine& engine, const Links& record, RecordPart part);

// Whether a download of `part` of `record` failed earlier in this run; such a part is not requested again.
bool partFailed(const Links& record, RecordPart part);

// Puts what the finished `request` for `part` brought into `record`; true when the record took something. Any
// completed response counts, whatever its status, so an error page's text is stored as the content. A transport
// failure (no network, a timeout, a body over the size limit) brings nothing, and neither does an image body that
// is no usable picture; the part is then marked failed for the rest of the run. A text that is stored is logged as it
// arrived.
bool storePart(Engine& engine, Links& record, RecordPart part, const HttpRequest& request);

}  // namespace curbside::game
