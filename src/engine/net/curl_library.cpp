#include "engine/net/curl_library.h"

#include <dlfcn.h>

#include <chrono>
#include <future>
#include <type_traits>

namespace curbside {

namespace {

// libcurl's ABI has kept this name since 2006.
constexpr const char* kCurlLibraryFile = "libcurl.so.4";

struct Loaded {
  std::unique_ptr<const CurlLibrary> library;
  std::string error;
};

Loaded loadAndInitialise() {
  Loaded loaded;
  loaded.library = loadCurlLibrary(kCurlLibraryFile, loaded.error);
  if (loaded.library && loaded.library->globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    loaded.error = "libcurl could not set up its global state";
    loaded.library.reset();
  }
  return loaded;
}

}  // namespace

std::unique_ptr<const CurlLibrary> loadCurlLibrary(const char* file, std::string& error) {
  void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    error = dlerror();
    return nullptr;
  }
  bool complete = true;
  const auto find = [&](auto& function, const char* name) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
    if (!function && complete) {
      error = std::string(file) + " has no " + name;
      complete = false;
    }
  };
  auto library = std::make_unique<CurlLibrary>();
  find(library->globalInit, "curl_global_init");
  find(library->easyInit, "curl_easy_init");
  find(library->easyCleanup, "curl_easy_cleanup");
  find(library->easySetopt, "curl_easy_setopt");
  find(library->easyGetinfo, "curl_easy_getinfo");
  find(library->easyStrerror, "curl_easy_strerror");
  find(library->multiInit, "curl_multi_init");
  find(library->multiCleanup, "curl_multi_cleanup");
  find(library->multiAddHandle, "curl_multi_add_handle");
  find(library->multiRemoveHandle, "curl_multi_remove_handle");
  find(library->multiPerform, "curl_multi_perform");
  find(library->multiPoll, "curl_multi_poll");
  find(library->multiWakeup, "curl_multi_wakeup");
  find(library->multiInfoRead, "curl_multi_info_read");
  find(library->url, "curl_url");
  find(library->urlCleanup, "curl_url_cleanup");
  find(library->urlSet, "curl_url_set");
  find(library->urlGet, "curl_url_get");
  find(library->urlStrerror, "curl_url_strerror");
  find(library->free, "curl_free");
  if (!complete) {
    dlclose(handle);
    return nullptr;
  }
  // The handle stays open for the process's life: curl keeps threads (name lookups) and handlers of its own.
  return library;
}

namespace {

// libcurl and its libraries take several milliseconds to load, which no frame should wait for. A thread that is made
// while a library loads waits for the loading too (the loader's lock of thread-local storage), so the loading starts
// when the first download is asked for, after the start scene has made the threads it needs. The last owner of the
// loading waits for its thread: at exit, in a build that tears down.
const std::shared_future<Loaded>& loading() {
  static const std::shared_future<Loaded> started = std::async(std::launch::async, loadAndInitialise).share();
  return started;
}

}  // namespace

const CurlLibrary* curlLibrary(std::string& error) {
  const Loaded& loaded = loading().get();
  if (!loaded.library) error = loaded.error;
  return loaded.library.get();
}

bool curlLibraryOpened() { return loading().wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

}  // namespace curbside
