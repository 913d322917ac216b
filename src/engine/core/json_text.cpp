#include "engine/core/json_text.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/core/load_context.h"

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
  json parsed = json::parse(text, nullptr, false);
  if (!parsed.is_discarded()) return parsed;
  PathTracker tracker;
  json::sax_parse(text, &tracker, nlohmann::detail::input_format_t::json, false);
  throw LoadError(source + ": " + tracker.path() + ": malformed JSON: " + tracker.error());
}

std::optional<std::string> readTextFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

std::string dumpJson(const json& data, int indent) {
  return data.dump(indent, ' ', false, json::error_handler_t::replace);
}

}  // namespace curbside
