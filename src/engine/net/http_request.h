#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "engine/net/image_decoder.h"

namespace curbside {

// What a finished transfer produced, handed from the download thread to the main thread.
struct HttpResult {
  bool transportCompleted = false;
  long status = 0;
  std::string body;
  std::string error;
  std::optional<DecodedImage> image;
};

// One GET, made by HttpClient::get. Its state changes only on the main thread, at the start of a
// frame, never inside the call that made it; a routine waits for it with `co_await download(request)`.
class HttpRequest {
 public:
  enum class Kind { Text, Image };

  HttpRequest(std::string url, Kind kind) : url_(std::move(url)), kind_(kind) {}

  const std::string& url() const { return url_; }
  Kind kind() const { return kind_; }
  bool done() const { return done_; }
  // The transfer reached the server and got a whole response, whatever its status (an error page
  // counts). False for a refused address, a network failure, a timeout or an oversize body.
  bool succeeded() const { return result_.transportCompleted; }
  // The HTTP status code; 0 when no response arrived.
  long status() const { return result_.status; }
  // A text request's response body; empty for an image request and after a failed transfer.
  const std::string& body() const { return result_.body; }
  // Why the transfer failed, or why a delivered body is not a usable image; empty otherwise.
  const std::string& error() const { return result_.error; }
  // An image request's picture; nullptr until done, and when the body was not a usable image.
  const DecodedImage* image() const { return result_.image ? &*result_.image : nullptr; }

 private:
  friend class HttpClient;
  void complete(HttpResult result) {
    result_ = std::move(result);
    done_ = true;
  }

  std::string url_;
  Kind kind_;
  bool done_ = false;
  HttpResult result_;
};

// Suspends a routine until `request` is done.
inline RoutineAwaiter download(std::shared_ptr<HttpRequest> request) {
  return waitUntil([request = std::move(request)] { return request->done(); });
}

}  // namespace curbside
