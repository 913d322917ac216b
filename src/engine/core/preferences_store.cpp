#include "engine/core/preferences_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/core/json_text.h"
#include "engine/core/load_context.h"

namespace curbside {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Tag of each kind in the file, in the order of PreferencesStore::Value's alternatives.
constexpr const char* kKindTags[] = {"int", "float", "string"};

std::string systemError(int error) { return std::error_code(error, std::generic_category()).message(); }

bool fitsInt(const json& number) {
  if (number.is_number_unsigned()) return number.get<std::uint64_t>() <= std::numeric_limits<int>::max();
  if (!number.is_number_integer()) return false;
  const auto value = number.get<std::int64_t>();
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

bool fitsFloat(const json& number) {
  return number.is_number() && std::abs(number.get<double>()) <= std::numeric_limits<float>::max();
}

std::optional<PreferencesStore::Value> decodeTagged(const json& tagged) {
  if (!tagged.is_object() || tagged.size() != 1) return std::nullopt;
  const std::string& tag = tagged.begin().key();
  const json& value = tagged.begin().value();
  if (tag == "int" && fitsInt(value)) return value.get<int>();
  if (tag == "float" && fitsFloat(value)) return value.get<float>();
  if (tag == "string" && value.is_string()) return value.get<std::string>();
  return std::nullopt;
}

json encodeTagged(const PreferencesStore::Value& value) {
  json encoded = std::visit([](const auto& plain) { return json(plain); }, value);
  return json::object({{kKindTags[value.index()], std::move(encoded)}});
}

// The file's text; nullopt with the reason in `why` when it cannot be read or is larger than the store ever writes.
std::optional<std::string> readWholeFile(const fs::path& file, std::string& why) {
  std::error_code error;
  why = "it cannot be read";
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return std::nullopt;
  if (size > PreferencesStore::kMaxFileBytes) {
    why = "it is larger than " + std::to_string(PreferencesStore::kMaxFileBytes) + " bytes";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad() || !in.is_open()) return std::nullopt;
  return text;
}

// The first `<file>.unreadable-N` that does not exist. A name whose state cannot be read is returned too: renaming
// onto it then fails and reports why.
fs::path firstFreeAsidePath(const fs::path& file) {
  for (int n = 1;; ++n) {
    fs::path candidate = file;
    candidate += ".unreadable-" + std::to_string(n);
    std::error_code error;
    const fs::file_type type = fs::symlink_status(candidate, error).type();
    if (type == fs::file_type::not_found || type == fs::file_type::none) return candidate;
  }
}

// Writes all of `bytes` to a new file and forces it to disk. Returns the reason of a failure, or empty. What stands at
// `file` already (a save cut short, or a link someone planted there to have the game overwrite its target) is
// removed, never written through: the file is made afresh and a link in its place fails the open.
std::string writeDurably(const fs::path& file, const std::string& bytes) {
  ::unlink(file.c_str());
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return "cannot create " + file.string() + ": " + systemError(errno);
  std::size_t written = 0;
  int error = 0;
  while (written < bytes.size() && error == 0) {
    const ssize_t step = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (step >= 0) {
      written += static_cast<std::size_t>(step);
    } else if (errno != EINTR) {
      error = errno;
    }
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) return "";
  ::unlink(file.c_str());
  return "cannot write " + file.string() + ": " + systemError(error);
}

// Makes a rename inside `folder` survive a power cut. The new file is complete whatever happens here, so a
// failure only risks the old file coming back after a crash and is not reported.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Replaces `file` by a file holding `bytes`, never leaving a torn file. Returns the reason of a failure, or empty.
std::string replaceAtomically(const fs::path& file, const std::string& bytes) {
  const fs::path folder = file.parent_path();
  std::error_code error;
  if (!folder.empty()) fs::create_directories(folder, error);
  if (error) return "cannot create folder " + folder.string() + ": " + error.message();
  fs::path temporary = file;
  temporary += ".saving";
  std::string failure = writeDurably(temporary, bytes);
  if (!failure.empty()) return failure;
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    failure = "cannot replace it: " + systemError(errno);
    ::unlink(temporary.c_str());
    return failure;
  }
  syncFolder(folder);
  return "";
}

}  // namespace

