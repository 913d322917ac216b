#pragma once

#include <string>
#include <string_view>

namespace curbside::sdk {

enum class AdErrorCode {
  NoFill,            // the network had no ad to serve for this request
  NetworkError,      // no internet connection when the request was answered
  NotInitialized,    // a request made before the SDK reported that it is initialised
  AdNotReady,        // a show of an ad that is not loaded
  AdAlreadyShowing,  // a show while another full-screen ad is up
};

// The stable name of a code ("NoFill", "NetworkError", ...): the text the game appends to its log lines.
std::string_view adErrorCodeName(AdErrorCode code);

// The error record of a failed load or display.
struct AdError {
  AdErrorCode code;
  std::string message;  // a human explanation, for developers only
};

}  // namespace curbside::sdk
