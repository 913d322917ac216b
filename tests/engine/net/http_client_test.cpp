/*
 * Drives the HTTP client against a real server on a loopback port and checks what a request holds
 * once it is done: status, body, image and error. Results reach a request only while frames run,
 * so finish() steps the engine until done() turns true or two seconds pass. The server runs on
 * threads of its own and counts the requests for each route, which lets a test tell whether a
 * transfer was sent at all. Most tests load libcurl before their first request; one fixture leaves
 * it unloaded to cover requests made in the meantime.
 */
#include "engine/net/http_client.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/behaviour.h"
#include "engine/core/type_builder.h"
#include "engine/net/curl_library.h"
#include "image_bytes.h"
#include "support/closed_port.h"
#include "support/engine_fixture.h"

namespace curbside::test {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Polls `condition` for up to two seconds of wall time.
template <class Condition>
bool eventually(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + 2s;
  // The condition is tried before the clock is read, so it runs at least once. It may run many
  // times: one that calls step() moves the engine on a frame with each try.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

using test::ClosedPort;

// The server every test talks to, on a free loopback port, with one route per kind of answer.
class LoopbackServer {
 public:
  LoopbackServer() {
    route("/text", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    route("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/html");
    });
    // 65536 bytes is the longest text body the tests expect to be accepted. The next two routes
    // send 65537, once with its length declared up front and once in chunks without one.
    route("/exact", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(64 * 1024, 'x'), "text/plain");
    });
    route("/big-sized", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(64 * 1024 + 1, 'x'), "text/plain");
    });
    route("/big-chunked", [](const httplib::Request&, httplib::Response& res) { streamChunks(res, 64 * 1024 + 1); });
    route("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
    route("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    // Nothing listens on the port this points to, so the redirect leads nowhere even for a client
    // that follows it.
    route("/to-ftp", [this](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("ftp://127.0.0.1:" + std::to_string(closed_.port()) + "/");
    });
    route("/tile.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(pngBytes(3, 2, 4, patternPixels(3, 2)), "image/png");
    });
    // 25,000,000 pixels declared and none sent, so the size in the header alone has to be enough
    // for a refusal.
    route("/huge.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(pngHeaderOnly(5000, 5000), "image/png");
    });
    route("/trickle", [this](const httplib::Request&, httplib::Response& res) { trickle(res); });
    // Binding before the thread starts means url() has its port as soon as the constructor ends.
    // Listening blocks, hence the thread. The wait for is_running() keeps a very short test from
    // calling stop() before there is a running server to stop, which could leave join() waiting.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    eventually([this] { return server_.is_running(); });
  }
  ~LoopbackServer() {
    // Set first, so that a trickle still being sent ends at its next byte and is not taken for one
    // its client abandoned. The thread can be joined only after stop() has ended the listening.
    stopping_ = true;
    server_.stop();
    thread_.join();
  }

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int closedPort() const { return closed_.port(); }
  // Asking for a path that was never requested adds it with a count of zero, so this cannot be
  // const. The lock is needed because handlers count on the server's threads.
  int hits(const std::string& path) {
    std::lock_guard lock(mutex_);
    return hits_[path];
  }
  int totalHits() {
    std::lock_guard lock(mutex_);
    int total = 0;
    for (const auto& [path, count] : hits_) total += count;
    return total;
  }
  // The trickle's client went away before the server stopped.
  bool trickleAbandoned() const { return trickleAbandoned_; }

 private:
  void route(const std::string& path, httplib::Server::Handler handler) {
    // The request is counted before its handler runs, so a hit shows up while the answer is still
    // being sent, which the trickle tests rely on. Each step of a redirect is a request of its own
    // and counts again.
    server_.Get(path, [this, path, handler](const httplib::Request& req, httplib::Response& res) {
      {
        std::lock_guard lock(mutex_);
        ++hits_[path];
      }
      handler(req, res);
    });
  }
  static void streamChunks(httplib::Response& res, std::size_t total) {
    res.set_chunked_content_provider("text/plain", [total](std::size_t offset, httplib::DataSink& sink) {
      // The offset is the number of bytes already sent, so the last chunk is whatever remains:
      // 65537 bytes go out as sixteen chunks of 4096 and one of a single byte. Without done() the
      // chunked body would never be closed.
      const std::string chunk(std::min<std::size_t>(4096, total - offset), 'x');
      sink.write(chunk.data(), chunk.size());
      if (offset + chunk.size() == total) sink.done();
      return true;
    });
  }
  // A response that never ends: one byte every 10 ms until the client leaves or the server stops.
  void trickle(httplib::Response& res) {
    res.set_chunked_content_provider(
        "text/plain",
        [this](std::size_t, httplib::DataSink& sink) {
          std::this_thread::sleep_for(10ms);
          return !stopping_ && sink.write(".", 1);
        },
        [this](bool) {
          // Runs however the response ended. With the server not stopping, a trickle can end only
          // because a write to the client failed.
          if (!stopping_) trickleAbandoned_ = true;
        });
  }

  ClosedPort closed_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  // Written by the test's thread and read by the server's; the flag below goes the other way. Both
  // are atomic for that reason.
  std::atomic<bool> stopping_ = false;
  std::atomic<bool> trickleAbandoned_ = false;
  std::mutex mutex_;
  std::map<std::string, int> hits_;
};

