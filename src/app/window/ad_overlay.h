#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "sdk/ads/simulated_mediation_sdk.h"

struct ImDrawList;

namespace curbside {
class Engine;
class FontSet;
struct CanvasFit;
struct PointerInput;
}  // namespace curbside

namespace curbside::app {

// The simulated ad SDK's ads on screen, over everything the game draws: the full-screen test ad with its seconds
// left and a close button (for rewarded formats a line saying the reward comes at the end, and "Reward earned"
// for a moment once one was watched to its end), and the banner (top centre) and MREC (bottom left) as labelled
// placeholder views at the places the SDK gives them while they are shown. A tap on the close button closes the
// ad, a tap on an ad clicks it; both are posted to the engine like every other tap. Draws nothing without the
// engine's ad service or with a backend other than the simulated one.
class AdOverlay {
 public:
  // Whether the ads take the pointer at `point` (reference pixels): anywhere while a test ad is up, else over a
  // shown view.
  bool takesPointer(Engine& engine, glm::vec2 point) const;

  void draw(Engine& engine, const CanvasFit& fit, glm::vec2 windowSize, const PointerInput& pointer,
            const FontSet& fonts);

  // How long "Reward earned" stays up, in real seconds.
  static constexpr double kRewardNoticeSeconds = 2.5;

 private:
  struct Seen {
    sdk::TestAd ad;
    double at;  // real time it was seen
  };

  void noticeEnding(Engine& engine, const std::optional<sdk::TestAd>& now);
  void drawTestAd(Engine& engine, sdk::SimulatedMediationSdk& ads, const sdk::TestAd& ad, ImDrawList& list,
                  const CanvasFit& fit, glm::vec2 windowSize, const PointerInput& pointer, const FontSet& fonts);
  void drawViews(Engine& engine, sdk::SimulatedMediationSdk& ads, ImDrawList& list, const CanvasFit& fit,
                 const PointerInput& pointer, const FontSet& fonts) const;

  std::optional<Seen> lastSeen_;
  bool closing_ = false;             // the player tapped close on the ad up now
  double rewardNoticeUntil_ = -1.0;  // real time
};

}  // namespace curbside::app
