/*
 * Loads the ad deployment values from JSON and rejects malformed ones before the game sees them.
 * load() builds a ConfigReader, whose constructor reads and parses the file, then takes the fields
 * out one at a time through field(), each with a predicate for its form. The first problem ends
 * the load with an exception, so a caller gets either a complete AdConfig or none.
 */
#include "sdk/ads/ad_config.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "engine/core/json_text.h"
#include "engine/core/load_context.h"

namespace curbside::sdk {

namespace {

constexpr std::size_t kSdkKeyLength = 86;
constexpr std::size_t kUnitIdLength = 16;
constexpr std::size_t kMaskedEnds = 4;

// The lambda takes unsigned char because std::isalnum is undefined for negative char values, which
// bytes above 127 can be.
bool isSdkKeyForm(const std::string& text) {
  return text.size() == kSdkKeyLength &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

// Upper-case digits fail: "0123456789abcdef" has the form, "0123456789ABCDEF" does not.
bool isUnitIdForm(const std::string& text) {
  return text.size() == kUnitIdLength && std::all_of(text.begin(), text.end(), [](unsigned char c) {
           return std::isdigit(c) || (c >= 'a' && c <= 'f');
         });
}

class ConfigReader {
 public:
  explicit ConfigReader(const std::filesystem::path& path) : path_(path) {
    const std::optional<std::string> text = readTextFile(path.string());
    if (!text) fail("cannot open the file");
    try {
      root_ = parseJson(*text, "ad configuration " + path.string());
    } catch (const LoadError& error) {
      // Rethrown as std::runtime_error, the type load() promises and AdService::loadConfig()
      // catches.
      throw std::runtime_error(error.what());
    }
    if (!root_.is_object()) fail("the top level must be an object");
  }

  // Checks presence, then type, then form, because get<std::string>() throws the JSON library's
  // own exception on a value that is not text. A form error names the field and the expected form
  // but not the value, which may be the key.
  std::string field(std::string_view name, const std::function<bool(const std::string&)>& hasForm,
                    std::string_view form) const {
    const auto found = root_.find(name);
    if (found == root_.end()) fail("missing field \"" + std::string(name) + "\"");
    if (!found->is_string()) fail("field \"" + std::string(name) + "\" must be text");
    std::string value = found->get<std::string>();
    if (!hasForm(value)) fail("field \"" + std::string(name) + "\" must be " + std::string(form));
    return value;
  }

  [[noreturn]] void fail(const std::string& what) const {
    throw std::runtime_error("ad configuration " + path_.string() + ": " + what);
  }

 private:
  std::filesystem::path path_;
  nlohmann::json root_;
};

}  // namespace

AdConfig AdConfig::load(const std::filesystem::path& path) {
  const ConfigReader reader(path);
  constexpr std::string_view kUnitIdForm = "16 lower-case hexadecimal digits";
  AdConfig config;
  config.mediationSdkKey = reader.field("MediationSdkKey", isSdkKeyForm, "86 letters, digits or '-'");
  config.bannerAdUnitId = reader.field("BannerAdUnitId", isUnitIdForm, kUnitIdForm);
  config.interstitialAdUnitId = reader.field("InterstitialAdUnitId", isUnitIdForm, kUnitIdForm);
  config.rewardedAdUnitId = reader.field("RewardedAdUnitId", isUnitIdForm, kUnitIdForm);
  config.rewardedInterstitialAdUnitId = reader.field("RewardedInterstitialAdUnitId", isUnitIdForm, kUnitIdForm);
  config.mRecAdUnitId = reader.field("MRecAdUnitId", isUnitIdForm, kUnitIdForm);
  if (config.rewardedInterstitialAdUnitId != config.rewardedAdUnitId) {
    reader.fail("field \"RewardedInterstitialAdUnitId\" must hold the same unit as \"RewardedAdUnitId\"");
  }
  return config;
}

std::string AdConfig::maskedKey() const {
  // A key too short to hide its middle shows nothing at all.
  if (mediationSdkKey.size() <= 2 * kMaskedEnds) return std::string(mediationSdkKey.size(), '*');
  // With 86 characters this shows 8 and drops 78; the size check above keeps the two ends from
  // overlapping.
  return mediationSdkKey.substr(0, kMaskedEnds) + "..." + mediationSdkKey.substr(mediationSdkKey.size() - kMaskedEnds);
}

}  // namespace curbside::sdk
