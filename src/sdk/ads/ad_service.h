#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/engine_system.h"
#include "sdk/ads/ad_config.h"
#include "sdk/ads/mediation_sdk.h"
#include "sdk/ads/simulated_mediation_sdk.h"

namespace curbside {
class Engine;
}

namespace curbside::sdk {

// The engine's ad mediation SDK and its deployment values. It owns the backend and pumps it at step 1 of every
// frame with the frame's real length, so every SDK callback reaches the game on the main thread, before the
// frame's behaviours run.
class AdService : public EngineSystem {
 public:
  // Below the engine's assets folder.
  static constexpr std::string_view kConfigFile = "config/ads.json";

  // The engine's ad service, added on first use with the desktop backend (simulatedBackend with its defaults).
  static AdService& of(Engine& engine);
  // Adds the service with another backend (a test double, a configured simulation). Only before the first of():
  // throws std::logic_error when the engine has its ad service already.
  static AdService& install(Engine& engine, std::unique_ptr<MediationSdk> backend);
  // The desktop backend: a simulated SDK whose network is the engine's internet reachability, asked each time.
  static std::unique_ptr<SimulatedMediationSdk> simulatedBackend(Engine& engine, SimulatedAdSettings settings = {});

  // Reads the configuration at once. A missing or bad file is one console error and no configuration: ads stay
  // off, the game runs on.
  AdService(Engine& engine, std::unique_ptr<MediationSdk> backend);

  MediationSdk& sdk() { return *backend_; }
  // The SDK key and unit ids, or nothing when ads are off.
  const std::optional<AdConfig>& config() const { return config_; }

  void beginFrame(double realSeconds) override;

 private:
  static std::optional<AdConfig> loadConfig(Engine& engine);

  std::unique_ptr<MediationSdk> backend_;
  std::optional<AdConfig> config_;
};

}  // namespace curbside::sdk
