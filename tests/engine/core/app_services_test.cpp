/*
 * Checks which addresses may be handed to the system's opener, what is logged when one is refused
 * or fails, and how the real desktop opener starts its program. Most tests swap the opener for one
 * that records addresses, so nothing is launched. The desktop tests put a small script named
 * xdg-open first on PATH and read back the arguments it was given. They change this process's
 * environment and count its children, so PATH must be restored after each test and no other child
 * may be left running.
 */
#include "engine/core/app_services.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace curbside {
namespace {

namespace fs = std::filesystem;

class AppServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { log_.setEcho(false); }

  Log log_;
  std::vector<std::string> opened_;
  // Declared last because members are built in order: the services use the log and the recording
  // opener writes to the list, so both must exist first and outlive them.
  AppServices services_{log_, AppServices::recordingOpener(opened_)};
};

struct AddressCase {
  const char* name;
  // A std::string and not a C string, because one refused address contains a nul byte and would
  // otherwise be cut short there.
  std::string address;
};

// Characters with a meaning to a shell are accepted, since the address is passed on as plain text.
// A space has to arrive percent-encoded; the raw one is in the refused table.
const AddressCase kAccepted[] = {
    {"https", "https://example.com"},
    {"httpWithPathQueryAndFragment", "http://example.com/path/page.html?q=1&r=2#part"},
    {"upperCaseScheme", "HTTPS://Example.com/Page"},
    {"androidStore", "market://details?id=com.curbside.game"},
    {"appleStore", "itms-apps://itunes.apple.com/app/id123456"},
    {"userAndPort", "https://user@example.com:8443/x"},
    {"ipv6Host", "https://[::1]:8080/"},
    {"shellCharactersAreJustText", "https://example.com/a?b=$(touch%20x);'\"&c=`id`|>"},
    {"utf8Path", "https://example.com/caf\xC3\xA9"},
};

// A few rows differ from an accepted address in one detail, such as a leading space, a missing
// host or a control character. The nul row is joined from pieces because a plain literal would end
// at that byte.
const AddressCase kRefused[] = {
    {"empty", ""},
    {"file", "file:///etc/passwd"},
    {"javascript", "javascript:alert(1)"},
    {"leadingDash", "--help"},
    {"dashBeforeScheme", "-https://example.com"},
    {"ftp", "ftp://example.com"},
    {"mail", "mailto:someone@example.com"},
    {"intent", "intent://details#Intent;end"},
    {"schemeWithoutSlashes", "http:example.com"},
    {"leadingSpace", " https://example.com"},
    {"spaceInside", "https://exa mple.com"},
    {"newline", "https://example.com/\nsecond"},
    {"tab", "https://example.com/\tx"},
    {"nul", std::string("https://example.com/") + '\0' + "x"},
    {"delete", "https://example.com/\x7f"},
    {"noHost", "https://"},
    {"noHostBeforePath", "http:///path"},
    {"onlyPort", "https://:80/"},
    {"onlyUser", "https://user@/"},
    {"storeWithoutHost", "market://?id=com.curbside.game"},
};

