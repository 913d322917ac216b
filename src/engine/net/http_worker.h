#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/net/curl_library.h"
#include "engine/net/http_request.h"
#include "engine/net/http_settings.h"
#include "engine/net/http_transfer.h"

namespace curbside {

struct HttpJob {
  std::uint64_t id = 0;
  std::string url;
  HttpRequest::Kind kind = HttpRequest::Kind::Text;
  HttpSettings settings;
};

struct HttpCompletion {
  std::uint64_t id = 0;
  HttpResult result;
};

// The download thread. Every job runs at once on one curl multi handle, so a slow server holds up
// nothing else; image bodies are decoded here too. Results wait in a list for the main thread to take.
// Destruction does not wait for transfers: they are dropped where they stand and the thread is joined.
class HttpWorker {
 public:
  explicit HttpWorker(const CurlLibrary& curl);
  ~HttpWorker();
  HttpWorker(const HttpWorker&) = delete;
  HttpWorker& operator=(const HttpWorker&) = delete;

  // Any thread.
  void add(HttpJob job);
  // The results finished since the last call, in the order they finished.
  std::vector<HttpCompletion> take();

 private:
  void run();
  bool takeQueued(std::vector<HttpJob>& jobs);
  void start(HttpJob job);
  void collectFinished();
  void deliver(std::uint64_t id, HttpResult result);

  const CurlLibrary* curl_;
  CURLM* multi_;
  std::mutex mutex_;
  bool stopping_ = false;  // guarded by mutex_, as are the two lists below
  std::vector<HttpJob> queued_;
  std::vector<HttpCompletion> completed_;
  // Download thread only: the transfers curl is running, by their handle, with their job's id.
  struct Running {
    std::uint64_t id;
    std::unique_ptr<HttpTransfer> transfer;
  };
  std::unordered_map<CURL*, Running> running_;
  std::thread thread_;  // last: it starts once everything above exists
};

}  // namespace curbside
