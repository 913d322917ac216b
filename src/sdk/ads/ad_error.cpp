/*
 * Maps each error code to a fixed text through a switch without a default, so compilers can warn
 * about an enumerator left out.
 */
#include "sdk/ads/ad_error.h"

namespace curbside::sdk {

std::string_view adErrorCodeName(AdErrorCode code) {
  switch (code) {
    case AdErrorCode::NoFill:
      return "NoFill";
    case AdErrorCode::NetworkError:
      return "NetworkError";
    case AdErrorCode::NotInitialized:
      return "NotInitialized";
    case AdErrorCode::AdNotReady:
      return "AdNotReady";
    case AdErrorCode::AdAlreadyShowing:
      return "AdAlreadyShowing";
  }
  return "Unknown";
}

}  // namespace curbside::sdk
