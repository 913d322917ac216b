#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/http_worker.h"

namespace curbside {
namespace {

// Why `url` must not be fetched, or empty when it is a well-formed http or https address.
std::string refusalOf(const std::string& url) {
  std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
  if (!parsed) return "out of memory";
  if (const CURLUcode code = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0); code != CURLUE_OK) {
    return "\"" + url + "\" is not a valid address (" + curl_url_strerror(code) + ")";
  }
  char* scheme = nullptr;
  if (curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) return "\"" + url + "\" has no scheme";
  const std::string lowered = scheme;  // curl hands the scheme back in lower case
  curl_free(scheme);
  if (lowered != "http" && lowered != "https") return "\"" + url + "\" is not an http or https address";
  return {};
}

}  // namespace

HttpClient::HttpClient(Log& log, std::function<bool()> online) : log_(log), online_(std::move(online)) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpClient::~HttpClient() {
  worker_.reset();  // the download thread is joined before curl is shut down
  curl_global_cleanup();
}

HttpClient& HttpClient::of(Engine& engine) {
  if (auto* client = engine.system<HttpClient>()) return *client;
  AppServices& app = engine.app();
  return engine.addSystem<HttpClient>(engine.log(), [&app] { return app.internetReachable(); });
}

std::shared_ptr<HttpRequest> HttpClient::get(std::string url, HttpRequest::Kind kind) {
  auto request = std::make_shared<HttpRequest>(url, kind);
  if (!online_()) {
    if (!std::exchange(saidOffline_, true)) log_.info("Downloads are off: the game has no internet");
    refused_.push_back({request, "the game is offline"});
    return request;
  }
  if (std::string refusal = refusalOf(url); !refusal.empty()) {
    log_.warning("download refused: " + refusal);
    refused_.push_back({request, std::move(refusal)});
    return request;
  }
  if (!worker_) worker_ = std::make_unique<HttpWorker>();
  const std::uint64_t id = nextId_++;
  running_.emplace(id, request);
  worker_->add({id, std::move(url), kind, settings_});
  return request;
}

void HttpClient::beginFrame(double /*realSeconds*/) {
  for (Refusal& refusal : std::exchange(refused_, {})) {
    HttpResult result;
    result.error = std::move(refusal.error);
    refusal.request->complete(std::move(result));
  }
  if (!worker_) return;
  for (HttpCompletion& completion : worker_->take()) {
    auto it = running_.find(completion.id);
    it->second->complete(std::move(completion.result));
    running_.erase(it);
  }
}

}  // namespace curbside
