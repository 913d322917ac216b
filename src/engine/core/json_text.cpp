#include "engine/core/json_text.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/load_context.h"
#include "engine/core/plain_json_reader.h"

namespace curbside {

namespace {

using json = nlohmann::json;

// A second reading of text that failed to parse, which only follows where it is ("/objects/0/position/0") so the
// refusal can say where the text went wrong.
class PathTracker : public nlohmann::json_sax<json> {
 public:
  std::string path() const {
    std::string text;
    for (const Level& level : levels_) text += "/" + (level.array ? std::to_string(level.index) : level.key);
    return text.empty() ? "/" : text;
  }
  const std::string& error() const { return error_; }

  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t) override { return value(); }
  bool number_unsigned(number_unsigned_t) override { return value(); }
  bool number_float(number_float_t, const string_t&) override { return value(); }
  bool string(string_t&) override { return value(); }
  bool binary(binary_t&) override { return value(); }
  bool start_object(std::size_t) override { return open(false); }
  bool key(string_t& name) override {
    levels_.back().key = name;
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(true); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& problem) override {
    error_ = problem.what();
    return false;
  }

 private:
  struct Level {
    bool array;
    std::size_t index = 0;
    std::string key;
  };
  bool value() {
    if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
    return true;
  }
  bool open(bool array) {
    levels_.push_back({array, 0, {}});
    return true;
  }
  bool close() {
    levels_.pop_back();
    return value();
  }

  std::vector<Level> levels_;
  std::string error_;
};

}  // namespace

json parseJson(std::string_view text, const std::string& source) {
  json parsed;
  if (readPlainJson(text, parsed)) return parsed;
  // What the quick reader refuses, the library reads: it accepts the rest of JSON and explains what is wrong.
  parsed = json::parse(text, nullptr, false);
  if (!parsed.is_discarded()) return parsed;
  PathTracker tracker;
  json::sax_parse(text, &tracker, nlohmann::detail::input_format_t::json, false);
  throw LoadError(source + ": " + tracker.path() + ": malformed JSON: " + tracker.error());
}

std::optional<std::string> readTextFile(const std::string& file) {
  // Read straight into a string of the file's size, unbuffered: a stream's buffer and a string stream's growing
  // copies were a good part of the time of reading a scene file, and of the fresh pages it touched.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!in) return std::nullopt;
  std::setvbuf(in.get(), nullptr, _IONBF, 0);
  std::error_code noSize;  // anything but a regular file (a pipe, a folder) has none and reads as it comes
  const std::uintmax_t size = std::filesystem::file_size(file, noSize);
  std::string text(noSize ? 0 : static_cast<std::size_t>(size), '\0');
  text.resize(std::fread(text.data(), 1, text.size(), in.get()));
  // Read on to the end, should the file have grown meanwhile.
  char chunk[4096];
  while (const std::size_t more = std::fread(chunk, 1, sizeof chunk, in.get())) text.append(chunk, more);
  return text;
}

std::string dumpJson(const json& data, int indent) {
  return data.dump(indent, ' ', false, json::error_handler_t::replace);
}

}  // namespace curbside
