#include "engine/core/json_file_cache.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/asset_path.h"
#include "engine/core/json_text.h"
#include "engine/core/load_context.h"

namespace curbside {

namespace {

// Enough to keep ahead of the loader, which builds a file's objects in about the time a worker parses it.
constexpr unsigned kMaxWorkers = 4;

unsigned workerCount() { return std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers); }

std::unique_ptr<const nlohmann::json> readAndParse(const std::filesystem::path& folder, const std::string& relative) {
  LoadContext context(relative);
  // Only plain relative paths inside the folder: data never reaches elsewhere on the disk.
  if (!staysInsideFolder(relative)) context.fail("not a relative path inside the assets folder");
  const std::optional<std::string> text = readTextFile((folder / relative).string());
  if (!text) context.fail("cannot open the file");
  return std::make_unique<const nlohmann::json>(parseJson(*text, relative));
}

// The files that `data` names, wherever they appear in it: one pass over each object's members. An include below an
// object that data makes inactive waits for that object's first activation or lookup (SceneLoader), mostly for
// ever: it is not read ahead.
void collectNamedFiles(const nlohmann::json& data, bool belowInactive, std::vector<std::string>& files) {
  const bool object = data.is_object();
  if (object && !belowInactive) {
    const auto active = data.find("active");
    belowInactive = active != data.end() && active->is_boolean() && !active->get<bool>();
  }
  for (auto member = data.begin(); member != data.end(); ++member) {
    if (member->is_structured()) {
      collectNamedFiles(*member, belowInactive, files);
    } else if (object && member->is_string()) {
      const std::string& key = member.key();
      if (key == "include" && !belowInactive) files.push_back(includedFile(member->get_ref<const std::string&>()));
      if (key == "template") files.push_back(templateFile(member->get_ref<const std::string&>()));
    }
  }
}

}  // namespace

JsonFileCache::JsonFileCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

JsonFileCache::~JsonFileCache() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

const nlohmann::json& JsonFileCache::get(const std::string& relativePath) {
  std::unique_lock lock(mutex_);
  Entry& entry = entries_[relativePath];
  if (entry.state == State::Queued) {
    // Not started by a worker yet (or never queued): parsing it here is sooner than waiting for a turn.
    std::erase(queue_, relativePath);
    parse(relativePath, entry, lock);
  }
  parsed_.wait(lock, [&entry] { return entry.state == State::Done; });
  if (entry.error) std::rethrow_exception(entry.error);
  return *entry.data;
}

void JsonFileCache::readAhead(std::string relativePath) {
  std::lock_guard lock(mutex_);
  queue(std::move(relativePath));
}

void JsonFileCache::parse(const std::string& relativePath, Entry& entry, std::unique_lock<std::mutex>& lock) {
  entry.state = State::Parsing;
  lock.unlock();
  std::unique_ptr<const nlohmann::json> data;
  std::exception_ptr error;
  try {
    data = readAndParse(folder_, relativePath);
  } catch (...) {  // whatever it is, the file is done with and the one who asks for it gets it
    error = std::current_exception();
  }
  lock.lock();
  entry.data = std::move(data);
  entry.error = error;
  entry.state = State::Done;
  if (entry.data) queueNamedFiles(*entry.data);
  parsed_.notify_all();
}

void JsonFileCache::queueNamedFiles(const nlohmann::json& data) {
  std::vector<std::string> files;
  collectNamedFiles(data, false, files);
  for (std::string& file : files) queue(std::move(file));
}

void JsonFileCache::queue(std::string relativePath) {
  if (!entries_.try_emplace(relativePath).second) return;  // parsed, being parsed or queued already
  queue_.push_back(std::move(relativePath));
  if (workers_.empty()) {
    for (unsigned i = 0; i < workerCount(); ++i) workers_.emplace_back([this] { work(); });
  }
  queued_.notify_one();
}

void JsonFileCache::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    const std::string relativePath = std::move(queue_.front());
    queue_.pop_front();
    parse(relativePath, entries_.find(relativePath)->second, lock);
  }
}

}  // namespace curbside