class HttpClientTest : public EngineFixture {
 protected:
  // libcurl loaded first, as a run finds it a little while after its first download: the tests below see each
  // request sent from get() itself. A request made while it loads is the test after them.
  void SetUp() override {
    std::string ignored;
    curlLibrary(ignored);
  }
  // The engine goes before the server, so no transfer is still reading when the server stops.
  void TearDown() override { restartEngine(); }

  // Looked up on each call, not stored, because restartEngine() replaces the engine that the
  // client belongs to.
  HttpClient& client() { return HttpClient::of(engine()); }
  std::shared_ptr<HttpRequest> get(const std::string& path, HttpRequest::Kind kind = HttpRequest::Kind::Text) {
    return client().get(server.url(path), kind);
  }
  // Runs frames until the request is done.
  void finish(const std::shared_ptr<HttpRequest>& request) {
    // A timeout is recorded with the request's address but does not end the test, so the checks
    // that follow still run.
    EXPECT_TRUE(eventually([&] {
      step();
      return request->done();
    })) << request->url();
  }

  // Built with the fixture, before SetUp(), and destroyed after TearDown(), so each test has its
  // own server and hit counts start at zero.
  LoopbackServer server;
};

TEST_F(HttpClientTest, EachEngineHasOneClient) { EXPECT_EQ(&HttpClient::of(engine()), &client()); }

TEST_F(HttpClientTest, TextBodyArrivesWithItsStatus) {
  auto request = get("/text");
  finish(request);
  EXPECT_TRUE(request->succeeded());
  EXPECT_EQ(request->status(), 200);
  EXPECT_EQ(request->body(), "hello");
  EXPECT_THAT(request->error(), IsEmpty());
  EXPECT_EQ(request->image(), nullptr);
}

TEST_F(HttpClientTest, ErrorPageIsACompletedResponse) {
  auto request = get("/missing");
  finish(request);
  EXPECT_TRUE(request->succeeded());
  EXPECT_EQ(request->status(), 404);
  EXPECT_EQ(request->body(), "no such page");
}

TEST_F(HttpClientTest, ResultAppearsOnlyAtTheStartOfAFrame) {
  auto request = get("/text");
  EXPECT_FALSE(request->done());
  // The hit shows that the request went out without a single frame being run. Everything after it
  // up to finish() passes without a step(), so a finished transfer must stay invisible.
  ASSERT_TRUE(eventually([&] { return server.hits("/text") == 1; }));
  std::this_thread::sleep_for(50ms);  // time for the download thread to finish the transfer
  EXPECT_FALSE(request->done());
  finish(request);
  EXPECT_EQ(request->body(), "hello");
}

TEST_F(HttpClientTest, ClosedPortIsATransportError) {
  auto request = client().get("http://127.0.0.1:" + std::to_string(server.closedPort()) + "/text");
  finish(request);
  EXPECT_FALSE(request->succeeded());
  // Status 0 means that no HTTP answer came at all, unlike the 404 above, which counts as a
  // success.
  EXPECT_EQ(request->status(), 0);
  EXPECT_THAT(request->body(), IsEmpty());
  EXPECT_THAT(request->error(), Not(IsEmpty()));
}

TEST_F(HttpClientTest, AddressesOtherThanHttpAreRefusedWithoutATransfer) {
  const std::string local = "127.0.0.1:" + std::to_string(server.closedPort());
  const std::vector<std::string> urls = {"file:///etc/hosts",   "ftp://" + local + "/", "gopher://" + local + "/",
                                         "javascript:alert(1)", local + "/text",        ""};
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    // Cleared for each address, so the refusal found below belongs to this one and not to the one
    // before.
    engine().log().clearHistory();
    auto request = client().get(url);
    EXPECT_FALSE(request->done());
    // Even a refusal that needs no network is reported at the next frame, not from get() itself.
    step();
    EXPECT_TRUE(request->done());
    EXPECT_FALSE(request->succeeded());
    EXPECT_THAT(request->error(), Not(IsEmpty()));
    EXPECT_TRUE(engine().log().contains("download refused"));
  }
  EXPECT_EQ(server.totalHits(), 0);
}

