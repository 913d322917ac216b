/*
 * Ties the ad SDK to the engine's lifetime and frame loop. of() creates the service on demand,
 * while install() must come before it to choose another backend. The constructor loads the
 * configuration, and beginFrame() then pumps the backend even when that load failed.
 */
#include "sdk/ads/ad_service.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/engine.h"

namespace curbside::sdk {

AdService& AdService::of(Engine& engine) {
  if (AdService* existing = engine.system<AdService>()) return *existing;
  return engine.addSystem<AdService>(engine, simulatedBackend(engine));
}

AdService& AdService::install(Engine& engine, std::unique_ptr<MediationSdk> backend) {
  if (engine.system<AdService>()) {
    throw std::logic_error("the ad service is in use already; install its backend before the first use");
  }
  return engine.addSystem<AdService>(engine, std::move(backend));
}

std::unique_ptr<SimulatedMediationSdk> AdService::simulatedBackend(Engine& engine, SimulatedAdSettings settings) {
  AppServices& app = engine.app();
  // The lambda holds the app services by reference, so they must outlive the backend.
  return std::make_unique<SimulatedMediationSdk>(
      engine.log(), [&app] { return app.internetReachable(); }, std::move(settings));
}

// The backend must not be null: beginFrame() and sdk() dereference it unchecked.
AdService::AdService(Engine& engine, std::unique_ptr<MediationSdk> backend)
    : backend_(std::move(backend)), config_(loadConfig(engine)) {}

std::optional<AdConfig> AdService::loadConfig(Engine& engine) {
  try {
    return AdConfig::load(engine.settings().assetsDir / kConfigFile);
  } catch (const std::runtime_error& error) {
    // The loader's messages name the file and the field and never contain the key.
    engine.log().error(std::string("Ads are off: ") + error.what());
    return std::nullopt;
  }
}

void AdService::beginFrame(double realSeconds) { backend_->advance(realSeconds); }

}  // namespace curbside::sdk
