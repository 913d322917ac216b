#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/net/http_settings.h"
#include "engine/net/image_bytes.h"
#include "support/closed_port.h"

namespace curbside::game {

// The width of the picture served for record `index`: each record's tile tells which picture it shows.
inline int tileWidth(int index) { return index + 2; }
inline std::string statusText(int index) { return "show-" + std::to_string(index); }
inline std::string linkText(int index) { return "https://apps.example/app-" + std::to_string(index); }
inline constexpr const char* kErrorPage = "<html><body>404 Not Found</body></html>";

using test::ClosedPort;

// The promotion server of the tests, on a free loopback port for as long as the object lives:
//   /status/N, /link/N  record N's show status and link as text
//   /padded-link/N      record N's link between blanks and a line end, as a hand-edited file has it
//   /image/N            a PNG tileWidth(N) x 2
//   /missing            a 404 error page
//   /plain              200 with a text body that is no picture
//   /huge.png           a PNG header claiming 5000 x 5000 pixels
//   /oversize.png       a body one byte over the engine's default image limit
// Every request is counted by its path. Answers of the paths given to hold() wait until release().
class PromotionServer {
 public:
  PromotionServer() {
    route(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(statusText(std::stoi(req.matches[1])), "text/plain");
    });
    route(R"(/link/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(linkText(std::stoi(req.matches[1])), "text/plain");
    });
    route(R"(/padded-link/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(" \t" + linkText(std::stoi(req.matches[1])) + "\r\n", "text/plain");
    });
    route(R"(/image/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      const int width = tileWidth(std::stoi(req.matches[1]));
      res.set_content(test::pngBytes(width, 2, 4, test::patternPixels(width, 2)), "image/png");
    });
    route("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content(kErrorPage, "text/html");
    });
    route("/plain",
          [](const httplib::Request&, httplib::Response& res) { res.set_content("not a picture", "text/plain"); });
    route("/huge.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(test::pngHeaderOnly(5000, 5000), "image/png");
    });
    route("/oversize.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(HttpSettings{}.imageLimitBytes + 1, 'x'), "image/png");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!server_.is_running() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  ~PromotionServer() {
    release();
    server_.stop();
    thread_.join();
  }
  PromotionServer(const PromotionServer&) = delete;
  PromotionServer& operator=(const PromotionServer&) = delete;

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int hits(const std::string& path) {
    std::lock_guard lock(mutex_);
    return hits_[path];
  }
  void hold(const std::string& path) {
    std::lock_guard lock(mutex_);
    held_[path] = true;
  }
  void release() {
    std::lock_guard lock(mutex_);
    held_.clear();
    released_.notify_all();
  }

 private:
  void route(const std::string& pattern, httplib::Server::Handler handler) {
    server_.Get(pattern, [this, handler](const httplib::Request& req, httplib::Response& res) {
      {
        std::unique_lock lock(mutex_);
        ++hits_[req.path];
        released_.wait(lock, [&] { return !held_[req.path]; });
      }
      handler(req, res);
    });
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  std::map<std::string, int> hits_;
  std::map<std::string, bool> held_;
};

}  // namespace curbside::game
