/*
 * Draws the simulated SDK's ads into ImGui's foreground list and turns taps on them into actions
 * posted to the engine. Layout and hit tests are in reference pixels; CanvasFit converts positions
 * to window pixels for drawing and the pointer back for testing. The SDK is asked for its state
 * anew on each call, and the overlay itself remembers only the test ad last seen, whether its
 * close button was tapped, and how long the reward notice stays. From these, draw works out
 * whether an ad that vanished had been watched to its end.
 */
#include "app/window/ad_overlay.h"

#include <imgui.h>

#include <cmath>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_fit.h"
#include "engine/ui/font_set.h"
#include "engine/ui/pointer_input.h"
#include "sdk/ads/ad_format.h"
#include "sdk/ads/ad_service.h"
#include "sdk/ads/ad_view_layout.h"

namespace curbside::app {

namespace {

// Reference-pixel rectangles of the test ad.
constexpr glm::vec2 kCloseCentre{1220.f, 60.f};
constexpr float kCloseRadius = 34.f;
// The card is centred on x = 640, halfway between 240 and 1040, which is where its lines of text
// are centred too.
constexpr glm::vec2 kCardMin{240.f, 150.f}, kCardMax{1040.f, 570.f};
// The test ad ended by itself when it was this close to its end when last seen.
constexpr double kEndSlackSeconds = 0.25;

// Null when the engine has no ad service or the service runs another SDK; callers must test for
// it.
sdk::SimulatedMediationSdk* simulatedAds(Engine& engine) {
  sdk::AdService* service = engine.system<sdk::AdService>();
  return service ? dynamic_cast<sdk::SimulatedMediationSdk*>(&service->sdk()) : nullptr;
}

ImVec2 im(glm::vec2 v) { return {v.x, v.y}; }

ImU32 colour(float r, float g, float b, float a = 1.f) { return ImGui::ColorConvertFloat4ToU32({r, g, b, a}); }

// The minimum edges belong to the rectangle and the maximum edges do not, so rectangles that share
// an edge never both take a point.
bool inside(glm::vec2 point, glm::vec2 min, glm::vec2 max) {
  return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
}

// A tap counts on release, at the pointer's present position; where the press began is not looked
// at.
bool tapped(const PointerInput& pointer, glm::vec2 point, glm::vec2 min, glm::vec2 max) {
  return pointer.releases > 0 && inside(point, min, max);
}

void centredText(ImDrawList& list, const FontSet& fonts, const CanvasFit& fit, glm::vec2 centre, float size, ImU32 ink,
                 std::string_view text) {
  const float pixels = size * fit.scale;
  ImFont* font = fonts.forPixels(pixels);
  // Measured at the scaled size, so the extent is in window pixels and must be halved off after
  // the centre has been converted. FLT_MAX and 0 turn off clipping and wrapping.
  const ImVec2 extent = font->CalcTextSizeA(pixels, FLT_MAX, 0.f, text.data(), text.data() + text.size());
  const glm::vec2 at = fit.toWindow(centre) - glm::vec2(extent.x, extent.y) * 0.5f;
  list.AddText(font, pixels, im(at), ink, text.data(), text.data() + text.size());
}

// Rounds up, so 4.2 shows as "5 s left" and 0 appears only once no time remains.
std::string secondsLeft(double seconds) { return std::to_string(static_cast<int>(std::ceil(seconds))) + " s left"; }

// Used for both drawing and hit testing, so a view takes the pointer exactly where it is shown.
sdk::AdViewRect viewRect(const sdk::AdViewState& view) {
  return sdk::placeAdView(view.format, view.position, Canvas::kReferenceSize.x, Canvas::kReferenceSize.y);
}

glm::vec2 rectMin(const sdk::AdViewRect& r) { return {static_cast<float>(r.x), static_cast<float>(r.y)}; }
glm::vec2 rectMax(const sdk::AdViewRect& r) {
  return {static_cast<float>(r.x + r.width), static_cast<float>(r.y + r.height)};
}

}  // namespace

bool AdOverlay::takesPointer(Engine& engine, glm::vec2 point) const {
  sdk::SimulatedMediationSdk* ads = simulatedAds(engine);
  if (!ads) return false;
  if (ads->testAd()) return true;
  for (const sdk::AdViewState& view : ads->views()) {
    if (view.visible && view.loaded && inside(point, rectMin(viewRect(view)), rectMax(viewRect(view)))) return true;
  }
  return false;
}

void AdOverlay::draw(Engine& engine, const CanvasFit& fit, glm::vec2 windowSize, const PointerInput& pointer,
                     const FontSet& fonts) {
  sdk::SimulatedMediationSdk* ads = simulatedAds(engine);
  if (!ads) return;
  ImDrawList& list = *ImGui::GetForegroundDrawList();
  const std::optional<sdk::TestAd> ad = ads->testAd();
  // Called without an ad too, since an ad's absence is what it looks for. It comes before
  // drawTestAd, which may set closing_ for a later frame to judge.
  noticeEnding(engine, ad);
  // Drawn before the test ad so that the full-screen ad covers the views.
  drawViews(engine, *ads, list, fit, pointer, fonts);
  if (ad) drawTestAd(engine, *ads, *ad, list, fit, windowSize, pointer, fonts);
  if (engine.clock().realTime() < rewardNoticeUntil_) {
    list.AddRectFilled(im(fit.toWindow({440.f, 300.f})), im(fit.toWindow({840.f, 420.f})),
                       colour(0.1f, 0.5f, 0.2f, 0.95f), 18.f * fit.scale);
    centredText(list, fonts, fit, {640.f, 360.f}, 40.f, colour(1.f, 1.f, 1.f), "Reward earned");
  }
}

// A rewarded test ad that went away near its end, not through the close button, was watched to the end.
void AdOverlay::noticeEnding(Engine& engine, const std::optional<sdk::TestAd>& now) {
  const double time = engine.clock().realTime();
  // The time since the ad was last seen is taken off what it had left. Seen with 0.1 s left and
  // gone 0.02 s later, it had 0.08 s to go, within the 0.25 s slack, so the notice appears; with 5
  // s left it would not.
  if (!now && lastSeen_ && !closing_ && sdk::earnsReward(lastSeen_->ad.format) &&
      lastSeen_->ad.secondsLeft - (time - lastSeen_->at) <= kEndSlackSeconds) {
    rewardNoticeUntil_ = time + kRewardNoticeSeconds;
  }
  // Cleared only after the test above has read it, and kept while the same unit stays up, because
  // the posted close may take effect after this frame.
  if (!now || (lastSeen_ && lastSeen_->ad.unitId != now->unitId)) closing_ = false;
  lastSeen_ = now ? std::optional<Seen>(Seen{*now, time}) : std::nullopt;
}

void AdOverlay::drawTestAd(Engine& engine, sdk::SimulatedMediationSdk& ads, const sdk::TestAd& ad, ImDrawList& list,
                           const CanvasFit& fit, glm::vec2 windowSize, const PointerInput& pointer,
                           const FontSet& fonts) {
  // Sized by the window rather than the fitted canvas, so margins outside the canvas are darkened
  // as well.
  list.AddRectFilled({0.f, 0.f}, im(windowSize), colour(0.02f, 0.02f, 0.05f, 0.94f));
  list.AddRectFilled(im(fit.toWindow(kCardMin)), im(fit.toWindow(kCardMax)), colour(0.16f, 0.2f, 0.3f),
                     20.f * fit.scale);
  const ImU32 white = colour(1.f, 1.f, 1.f), grey = colour(0.75f, 0.78f, 0.85f);
  centredText(list, fonts, fit, {640.f, 220.f}, 48.f, white, "Test ad");
  centredText(list, fonts, fit, {640.f, 290.f}, 28.f, grey, sdk::adFormatName(ad.format));
  centredText(list, fonts, fit, {640.f, 340.f}, 20.f, grey, "unit " + ad.unitId);
  centredText(list, fonts, fit, {640.f, 420.f}, 36.f, white, secondsLeft(ad.secondsLeft));
  if (sdk::earnsReward(ad.format)) {
    centredText(list, fonts, fit, {640.f, 500.f}, 24.f, grey, "Watch to the end to earn the reward");
  }
  list.AddCircleFilled(im(fit.toWindow(kCloseCentre)), kCloseRadius * fit.scale, colour(0.9f, 0.9f, 0.92f), 32);
  centredText(list, fonts, fit, kCloseCentre, 36.f, colour(0.1f, 0.1f, 0.12f), "X");

  const glm::vec2 point = fit.toReference(pointer.position);
  // The hit area is the square around the circle, x 1186 to 1254 and y 26 to 94, which lies clear
  // of the card.
  if (tapped(pointer, point, kCloseCentre - kCloseRadius, kCloseCentre + kCloseRadius)) {
    // Set before the close is posted, so that the ad's disappearance is not taken for its natural
    // end, even in its last moments.
    closing_ = true;
    engine.post([&ads] { ads.closeTestAd(); });
  } else if (tapped(pointer, point, kCardMin, kCardMax)) {
    engine.post([&ads] { ads.clickTestAd(); });
  }
}

void AdOverlay::drawViews(Engine& engine, sdk::SimulatedMediationSdk& ads, ImDrawList& list, const CanvasFit& fit,
                          const PointerInput& pointer, const FontSet& fonts) const {
  const glm::vec2 point = fit.toReference(pointer.position);
  for (const sdk::AdViewState& view : ads.views()) {
    if (!view.visible || !view.loaded) continue;
    const sdk::AdViewRect rect = viewRect(view);
    const glm::vec2 min = rectMin(rect), max = rectMax(rect);
    const sdk::AdColor& back = view.background;
    // A background with zero alpha would be invisible, so it gets a light default fill instead.
    const ImU32 fill = back.alpha ? IM_COL32(back.red, back.green, back.blue, back.alpha) : colour(0.93f, 0.93f, 0.9f);
    list.AddRectFilled(im(fit.toWindow(min)), im(fit.toWindow(max)), fill);
    list.AddRect(im(fit.toWindow(min)), im(fit.toWindow(max)), colour(0.3f, 0.3f, 0.35f), 0.f, 0, 2.f);
    const std::string label = view.format == sdk::ViewAdFormat::Banner ? "Test banner" : "Test MREC";
    const glm::vec2 centre = (min + max) * 0.5f;
    centredText(list, fonts, fit, centre - glm::vec2(0.f, 9.f), 18.f, colour(0.1f, 0.1f, 0.15f), label);
    centredText(list, fonts, fit, centre + glm::vec2(0.f, 12.f), 12.f, colour(0.3f, 0.3f, 0.35f), view.unitId);
    if (tapped(pointer, point, min, max)) {
      // Format and unit are copied into the callback, which may run after the loop's view is gone;
      // ads is held by reference and must still exist then.
      engine.post([&ads, format = view.format, unit = view.unitId] { ads.clickViewAd(format, unit); });
    }
  }
}

}  // namespace curbside::app
