/*
 * Runs downloads on one thread that loops over a curl multi handle. add() queues a job and wakes
 * the thread; run() swaps the queue out, starts the jobs, lets curl move data and puts finished
 * results in a list that take() empties. The mutex is not held while curl transfers or an image is
 * decoded, so add() and take() do not wait for that work.
 */
#include "engine/net/http_worker.h"

#include <stdexcept>
#include <utility>

namespace curbside {
namespace {

// The longest the thread sleeps in curl's poll; a wake-up or curl's own timers end it sooner.
constexpr int kPollMilliseconds = 1000;

}  // namespace

HttpWorker::HttpWorker(const CurlLibrary& curl) : curl_(&curl), multi_(curl.multiInit()) {
  if (!multi_) throw std::runtime_error("cannot start the download thread");
  thread_ = std::thread([this] { run(); });
}

HttpWorker::~HttpWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Ends a poll in progress, so the join need not sit out its timeout. The multi handle is freed
  // after the join because run() uses it to its last step.
  curl_->multiWakeup(multi_);
  thread_.join();
  curl_->multiCleanup(multi_);
}

void HttpWorker::add(HttpJob job) {
  {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(job));
  }
  curl_->multiWakeup(multi_);
}

std::vector<HttpCompletion> HttpWorker::take() {
  std::lock_guard lock(mutex_);
  return std::exchange(completed_, {});
}

void HttpWorker::run() {
  std::vector<HttpJob> jobs;
  while (takeQueued(jobs)) {
    for (HttpJob& job : jobs) start(std::move(job));
    jobs.clear();
    int active = 0;
    curl_->multiPerform(multi_, &active);
    collectFinished();
    // curl remembers a wake-up sent before the poll begins, so a job queued since takeQueued()
    // makes this return at once.
    curl_->multiPoll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
  }
  // Each handle must leave the multi handle before clearing the map destroys its transfer, which
  // cleans the handle up.
  for (auto& [handle, running] : running_) curl_->multiRemoveHandle(multi_, handle);
  running_.clear();
}

bool HttpWorker::takeQueued(std::vector<HttpJob>& jobs) {
  std::lock_guard lock(mutex_);
  if (stopping_) return false;
  // Expects `jobs` to be empty, as run() leaves it; old entries would be swapped back into the
  // queue and started twice.
  jobs.swap(queued_);
  return true;
}

void HttpWorker::start(HttpJob job) {
  auto transfer = std::make_unique<HttpTransfer>(*curl_, job.url, job.kind, job.settings);
  CURLcode setup = transfer->setupResult();
  if (setup == CURLE_OK && curl_->multiAddHandle(multi_, transfer->handle()) != CURLM_OK) setup = CURLE_FAILED_INIT;
  if (setup != CURLE_OK) {
    // A job that cannot start still yields a completion, so its request becomes done.
    deliver(job.id, transfer->finish(setup));
    return;
  }
  CURL* handle = transfer->handle();
  running_.emplace(handle, Running{job.id, std::move(transfer)});
}

void HttpWorker::collectFinished() {
  int left = 0;
  while (CURLMsg* message = curl_->multiInfoRead(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    auto it = running_.find(message->easy_handle);
    if (it == running_.end()) continue;
    const CURLcode code = message->data.result;  // the message dies with the handle's removal
    curl_->multiRemoveHandle(multi_, it->first);
    Running finished = std::move(it->second);
    running_.erase(it);
    deliver(finished.id, finished.transfer->finish(code));
  }
}

void HttpWorker::deliver(std::uint64_t id, HttpResult result) {
  std::lock_guard lock(mutex_);
  completed_.push_back({id, std::move(result)});
}

}  // namespace curbside
