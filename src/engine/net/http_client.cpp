/*
 * Turns an address into a request object that completes at the start of a later frame. get()
 * records a refusal, parks the request while libcurl loads, or passes it to send(), which checks
 * the address and gives the worker a numbered job. beginFrame() sends the parked requests first,
 * then completes the refusals, then completes what the worker has finished, matching each result
 * to its request by id. The containers have no lock, so get() and beginFrame() must run on the
 * same thread.
 */
#include "engine/net/http_client.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/curl_library.h"
#include "engine/net/http_worker.h"

namespace curbside {
namespace {

// Why `url` must not be fetched, or empty when it is a well-formed http or https address.
std::string refusalOf(const CurlLibrary& curl, const std::string& url) {
  std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl.url(), curl.urlCleanup);
  if (!parsed) return "out of memory";
  // With flags 0 curl guesses no scheme, so a bare host name is refused here.
  if (const CURLUcode code = curl.urlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0); code != CURLUE_OK) {
    return "\"" + url + "\" is not a valid address (" + curl.urlStrerror(code) + ")";
  }
  char* scheme = nullptr;
  if (curl.urlGet(parsed.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) return "\"" + url + "\" has no scheme";
  // The copy must come before the free: the text belongs to curl and has to go back through curl's
  // own free function.
  const std::string lowered = scheme;  // curl hands the scheme back in lower case
  curl.free(scheme);
  if (lowered != "http" && lowered != "https") return "\"" + url + "\" is not an http or https address";
  return {};
}

}  // namespace

HttpClient::HttpClient(Log& log, std::function<bool()> online) : log_(log), online_(std::move(online)) {}

HttpClient::~HttpClient() = default;

HttpClient& HttpClient::of(Engine& engine) {
  if (auto* client = engine.system<HttpClient>()) return *client;
  AppServices& app = engine.app();
  // The callback holds a reference to the application services, so they must stay alive as long as
  // the client can be asked for downloads.
  return engine.addSystem<HttpClient>(engine.log(), [&app] { return app.internetReachable(); });
}

std::shared_ptr<HttpRequest> HttpClient::get(std::string url, HttpRequest::Kind kind) {
  auto request = std::make_shared<HttpRequest>(std::move(url), kind);
  if (!online_()) {
    if (!std::exchange(saidOffline_, true)) log_.info("Downloads are off: the game has no internet");
    refused_.push_back({request, "the game is offline"});
    return request;
  }
  // Requests made while libcurl loads go out in the order they were made, before any made later.
  if (waiting_.empty() && curlLibraryOpened()) {
    send(request, settings_);
  } else {
    waiting_.push_back({request, settings_});
  }
  return request;
}

void HttpClient::send(const std::shared_ptr<HttpRequest>& request, const HttpSettings& settings) {
  std::string missing;
  const CurlLibrary* curl = curlLibrary(missing);
  if (!curl) {
    const std::string reason = "cannot load libcurl: " + missing;
    if (!std::exchange(saidNoCurl_, true)) log_.error("Downloads are off: " + reason);
    refused_.push_back({request, reason});
    return;
  }
  if (std::string refusal = refusalOf(*curl, request->url()); !refusal.empty()) {
    log_.warning("download refused: " + refusal);
    refused_.push_back({request, std::move(refusal)});
    return;
  }
  if (!worker_) worker_ = std::make_unique<HttpWorker>(*curl);
  const std::uint64_t id = nextId_++;
  // The map shares ownership, so the request survives until its result arrives even when the
  // caller has dropped it.
  running_.emplace(id, request);
  worker_->add({id, request->url(), request->kind(), settings});
}

void HttpClient::beginFrame(double /*realSeconds*/) {
  if (!waiting_.empty() && curlLibraryOpened()) {
    // Runs before the refusals are completed, so a parked request that send() refuses is done in
    // this same frame.
    for (const Waiting& waiting : std::exchange(waiting_, {})) send(waiting.request, waiting.settings);
  }
  for (Refusal& refusal : std::exchange(refused_, {})) {
    HttpResult result;
    result.error = std::move(refusal.error);
    refusal.request->complete(std::move(result));
  }
  if (!worker_) return;
  for (HttpCompletion& completion : worker_->take()) {
    // The id is present: send() stored it before queuing the job, and the worker delivers one
    // completion per job.
    auto it = running_.find(completion.id);
    it->second->complete(std::move(completion.result));
    running_.erase(it);
  }
}

}  // namespace curbside
