#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/log.h"

namespace curbside {

// A persistent map from text keys to ints, floats and texts, kept in one JSON file.
//
// File: a JSON object whose every value is tagged with its kind, so an int and a float stay distinct across saves:
//   {"currency": {"float": 100.0}, "unlockedLevels": {"int": 3}, "playerName": {"string": "Ana"}}
//
// Writes change memory only and become durable on save(). Saving writes a temporary file in the same folder,
// flushes it to disk and renames it over the old file, so a crash leaves either the old or the new file, never a
// torn one; the folder is created when missing.
//
// A file that exists but cannot be read as that shape (truncated, not JSON, an untagged value) is renamed aside to
// `<file>.unreadable-N` with the first N not yet taken, so no earlier kept-aside file is overwritten; one console
// line names both paths and the store starts empty. A missing file is a first run: empty, and no line.
//
// The store is small by design (the game keeps a few dozen entries): a file over kMaxFileBytes or kMaxEntries is
// set aside like a corrupt one rather than read, a new key beyond kMaxEntries is refused with a console line, and a
// save that would write more than kMaxFileBytes fails and keeps the old file.
class PreferencesStore {
 public:
  using Value = std::variant<int, float, std::string>;

  static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
  static constexpr std::size_t kMaxEntries = 10000;

  // Loads `file` at once. `log` must outlive the store.
  PreferencesStore(std::filesystem::path file, Log& log);

  // A key that is missing or holds another kind reads `fallback`: getFloat of a key written with setInt is fallback.
  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0.f) const;
  std::string getString(std::string_view key, std::string_view fallback = "") const;

  // A set replaces the key's value whatever kind it held before.
  void setInt(std::string_view key, int value);
  // NaN and infinities have no JSON form and would make the file unreadable at the next start: they are refused
  // with a console line and the key keeps its value.
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);

  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();

  // False, with one console line naming the file and the reason, when the file cannot be written; the old file is
  // then untouched. A save that would write what the file holds already (what the store read from it or last wrote
  // to it, the file still there) writes nothing, nor does the save of an empty store that never had a file: the game
  // saves at many moments (a quit saves twice), and each write waits for the disk.
  bool save();

 private:
  void load();
  // The file's text for the entries held now.
  std::string fileText() const;
  // Fills the store from the file; returns why the file is unreadable, or empty.
  std::string readEntries();
  void keepUnreadableFileAside(std::string_view reason);
  // True when `key` may be set: it exists already, or the store has room for one more.
  bool hasRoomFor(std::string_view key) const;
  template <class T>
  T get(std::string_view key, T fallback) const;

  std::filesystem::path file_;
  Log& log_;
  std::map<std::string, Value, std::less<>> values_;
  std::string savedText_;  // what the file holds as far as the store knows: read at load or written by a save
};

}  // namespace curbside
