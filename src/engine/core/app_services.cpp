/*
 * Checks addresses before they leave the game and hands the accepted ones to a replaceable opener.
 * openAddress() runs the check first, so an opener sees only addresses that passed. The desktop
 * opener starts a child process, while the recording one appends to a list.
 */
#include "engine/core/app_services.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace curbside {

namespace {

constexpr std::string_view kAcceptedSchemes[] = {"http://", "https://", "market://", "itms-apps://"};

bool isControl(char c) {
  // Where char is signed, bytes above 0x7f are negative and would count as below 0x20 without the
  // cast.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}

// Schemes are case-insensitive; the rest of an address is not.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // Only `text` is lowered, so `prefix` must be given in lower case.
    const char lower = (text[i] >= 'A' && text[i] <= 'Z') ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (lower != prefix[i]) return false;
  }
  return true;
}

// The host of what follows "scheme://": the authority without its user part and port.
std::string_view hostOf(std::string_view afterScheme) {
  // For "me@host:80/page" the authority is "me@host:80"; dropping the user part leaves "host:80",
  // and dropping the port leaves "host".
  std::string_view authority = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
  const std::size_t userEnd = authority.rfind('@');
  if (userEnd != std::string_view::npos) authority.remove_prefix(userEnd + 1);
  if (authority.starts_with('[')) return authority;  // an IPv6 literal holds colons of its own
  return authority.substr(0, authority.find(':'));
}

bool isAcceptable(std::string_view address) {
  for (char c : address) {
    if (isControl(c) || c == ' ') return false;
  }
  for (std::string_view scheme : kAcceptedSchemes) {
    if (startsWithIgnoringCase(address, scheme)) return !hostOf(address.substr(scheme.size())).empty();
  }
  return false;
}

}  // namespace

AppServices::AppServices(Log& log, Opener opener) : log_(log), opener_(std::move(opener)) {}

AppServices::Opener AppServices::desktopOpener() {
  return [](const std::string& address) {
    char program[] = "xdg-open";
    // The argument list takes writable char pointers, hence the copy of the const address.
    std::string argument = address;
    char* arguments[] = {program, argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns an error number, 0 for success. True therefore means that the program
    // started, not that a page opened.
    if (::posix_spawnp(&child, program, nullptr, nullptr, arguments, environ) != 0) return false;
    // The thread outlives this call, so it takes the child's id by value.
    std::thread([child] {
      int status = 0;
      while (::waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    }).detach();
    return true;
  };
}

AppServices::Opener AppServices::recordingOpener(std::vector<std::string>& sink) {
  return [&sink](const std::string& address) {
    sink.push_back(address);
    return true;
  };
}

bool AppServices::openAddress(std::string_view address) {
  if (!isAcceptable(address)) {
    log_.warning("Refused to open address: " + std::string(address));  // the log escapes what it must
    return false;
  }
  if (opener_(std::string(address))) return true;
  log_.warning("Could not open address: " + std::string(address));
  return false;
}

}  // namespace curbside