PreferencesStore::PreferencesStore(fs::path file, Log& log) : file_(std::move(file)), log_(log) { load(); }

template <class T>
T PreferencesStore::get(std::string_view key, T fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : fallback;
}

int PreferencesStore::getInt(std::string_view key, int fallback) const { return get(key, fallback); }

float PreferencesStore::getFloat(std::string_view key, float fallback) const { return get(key, fallback); }

std::string PreferencesStore::getString(std::string_view key, std::string_view fallback) const {
  return get(key, std::string(fallback));
}

bool PreferencesStore::hasRoomFor(std::string_view key) const {
  if (values_.size() < kMaxEntries || hasKey(key)) return true;
  log_.warning("Preferences: refused the new key \"" + std::string(key) + "\": the store holds its most, " +
               std::to_string(kMaxEntries) + " entries");
  return false;
}

void PreferencesStore::setInt(std::string_view key, int value) {
  if (hasRoomFor(key)) values_.insert_or_assign(std::string(key), value);
}

void PreferencesStore::setFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    log_.warning("Preferences: refused to store the non-finite float " + std::to_string(value) + " under \"" +
                 std::string(key) + "\"");
    return;
  }
  if (hasRoomFor(key)) values_.insert_or_assign(std::string(key), value);
}

void PreferencesStore::setString(std::string_view key, std::string_view value) {
  if (hasRoomFor(key)) values_.insert_or_assign(std::string(key), std::string(value));
}

bool PreferencesStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferencesStore::deleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void PreferencesStore::deleteAll() { values_.clear(); }

std::string PreferencesStore::fileText() const {
  json document = json::object();
  for (const auto& [key, value] : values_) document[key] = encodeTagged(value);
  return dumpJson(document, 2) + "\n";
}

bool PreferencesStore::save() {
  std::error_code missing;
  const bool fileThere = fs::exists(file_, missing);
  // No file reads as an empty store: a first run that stored nothing has nothing to write.
  if (values_.empty() && !fileThere) return true;
  const std::string text = fileText();
  if (text == savedText_ && fileThere) return true;
  // A file the next start would set aside as oversized is never written: the old one stays.
  const std::string failure = text.size() > kMaxFileBytes
                                  ? "the preferences would take more than " + std::to_string(kMaxFileBytes) + " bytes"
                                  : replaceAtomically(file_, text);
  if (failure.empty()) {
    savedText_ = text;
    return true;
  }
  log_.error("Could not save preferences to " + file_.string() + ": " + failure);
  return false;
}

void PreferencesStore::load() {
  std::error_code error;
  if (!fs::exists(fs::symlink_status(file_, error))) return;
  const std::string reason = readEntries();
  if (reason.empty()) {
    // What a save would write for these entries: a save before any change writes nothing.
    savedText_ = fileText();
    return;
  }
  values_.clear();
  keepUnreadableFileAside(reason);
}

std::string PreferencesStore::readEntries() {
  std::string why;
  const std::optional<std::string> text = readWholeFile(file_, why);
  if (!text) return why;
  json document;
  try {
    document = parseJson(*text, file_.string());
  } catch (const LoadError& error) {
    return error.what();
  }
  if (!document.is_object()) return "it is not a JSON object";
  if (document.size() > kMaxEntries) return "it holds more than " + std::to_string(kMaxEntries) + " entries";
  for (const auto& [key, tagged] : document.items()) {
    std::optional<Value> value = decodeTagged(tagged);
    if (!value) return "the entry \"" + key + "\" is not a tagged int, float or string";
    values_.insert_or_assign(key, std::move(*value));
  }
  return "";
}

void PreferencesStore::keepUnreadableFileAside(std::string_view reason) {
  const std::string what = "Preferences file " + file_.string() + " is unreadable (" + std::string(reason) + ")";
  const fs::path aside = firstFreeAsidePath(file_);
  std::error_code error;
  fs::rename(file_, aside, error);
  if (error) {
    log_.error(what + " and could not be kept aside as " + aside.string() + " (" + error.message() +
               "); started from defaults");
    return;
  }
  log_.warning(what + "; kept it aside as " + aside.string() + " and started from defaults");
}

}  // namespace curbside
