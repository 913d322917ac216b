/*
 * Exercises the preferences store against real files in a temporary folder: typed values, when a
 * save touches the disk, and what happens to a file that cannot be accepted. Tests set values,
 * save, and open a second store on the same path, so what they read back came from the file and
 * not from memory. The fixture's log is shared by the stores a test opens, and its history shows
 * whether a problem was reported, and how often. Files the store refuses are expected under a
 * numbered ".unreadable-" name with their bytes unchanged.
 */
#include "engine/core/preferences_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

namespace curbside {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an empty
// string, with no error.
std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces any earlier content. The temporary stream is closed at the end of the statement, so the
// bytes can be read by the next one. The parent folder must exist already.
void writeBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

class PreferencesStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Parameterised tests have names such as "IsKeptAsideAndTheStoreStartsEmpty/empty"; the slash
    // would otherwise be taken as a subfolder.
    std::replace(name.begin(), name.end(), '/', '-');
    // The process id keeps test processes that run at the same time out of each other's folders.
    folder_ = fs::temp_directory_path() / ("curbside-prefs-" + std::to_string(::getpid()) + "-" + name);
    // Process ids are reused, so a run that ended before TearDown may have left a folder of this
    // name.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    log_.setEcho(false);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path file() const { return folder_ / "prefs.json"; }
  // Each call constructs a new store on the same path, so it shows what is on disk at that moment.
  PreferencesStore open() { return PreferencesStore(file(), log_); }

  fs::path folder_;
  Log log_;
};

TEST_F(PreferencesStoreTest, SavedValuesReachTheNextInstance) {
  {
    // The inner block ends this store's life before the file is opened again.
    PreferencesStore store = open();
    store.setInt("unlockedLevels", 7);
    store.setInt("lowest", INT_MIN);
    store.setInt("highest", INT_MAX);
    // 0.1f has no exact binary form, so the exact comparison below checks that saving and loading
    // do not lose a single bit.
    store.setFloat("currency", 0.1f);
    store.setString("name", "Zoë \"the\" driver\n");
    ASSERT_TRUE(store.save());
  }
  const PreferencesStore reloaded = open();
  EXPECT_EQ(reloaded.getInt("unlockedLevels"), 7);
  EXPECT_EQ(reloaded.getInt("lowest"), INT_MIN);
  EXPECT_EQ(reloaded.getInt("highest"), INT_MAX);
  EXPECT_EQ(reloaded.getFloat("currency"), 0.1f);
  EXPECT_EQ(reloaded.getString("name"), "Zoë \"the\" driver\n");
  EXPECT_TRUE(log_.history().empty());
}

TEST_F(PreferencesStoreTest, IntsAndFloatsStayDistinctAcrossSaves) {
  {
    PreferencesStore store = open();
    store.setInt("count", 3);
    store.setFloat("currency", 100.f);
    ASSERT_TRUE(store.save());
  }
  const nlohmann::json saved = nlohmann::json::parse(readBytes(file()));
  // Each value is stored under a tag naming its kind. Without the tag, a float of 100 could not be
  // told from an int after a reload.
  EXPECT_EQ(saved, nlohmann::json::parse(R"({"count": {"int": 3}, "currency": {"float": 100.0}})"));

  const PreferencesStore reloaded = open();
  EXPECT_EQ(reloaded.getFloat("currency", -1.f), 100.f);
  // A value of the other kind is not converted: the int read of 100.0 gives the fallback, not 100.
  EXPECT_EQ(reloaded.getInt("currency", -1), -1);
  EXPECT_EQ(reloaded.getInt("count", -1), 3);
  EXPECT_EQ(reloaded.getFloat("count", -1.f), -1.f);
}

TEST_F(PreferencesStoreTest, MissingOrOtherKindReadsTheFallback) {
  PreferencesStore store = open();
  store.setInt("anInt", 1);
  store.setFloat("aFloat", 2.f);
  store.setString("aText", "three");
  // Each row lists what the three getters return for one key: the stored value from the getter of
  // its kind, the fallback from the other two.
  const struct {
    const char* key;
    int asInt;
    float asFloat;
    const char* asText;
  } rows[] = {
      {"missing", 42, 4.5f, "fallback"},
      {"anInt", 1, 4.5f, "fallback"},
      {"aFloat", 42, 2.f, "fallback"},
      {"aText", 42, 4.5f, "three"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.key);
    EXPECT_EQ(store.getInt(row.key, 42), row.asInt);
    EXPECT_EQ(store.getFloat(row.key, 4.5f), row.asFloat);
    EXPECT_EQ(store.getString(row.key, "fallback"), row.asText);
  }
  EXPECT_EQ(store.getInt("missing"), 0);
  EXPECT_EQ(store.getFloat("missing"), 0.f);
  EXPECT_EQ(store.getString("missing"), "");
}

