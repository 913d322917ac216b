#pragma once

#include <chrono>
#include <cstddef>

#include "engine/net/image_decoder.h"

namespace curbside {

// The limits every download runs under. A request keeps the values in force when it was made.
struct HttpSettings {
  std::chrono::milliseconds connectTimeout{5000};
  std::chrono::milliseconds totalTimeout{20000};  // the whole transfer, redirects included
  std::size_t textLimitBytes = 64 * 1024;         // a longer body fails the transfer
  std::size_t imageLimitBytes = 8 * 1024 * 1024;
  long maxRedirects = 5;
  long long maxImagePixels = kMaxImagePixels;  // width x height
};

}  // namespace curbside
