#pragma once

#include <cstddef>
#include <string>

#include "engine/net/curl_library.h"
#include "engine/net/http_request.h"
#include "engine/net/http_settings.h"

namespace curbside {

// One GET on the download thread: a curl handle set up with the request's limits, the body gathered
// under its size limit, and the result once curl reports the end. curl keeps pointers into this
// object, so it lives at a fixed address (held by pointer) until curl has let go of its handle.
class HttpTransfer {
 public:
  HttpTransfer(const CurlLibrary& curl, const std::string& url, HttpRequest::Kind kind, const HttpSettings& settings);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  CURL* handle() const { return handle_; }
  // CURLE_OK when every option took; otherwise the transfer must not run and finish() reports this.
  CURLcode setupResult() const { return setup_; }
  // The outcome for the main thread; an image request's body is decoded here.
  HttpResult finish(CURLcode code);

 private:
  template <class Value>
  void set(CURLoption option, Value value) {
    if (setup_ == CURLE_OK) setup_ = curl_->easySetopt(handle_, option, value);
  }
  static std::size_t receive(char* data, std::size_t size, std::size_t count, void* transfer);
  std::string describe(CURLcode code) const;

  const CurlLibrary* curl_;
  CURL* handle_;
  HttpRequest::Kind kind_;
  std::size_t limit_;
  long long maxImagePixels_;
  CURLcode setup_ = CURLE_OK;
  bool overLimit_ = false;
  std::string body_;
  char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace curbside
