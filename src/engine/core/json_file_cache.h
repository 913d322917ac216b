#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace curbside {

// Where the file that {"include": PATH} or {"template": NAME} names lies below the assets folder.
inline std::string includedFile(std::string_view path) { return "scenes/" + std::string(path); }
inline std::string templateFile(std::string_view name) { return "templates/" + std::string(name) + ".json"; }

// The parsed JSON files below one folder, each read and parsed once. A scene or template file names the files it
// will need ({"include": PATH} is scenes/PATH, {"template": NAME} is templates/NAME.json): as soon as a file is
// parsed, those are queued for a few worker threads, so that while the loader builds the objects of one file the
// next ones are parsed already. The text of a level is most of the time of its load, and one scene holds dozens of
// them. What a worker finds wrong with a file is kept and thrown only if the file is asked for.
class JsonFileCache {
 public:
  explicit JsonFileCache(std::filesystem::path folder);
  ~JsonFileCache();
  JsonFileCache(const JsonFileCache&) = delete;
  JsonFileCache& operator=(const JsonFileCache&) = delete;

  // The parsed file at `relativePath`, parsed here unless a worker has it already. Throws LoadError naming the file
  // when the path leaves the folder, the file cannot be opened or its text is not JSON.
  const nlohmann::json& get(const std::string& relativePath);
  // Queues a file (and, once it is parsed, what it names) for the workers, for a get() that is to come.
  void readAhead(std::string relativePath);

 private:
  enum class State { Queued, Parsing, Done };
  struct Entry {
    State state = State::Queued;
    std::unique_ptr<const nlohmann::json> data;
    std::exception_ptr error;
  };

  // Reads and parses one file, then queues what it names; `lock` is held on entry and on return.
  void parse(const std::string& relativePath, Entry& entry, std::unique_lock<std::mutex>& lock);
  void queueNamedFiles(const nlohmann::json& data);
  void queue(std::string relativePath);
  void work();

  std::filesystem::path folder_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::condition_variable parsed_;
  std::map<std::string, Entry, std::less<>> entries_;  // guarded by mutex_, as are the three below
  std::deque<std::string> queue_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;  // started with the first queued file
};

}  // namespace curbside