TEST_F(PreferencesStoreTest, SetReplacesTheKindAndDeleteRemoves) {
  PreferencesStore store = open();
  store.setInt("key", 5);
  store.setString("key", "now text");
  EXPECT_EQ(store.getInt("key", -1), -1);
  EXPECT_EQ(store.getString("key"), "now text");
  store.setInt("other", 1);
  store.deleteKey("key");
  // Deleting an absent key must pass quietly.
  store.deleteKey("never there");
  EXPECT_FALSE(store.hasKey("key"));
  EXPECT_TRUE(store.hasKey("other"));
  store.deleteAll();
  EXPECT_FALSE(store.hasKey("other"));
}

// Every write makes a new file and renames it over the old one, so the file's inode tells whether a save wrote.
ino_t inodeOf(const fs::path& file) {
  struct stat status {};
  // Returns 0 when the file cannot be examined, which is why the first inode is checked against 0
  // before it is compared.
  return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST_F(PreferencesStoreTest, ASaveWithNothingChangedWritesNothingUnlessTheFileHasGone) {
  PreferencesStore store = open();
  store.setInt("unlockedLevels", 3);
  ASSERT_TRUE(store.save());
  const ino_t first = inodeOf(file());
  ASSERT_NE(first, 0u);
  ASSERT_TRUE(store.save());
  EXPECT_EQ(inodeOf(file()), first);
  store.setInt("unlockedLevels", 4);
  ASSERT_TRUE(store.save());
  EXPECT_NE(inodeOf(file()), first);
  EXPECT_EQ(open().getInt("unlockedLevels"), 4);
  // The store has no change pending at this point, so only a look at the disk can tell save that
  // it has to write again.
  fs::remove(file());
  ASSERT_TRUE(store.save());
  EXPECT_EQ(open().getInt("unlockedLevels"), 4);
}

// A save that would write what the file holds waits for no disk: the file is left as it is, whatever its layout.
TEST_F(PreferencesStoreTest, ASaveOfWhatTheFileHoldsAlreadyWritesNothing) {
  // The compact layout and the bare 100 matter: a rewrite could produce equal JSON with other
  // bytes, and the byte comparison would notice.
  const std::string bytes = R"({"currency":{"float":100},"unlockedLevels":{"int":3}})";
  writeBytes(file(), bytes);
  PreferencesStore store = open();
  const ino_t loaded = inodeOf(file());
  // Sets the value the file already holds. A setter call alone must not be enough to cause a
  // write.
  store.setInt("unlockedLevels", 3);
  ASSERT_TRUE(store.save());
  EXPECT_EQ(inodeOf(file()), loaded);
  EXPECT_EQ(readBytes(file()), bytes);
  // A real change must write the whole store, so the untouched currency entry has to survive along
  // with the new level.
  store.setInt("unlockedLevels", 4);
  ASSERT_TRUE(store.save());
  EXPECT_EQ(open().getInt("unlockedLevels"), 4);
  EXPECT_EQ(open().getFloat("currency"), 100.f);
}

// A first run that stored nothing leaves no file (the next start reads the same empty store); emptying a store that
// has a file still writes, or the old entries would come back.
TEST_F(PreferencesStoreTest, AnEmptyStoreWritesOnlyOverAFile) {
  PreferencesStore store = open();
  ASSERT_TRUE(store.save());
  EXPECT_FALSE(fs::exists(file()));
  store.setInt("privacy", 1);
  ASSERT_TRUE(store.save());
  // The store is now as empty as at the start, but the file still holds "privacy", so this time
  // the save must write.
  store.deleteAll();
  ASSERT_TRUE(store.save());
  EXPECT_FALSE(open().hasKey("privacy"));
}

TEST_F(PreferencesStoreTest, ChangesAreDurableOnlyOnSave) {
  {
    PreferencesStore store = open();
    store.setInt("kept", 1);
    store.setInt("removed", 2);
    ASSERT_TRUE(store.save());
    // Neither this key nor the deletion after it is followed by a save, so going out of scope must
    // not write them.
    store.setInt("unsaved", 3);
    store.deleteKey("removed");
  }
  {
    PreferencesStore store = open();
    EXPECT_FALSE(store.hasKey("unsaved"));
    // The deletion was never saved, so the old value is back.
    EXPECT_EQ(store.getInt("removed"), 2);
    store.deleteAll();
    ASSERT_TRUE(store.save());
  }
  EXPECT_FALSE(open().hasKey("kept"));
}

TEST_F(PreferencesStoreTest, NonFiniteFloatIsRefusedAndTheFileStaysReadable) {
  PreferencesStore store = open();
  store.setFloat("currency", 10.f);
  // JSON has no NaN or infinity. The refused value must leave the earlier 10 in place, and a
  // refused new key must not appear; each refusal logs one line, hence the two expected below.
  store.setFloat("currency", std::numeric_limits<float>::quiet_NaN());
  store.setFloat("speed", std::numeric_limits<float>::infinity());
  EXPECT_EQ(store.getFloat("currency"), 10.f);
  EXPECT_FALSE(store.hasKey("speed"));
  EXPECT_EQ(log_.history().size(), 2u);
  ASSERT_TRUE(store.save());
  // Drops the two refusal lines, so the last check sees only what reopening the file logs.
  log_.clearHistory();
  EXPECT_EQ(open().getFloat("currency"), 10.f);
  EXPECT_TRUE(log_.history().empty());
}

TEST_F(PreferencesStoreTest, SaveCreatesAMissingFolder) {
  // Two folder levels are missing, so creating just the direct parent would not do.
  const fs::path nested = folder_ / "data" / "curbside" / "prefs.json";
  PreferencesStore store(nested, log_);
  store.setInt("privacy", 1);
  ASSERT_TRUE(store.save());
  EXPECT_EQ(PreferencesStore(nested, log_).getInt("privacy"), 1);
  // The temporary file must be gone once the save has succeeded.
  EXPECT_FALSE(fs::exists(nested.string() + ".saving"));
}

TEST_F(PreferencesStoreTest, SaveThatCannotWriteReturnsFalseWithOneLine) {
  // A folder below a regular file cannot be created, whoever runs the test.
  writeBytes(folder_ / "plain-file", "x");
  const fs::path impossible = folder_ / "plain-file" / "sub" / "prefs.json";
  PreferencesStore store(impossible, log_);
  store.setInt("currency", 1);
  EXPECT_FALSE(store.save());
  ASSERT_EQ(log_.history().size(), 1u);
  EXPECT_EQ(log_.history().front().level, Log::Level::Error);
  // The message has to name the full path, as that is all the log tells about which file failed.
  EXPECT_TRUE(log_.contains("Could not save preferences to " + impossible.string()));
  EXPECT_EQ(readBytes(folder_ / "plain-file"), "x");
}

// File content that must be refused as a whole. As a C string it ends at the first NUL, so a case
// cannot contain one.
struct UnreadableCase {
  const char* name;
  const char* bytes;
};

// The numeric rows lie just outside a type's reach or far beyond it: 3000000000 is above INT_MAX
// (2147483647), 1e300 is above the largest float (about 3.4e38), and 1e400 is above the largest
// double. In oneBadAmongGood the valid entry "a" must be dropped as well, since a file is taken
// whole or not at all.
const UnreadableCase kUnreadableCases[] = {
    {"empty", ""},
    {"truncated", R"({"currency": {"float": 10)"},
    {"notJson", "currency=10"},
    {"array", R"([{"int": 1}])"},
    {"untaggedValue", R"({"currency": 10})"},
    {"unknownTag", R"({"currency": {"double": 10}})"},
    {"twoTags", R"({"currency": {"int": 1, "float": 2}})"},
    {"fractionalInt", R"({"levels": {"int": 1.5}})"},
    {"intOutOfRange", R"({"levels": {"int": 3000000000}})"},
    {"floatOutOfRange", R"({"currency": {"float": 1e300}})"},
    {"textAsInt", R"({"levels": {"int": "3"}})"},
    {"oneBadAmongGood", R"({"a": {"int": 1}, "b": {"string": 2}})"},
    {"numberOverflowingADouble", R"({"currency": {"float": 1e400}})"},
};

class UnreadableFileTest : public PreferencesStoreTest, public ::testing::WithParamInterface<UnreadableCase> {};

// Follows one bad file through the whole recovery: opening moves it aside and logs one line, the
// store starts empty, and a later save creates a fresh file without touching the one kept aside.
TEST_P(UnreadableFileTest, IsKeptAsideAndTheStoreStartsEmpty) {
  const std::string bytes = GetParam().bytes;
  writeBytes(file(), bytes);
  const fs::path aside = file().string() + ".unreadable-1";

  PreferencesStore store = open();
  EXPECT_FALSE(store.hasKey("currency"));
  EXPECT_FALSE(store.hasKey("a"));
  ASSERT_EQ(log_.history().size(), 1u);
  const std::string& line = log_.history().front().text;
  // The trailing space matters: the aside path begins with the same text but goes on with
  // ".unreadable-1", so without the space a line naming only that path would pass.
  EXPECT_NE(line.find(file().string() + " "), std::string::npos) << line;
  EXPECT_NE(line.find(aside.string()), std::string::npos) << line;
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_EQ(readBytes(aside), bytes);

  store.setInt("levels", 2);
  ASSERT_TRUE(store.save());
  EXPECT_EQ(open().getInt("levels"), 2);
  EXPECT_EQ(readBytes(aside), bytes);
}

INSTANTIATE_TEST_SUITE_P(Table, UnreadableFileTest, ::testing::ValuesIn(kUnreadableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A well-formed file far larger than the game ever writes: reading it would cost seconds and gigabytes at start.
TEST_F(PreferencesStoreTest, AnOversizedFileIsKeptAsideUnread) {
  std::string bytes = "{";
  // The size is tested before each entry is added, so the loop stops with the text just past
  // 1048576 bytes. The comma left at the end is followed by the currency entry, which keeps the
  // JSON well formed; size alone is the reason for refusal.
  for (int i = 0; bytes.size() <= 1024 * 1024; ++i) bytes += "\"k" + std::to_string(i) + "\": {\"int\": 1}, ";
  bytes += "\"currency\": {\"float\": 5}}";
  writeBytes(file(), bytes);
  PreferencesStore store = open();
  EXPECT_FALSE(store.hasKey("currency"));
  EXPECT_TRUE(log_.contains("it is larger than 1048576 bytes"));
  EXPECT_EQ(readBytes(file().string() + ".unreadable-1"), bytes);
}

TEST_F(PreferencesStoreTest, AFileOfTooManyEntriesIsKeptAsideAndNewKeysStopAtTheLimit) {
  std::string bytes = "{";
  // Counting from 0 up to and including 10000 gives 10001 entries, one over the limit. At about 20
  // bytes each they come to some 200 KB, well below the size limit, so it is the count that
  // refuses the file.
  for (int i = 0; i <= 10000; ++i) bytes += std::string(i ? ", " : "") + "\"" + std::to_string(i) + "\": {\"int\": 1}";
  writeBytes(file(), bytes + "}");
  PreferencesStore store = open();
  EXPECT_TRUE(log_.contains("it holds more than 10000 entries"));
  // Fills the empty store to exactly 10000 keys, so the next new key is the first to be refused.
  for (int i = 0; i < 10000; ++i) store.setInt(std::to_string(i), i);
  store.setInt("one too many", 1);
  EXPECT_FALSE(store.hasKey("one too many"));
  EXPECT_TRUE(log_.contains("refused the new key \"one too many\""));
  store.setInt("9999", 7);  // a key that exists still takes a new value
  EXPECT_EQ(store.getInt("9999"), 7);
  ASSERT_TRUE(store.save());
  EXPECT_EQ(open().getInt("9999"), 7);
}

// A link planted where the save writes its temporary file must not make the save overwrite the link's target.
TEST_F(PreferencesStoreTest, ALinkAtTheTemporaryNameIsNotWrittenThrough) {
  const fs::path target = folder_ / "victim.txt";
  writeBytes(target, "precious");
  fs::create_symlink(target, file().string() + ".saving");
  PreferencesStore store = open();
  store.setInt("levels", 3);
  ASSERT_TRUE(store.save());
  EXPECT_EQ(readBytes(target), "precious");
  // Had the save renamed the link into place, prefs.json would now itself be a link to the other
  // file.
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status(file())));
  EXPECT_EQ(open().getInt("levels"), 3);
}

TEST_F(PreferencesStoreTest, ASecondBadFileDoesNotReplaceTheFirstKeptAside) {
  writeBytes(file(), "first bad");
  // The store is discarded at once; opening it is what moves the bad file aside and frees the name
  // for the second one.
  open();
  writeBytes(file(), "second bad");
  open();
  EXPECT_EQ(readBytes(file().string() + ".unreadable-1"), "first bad");
  // With ".unreadable-1" taken, the number goes up to 2 and the earlier file is not overwritten.
  EXPECT_EQ(readBytes(file().string() + ".unreadable-2"), "second bad");
  EXPECT_EQ(log_.history().size(), 2u);
  EXPECT_TRUE(log_.contains(file().string() + ".unreadable-2"));
}

}  // namespace
}  // namespace curbside