class AcceptedAddressTest : public AppServicesTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(AcceptedAddressTest, ReachesTheOpenerUnchanged) {
  EXPECT_TRUE(services_.openAddress(GetParam().address));
  // Comparing the whole list shows that the opener ran exactly once and got the address byte for
  // byte.
  EXPECT_EQ(opened_, std::vector<std::string>{GetParam().address});
  EXPECT_TRUE(log_.history().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, AcceptedAddressTest, ::testing::ValuesIn(kAccepted),
                         [](const auto& info) { return std::string(info.param.name); });

class RefusedAddressTest : public AppServicesTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(RefusedAddressTest, NeverReachesTheOpener) {
  EXPECT_FALSE(services_.openAddress(GetParam().address));
  EXPECT_TRUE(opened_.empty());
  ASSERT_EQ(log_.history().size(), 1u);
  const std::string& line = log_.history().front().text;
  EXPECT_TRUE(line.starts_with("Refused to open address: ")) << line;
  // A raw newline in an address would split the log entry in two. The cast matters where char is
  // signed: UTF-8 bytes would be negative and count as below 0x20.
  for (char c : line) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << line;
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedAddressTest, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppServicesTest, RefusalShowsControlCharactersEscaped) {
  services_.openAddress("https://example.com/\n\x01x");
  // Control bytes appear as \x and two upper-case hex digits, so the newline becomes \x0A. The
  // doubled backslashes make this the visible text and not the bytes themselves.
  EXPECT_TRUE(log_.contains("Refused to open address: https://example.com/\\x0A\\x01x"));
}

TEST_F(AppServicesTest, FailingOpenerIsReported) {
  // An opener that returns false stands for a launch that failed. The address itself is valid, so
  // the message must differ from a refusal.
  AppServices services(log_, [](const std::string&) { return false; });
  EXPECT_FALSE(services.openAddress("https://example.com"));
  EXPECT_TRUE(log_.contains("Could not open address: https://example.com"));
}

TEST_F(AppServicesTest, SettingsAreRecorded) {
  EXPECT_FALSE(services_.quitRequested());
  services_.quit();
  EXPECT_TRUE(services_.quitRequested());

  EXPECT_TRUE(services_.internetReachable());
  services_.setInternetReachable(false);
  EXPECT_FALSE(services_.internetReachable());

  EXPECT_EQ(services_.screenOrientation(), ScreenOrientation::Landscape);
  services_.setScreenOrientation(ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(services_.screenOrientation(), ScreenOrientation::LandscapeLeft);

  EXPECT_EQ(services_.sleepTimeout(), AppServices::kSystemSleepSetting);
  services_.setSleepTimeout(AppServices::kNeverSleep);
  EXPECT_EQ(services_.sleepTimeout(), AppServices::kNeverSleep);
  services_.setSleepTimeout(30);
  EXPECT_EQ(services_.sleepTimeout(), 30);
}

// Children of this process that still have an entry in the process table, finished ones included.
int childProcessCount() {
  int count = 0;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    // Process folders in /proc have purely numeric names; the other entries are skipped.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    const std::string text{std::istreambuf_iterator<char>(stat), std::istreambuf_iterator<char>()};
    // The line reads: id, command in brackets, state, parent id. The command may itself contain
    // spaces or brackets, as in "42 (a) b) S 7", so parsing starts after the last bracket. A
    // process that ended since the listing gives empty text and is skipped.
    const std::size_t commandEnd = text.rfind(')');
    if (commandEnd == std::string::npos) continue;
    char state = 0;
    int parent = 0;
    if (std::sscanf(text.c_str() + commandEnd + 1, " %c %d", &state, &parent) == 2 && parent == ::getpid()) ++count;
  }
  return count;
}

// Polls every 10 ms and gives up after 20 seconds, so a slow machine passes and a hang still ends.
// The condition is tested first, so one that already holds costs no wait.
template <class Condition>
bool waitFor(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// Runs the real desktop opener against a stand-in `xdg-open` first on PATH, which writes down its arguments.
class DesktopOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folder.
    // Anything left under the same id is removed first.
    folder_ = fs::temp_directory_path() / ("curbside-opener-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    const fs::path script = folder_ / "xdg-open";
    // The script writes its argument count and first argument to a partial file and then renames
    // it. The test waits for the final name, so it never reads a half-written file. The stream is
    // a temporary that closes at the end of the statement, before the script can be run.
    std::ofstream(script) << "#!/bin/sh\n"
                          << "printf '%s\\n' \"$#\" \"$1\" > '" << (folder_ / "args.partial").string() << "'\n"
                          << "mv '" << (folder_ / "args.partial").string() << "' '" << arguments().string() << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    // getenv returns null when PATH is unset, and a std::string must not be built from null.
    oldPath_ = path ? path : "";
    ::setenv("PATH", (folder_.string() + ":" + oldPath_).c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", oldPath_.c_str(), 1);
    fs::remove_all(folder_);
  }
  fs::path arguments() const { return folder_ / "args.txt"; }

  fs::path folder_;
  std::string oldPath_;
};

TEST_F(DesktopOpenerTest, PassesTheAddressAsOneArgumentAndReapsTheChild) {
  const std::string address = "https://example.com/a?b=$(touch%20pwned);'\"&c=`id`";
  ASSERT_TRUE(AppServices::desktopOpener()(address));
  // The opener may return before the script has finished, so the file has to be waited for.
  ASSERT_TRUE(waitFor([&] { return fs::exists(arguments()); }));
  std::ifstream in(arguments());
  std::string count;
  std::string received;
  std::getline(in, count);
  std::getline(in, received);
  // A count of 1 shows that the address was not split into words.
  EXPECT_EQ(count, "1");
  EXPECT_EQ(received, address);
  EXPECT_FALSE(fs::exists("pwned"));
  // A finished child stays in the process table until its parent waits for it, so a count of 0
  // proves that it was collected.
  EXPECT_TRUE(waitFor([] { return childProcessCount() == 0; }));
}

TEST_F(DesktopOpenerTest, MissingProgramIsAFailure) {
  ::setenv("PATH", folder_.string().c_str(), 1);
  // PATH now holds only this folder, so removing the script leaves no xdg-open to find, even on a
  // machine that has one installed.
  fs::remove(folder_ / "xdg-open");
  EXPECT_FALSE(AppServices::desktopOpener()("https://example.com"));
}

}  // namespace
}  // namespace curbside