// --offline: nothing leaves the machine, not even a name lookup, and one line says why downloads fail.
TEST_F(HttpClientTest, OfflineStartsNoTransferAndSaysSoOnce) {
  engine().app().setInternetReachable(false);
  auto first = get("/text");
  auto second = client().get("https://promotion.invalid/1/tile.png", HttpRequest::Kind::Image);
  step();
  for (const auto& request : {first, second}) {
    EXPECT_TRUE(request->done());
    EXPECT_FALSE(request->succeeded());
    EXPECT_EQ(request->error(), "the game is offline");
  }
  int lines = 0;
  for (const Log::Line& line : engine().log().history())
    lines += line.text == "Downloads are off: the game has no internet";
  EXPECT_EQ(lines, 1);
  // Leaves time for a transfer started by mistake to reach the server before the hits are read.
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(server.totalHits(), 0);
  engine().app().setInternetReachable(true);
  auto online = get("/text");
  finish(online);
  EXPECT_EQ(online->body(), "hello");
}

TEST_F(HttpClientTest, RedirectsAreFollowedWithinTheirLimit) {
  auto redirected = get("/redirect");
  finish(redirected);
  EXPECT_EQ(redirected->status(), 200);
  EXPECT_EQ(redirected->body(), "hello");

  client().settings().maxRedirects = 2;
  auto looping = get("/loop");
  finish(looping);
  EXPECT_FALSE(looping->succeeded());
  // The first request and the two redirects allowed make three hits; the third redirect is not
  // followed.
  EXPECT_EQ(server.hits("/loop"), 3);
}

TEST_F(HttpClientTest, RedirectToAnotherSchemeIsRefused) {
  auto request = get("/to-ftp");
  finish(request);
  EXPECT_FALSE(request->succeeded());
  EXPECT_THAT(request->error(), HasSubstr("ftp"));
}

TEST_F(HttpClientTest, BodyAboveTheLimitStopsTheTransfer) {
  for (const char* path : {"/big-sized", "/big-chunked"}) {
    SCOPED_TRACE(path);
    auto request = get(path);
    finish(request);
    EXPECT_FALSE(request->succeeded());
    // The part received before the limit was passed is not handed over.
    EXPECT_THAT(request->body(), IsEmpty());
    EXPECT_THAT(request->error(), HasSubstr("longer than 65536 bytes"));
  }
  // The limit itself is allowed: 65536 bytes pass where 65537 failed.
  auto exact = get("/exact");
  finish(exact);
  EXPECT_TRUE(exact->succeeded());
  EXPECT_EQ(exact->body().size(), 64u * 1024u);
}

TEST_F(HttpClientTest, TransferThatTakesTooLongTimesOut) {
  // The trickle sends a byte about every 10 ms, so the connection is never idle for long and it is
  // the limit on the whole transfer that has to end it.
  client().settings().totalTimeout = 200ms;
  auto request = get("/trickle");
  finish(request);
  EXPECT_FALSE(request->succeeded());
  EXPECT_THAT(request->body(), IsEmpty());
  EXPECT_THAT(request->error(), HasSubstr("timed out"));
}

TEST_F(HttpClientTest, SlowTransferHoldsUpNoOther) {
  // Started first, so a client that ran one transfer at a time would never get to the quick one.
  auto slow = get("/trickle");
  auto quick = get("/text");
  finish(quick);
  EXPECT_EQ(quick->body(), "hello");
  EXPECT_FALSE(slow->done());
}

TEST_F(HttpClientTest, ImageIsDecodedFromItsBody) {
  auto request = get("/tile.png", HttpRequest::Kind::Image);
  finish(request);
  EXPECT_TRUE(request->succeeded());
  ASSERT_NE(request->image(), nullptr);
  EXPECT_EQ(request->image()->width, 3);
  EXPECT_EQ(request->image()->height, 2);
  EXPECT_EQ(request->image()->pixels, patternPixels(3, 2));
  // An image request gives its result through image() and leaves the body empty.
  EXPECT_THAT(request->body(), IsEmpty());
}

