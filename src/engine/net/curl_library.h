#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

namespace curbside {

// libcurl's functions that the downloads use, looked up in the library when it is opened. The game does not link
// libcurl: with the twenty-odd libraries it brings (TLS, Kerberos, LDAP, SSH...) it was most of the symbol lookups
// of every start, and a run that never downloads (--offline, most tests) never needs it. The library is opened on
// the first download and stays open to the end of the process, its global state initialised once.
struct CurlLibrary {
  CURLcode (*globalInit)(long flags);
  CURL* (*easyInit)();
  void (*easyCleanup)(CURL* handle);
  CURLcode (*easySetopt)(CURL* handle, CURLoption option, ...);
  CURLcode (*easyGetinfo)(CURL* handle, CURLINFO info, ...);
  const char* (*easyStrerror)(CURLcode code);
  CURLM* (*multiInit)();
  CURLMcode (*multiCleanup)(CURLM* multi);
  CURLMcode (*multiAddHandle)(CURLM* multi, CURL* handle);
  CURLMcode (*multiRemoveHandle)(CURLM* multi, CURL* handle);
  CURLMcode (*multiPerform)(CURLM* multi, int* running);
  CURLMcode (*multiPoll)(CURLM* multi, curl_waitfd* extra, unsigned count, int timeoutMs, int* ready);
  CURLMcode (*multiWakeup)(CURLM* multi);
  CURLMsg* (*multiInfoRead)(CURLM* multi, int* left);
  CURLU* (*url)();
  void (*urlCleanup)(CURLU* url);
  CURLUcode (*urlSet)(CURLU* url, CURLUPart part, const char* content, unsigned flags);
  CURLUcode (*urlGet)(const CURLU* url, CURLUPart part, char** content, unsigned flags);
  const char* (*urlStrerror)(CURLUcode code);
  void (*free)(void* memory);
};

// Opens the shared library `file` and looks up every function; nullptr, with the reason in `error`, when the library
// is missing or lacks one of them. Nothing is initialised.
std::unique_ptr<const CurlLibrary> loadCurlLibrary(const char* file, std::string& error);

// The system's libcurl, loaded and initialised once per process on a thread of its own, started by the first call of
// either function below from any thread. curlLibrary waits for the loading to end; it returns the same library at
// every call, or nullptr with the same reason in `error` when it could not be loaded.
const CurlLibrary* curlLibrary(std::string& error);

// Starts the loading when it has not started and tells, without waiting, whether it has ended: once true, curlLibrary
// returns at once.
bool curlLibraryOpened();

}  // namespace curbside
