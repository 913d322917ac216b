#include "engine/net/http_transfer.h"

namespace curbside {

HttpTransfer::HttpTransfer(const CurlLibrary& curl, const std::string& url, HttpRequest::Kind kind,
                           const HttpSettings& settings)
    : curl_(&curl),
      handle_(curl.easyInit()),
      kind_(kind),
      limit_(kind == HttpRequest::Kind::Image ? settings.imageLimitBytes : settings.textLimitBytes),
      maxImagePixels_(settings.maxImagePixels) {
  if (!handle_) {
    setup_ = CURLE_OUT_OF_MEMORY;
    return;
  }
  set(CURLOPT_ERRORBUFFER, errorText_);
  set(CURLOPT_URL, url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, settings.maxRedirects);
  set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count()));
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(settings.totalTimeout.count()));
  // Refuses at once a response that announces its length; receive() stops the others.
  set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit_));
  set(CURLOPT_WRITEFUNCTION, &HttpTransfer::receive);
  set(CURLOPT_WRITEDATA, this);
  // Signals are process-wide; timeouts must not use them on a worker thread.
  set(CURLOPT_NOSIGNAL, 1L);
  // A transfer dropped while its name lookup is still running (the game quits, the worker goes) leaves the lookup
  // to finish on its own thread instead of waiting for it: a quiet name server must never hold up quitting.
  set(CURLOPT_QUICK_EXIT, 1L);
}

HttpTransfer::~HttpTransfer() {
  if (handle_) curl_->easyCleanup(handle_);
}

std::size_t HttpTransfer::receive(char* data, std::size_t size, std::size_t count, void* transfer) {
  auto& self = *static_cast<HttpTransfer*>(transfer);
  const std::size_t bytes = size * count;
  if (bytes > self.limit_ - self.body_.size()) {
    self.overLimit_ = true;
    return 0;  // fewer bytes than offered: curl ends the transfer with a write error
  }
  self.body_.append(data, bytes);
  return bytes;
}

std::string HttpTransfer::describe(CURLcode code) const {
  if (overLimit_ || code == CURLE_FILESIZE_EXCEEDED) {
    return "response body is longer than " + std::to_string(limit_) + " bytes";
  }
  return errorText_[0] != '\0' ? errorText_ : curl_->easyStrerror(code);
}

HttpResult HttpTransfer::finish(CURLcode code) {
  HttpResult result;
  if (code != CURLE_OK) {
    result.error = describe(code);
    return result;
  }
  result.transportCompleted = true;
  curl_->easyGetinfo(handle_, CURLINFO_RESPONSE_CODE, &result.status);
  if (kind_ == HttpRequest::Kind::Text) {
    result.body = std::move(body_);
    return result;
  }
  DecodedImage image = decodeImage(body_, result.error, maxImagePixels_);
  if (!image.empty()) result.image = std::move(image);
  return result;
}

}  // namespace curbside