TEST_F(HttpClientTest, BodyThatIsNoUsableImageCompletesWithoutOne) {
  struct Case {
    const char* path;
    const char* reason;
  };
  // The text limit does not apply to pictures: the long body arrives, and is no picture.
  for (const Case& c : {Case{"/big-sized", "not a PNG or JPEG"}, Case{"/missing", "not a PNG or JPEG"},
                        Case{"/huge.png", "5000x5000 pixels is above the limit"}}) {
    SCOPED_TRACE(c.path);
    auto request = get(c.path, HttpRequest::Kind::Image);
    finish(request);
    // Success speaks of the transfer, not of the picture: the bytes arrived, so the request
    // succeeds with a null image and the decoder's reason in error().
    EXPECT_TRUE(request->succeeded());
    EXPECT_EQ(request->image(), nullptr);
    EXPECT_THAT(request->error(), HasSubstr(c.reason));
  }
}

TEST_F(HttpClientTest, ImageAboveTheByteLimitStopsTheTransfer) {
  // A PNG's signature and header chunk alone take 33 bytes, so the picture is sure to pass this
  // limit. Unlike a body that cannot be decoded, one that is too long makes the request itself
  // fail.
  client().settings().imageLimitBytes = 16;
  auto request = get("/tile.png", HttpRequest::Kind::Image);
  finish(request);
  EXPECT_FALSE(request->succeeded());
  EXPECT_THAT(request->error(), HasSubstr("longer than 16 bytes"));
}

// A behaviour that runs routines the tests hand it.
class Runner : public Behaviour {
 public:
  static void registerType(TypeRegistry& types) { types.add<Runner>("Runner"); }
};

// The request is taken by value, so the suspended routine shares its ownership. The vector is only
// pointed to and has to outlive the routine.
Routine keepBodyWhenDone(std::shared_ptr<HttpRequest> request, std::vector<std::string>* bodies) {
  co_await download(request);
  bodies->push_back(request->body());
}

class HttpDownloadRoutineTest : public HttpClientTest {
 protected:
  void registerTypes(TypeRegistry& types) override { Runner::registerType(types); }
};

TEST_F(HttpDownloadRoutineTest, RoutineResumesOnceTheRequestIsDone) {
  auto& runner = scene().createObject("host").addComponent<Runner>();
  step();
  std::vector<std::string> bodies;
  auto request = get("/text");
  runner.startRoutine(keepBodyWhenDone(request, &bodies));
  EXPECT_TRUE(eventually([&] {
    step();
    // Checked after every frame: the routine must resume in the very frame that completes the
    // request, neither earlier nor one frame later.
    EXPECT_EQ(bodies.empty(), !request->done());
    return !bodies.empty();
  }));
  EXPECT_THAT(bodies, ElementsAre("hello"));
}

// The first download of a run starts loading libcurl; its frames go on meanwhile, and the requests made before the
// library is there are sent once it is: a refused one is done at the frame after, the others arrive. (Each test runs
// in a process of its own under CTest, so this one finds libcurl not loaded yet.)
class HttpClientBeforeLibcurlTest : public EngineFixture {
 protected:
  void TearDown() override { restartEngine(); }
  LoopbackServer server;
};

TEST_F(HttpClientBeforeLibcurlTest, RequestsMadeWhileLibcurlLoadsGoOnOnceItHasLoaded) {
  HttpClient& client = HttpClient::of(engine());
  auto text = client.get(server.url("/text"));
  auto refused = client.get("ftp://127.0.0.1/");
  EXPECT_FALSE(text->done());
  EXPECT_FALSE(refused->done());
  ASSERT_TRUE(eventually([&] {
    // Read before the step, so a true result means that a whole frame has run with the library
    // open. Read afterwards, it could turn true just after a frame that still found the library
    // missing, and the refused request would not be done yet.
    const bool opened = curlLibraryOpened();
    step();
    return opened;
  }));
  EXPECT_TRUE(refused->done());
  EXPECT_FALSE(refused->succeeded());
  EXPECT_TRUE(engine().log().contains("download refused"));
  EXPECT_TRUE(eventually([&] {
    step();
    return text->done();
  }));
  EXPECT_EQ(text->body(), "hello");
  // The request that had to wait was sent once, not once for each frame it waited.
  EXPECT_EQ(server.totalHits(), 1);
}

TEST_F(HttpClientTest, DestroyingTheEngineDropsTransfersInFlight) {
  auto request = get("/trickle");
  // Waits until the server has the request, so the engine is destroyed with a transfer truly under
  // way.
  ASSERT_TRUE(eventually([&] { return server.hits("/trickle") == 1; }));
  restartEngine();
  // The test's own pointer keeps the request alive after the engine has gone; it is simply never
  // completed.
  EXPECT_FALSE(request->done());
  // The server is still running here, so the flag can only mean that the client closed the
  // connection.
  EXPECT_TRUE(eventually([&] { return server.trickleAbandoned(); }));
}

}  // namespace
}  // namespace curbside::test
