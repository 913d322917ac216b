#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/net/http_request.h"
#include "engine/net/http_settings.h"

namespace curbside {

class Engine;
class HttpWorker;
class Log;

// HTTP GET of text and pictures for the engine. Transfers run on one download thread; their
// results reach the requests at the start of the next frame (beginFrame), so a request's state only
// ever changes on the main thread and never inside get(). Only http and https addresses are fetched,
// redirects included. Nothing is retried. Destroying the engine drops the transfers in flight, name
// lookups included, without waiting for them: their requests stay not done.
//
// While the application has no internet reachability (--offline) no transfer starts and no name is
// looked up: every request is refused like a bad address, and the first refusal says so on the console. libcurl is
// opened by the first request that may download (curl_library.h), so a run that stays offline never loads it; the
// requests made while it loads wait for it without holding up a frame, and go on at the first frame after. When it
// cannot be loaded, requests are refused the same way and the first says why.
class HttpClient : public EngineSystem {
 public:
  // `online` is asked at each request.
  HttpClient(Log& log, std::function<bool()> online);
  ~HttpClient() override;

  // The engine's client, made on first use.
  static HttpClient& of(Engine& engine);

  // Limits for the requests made from now on.
  HttpSettings& settings() { return settings_; }

  // Starts a GET of `url`. An address that is not http or https is refused with a console line and
  // no transfer: its request is done, not succeeded, at the next frame like any other.
  std::shared_ptr<HttpRequest> get(std::string url, HttpRequest::Kind kind = HttpRequest::Kind::Text);

  void beginFrame(double realSeconds) override;

 private:
  struct Refusal {
    std::shared_ptr<HttpRequest> request;
    std::string error;
  };
  // A request made while libcurl was loading, with the limits of its moment.
  struct Waiting {
    std::shared_ptr<HttpRequest> request;
    HttpSettings settings;
  };

  // The request on its way once libcurl has loaded: refused, or handed to the download thread.
  void send(const std::shared_ptr<HttpRequest>& request, const HttpSettings& settings);

  Log& log_;
  std::function<bool()> online_;
  bool saidOffline_ = false;
  bool saidNoCurl_ = false;
  HttpSettings settings_;
  std::uint64_t nextId_ = 1;
  std::unordered_map<std::uint64_t, std::shared_ptr<HttpRequest>> running_;
  std::vector<Refusal> refused_;
  std::vector<Waiting> waiting_;
  std::unique_ptr<HttpWorker> worker_;  // made by the first transfer
};

}  // namespace curbside
