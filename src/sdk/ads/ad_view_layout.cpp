/*
 * Computes where a view ad sits on the canvas. placeAdView() takes the fixed size of the format
 * and shifts it by the anchor's fraction of the free space, so one formula serves every position.
 */
#include "sdk/ads/ad_view_layout.h"

namespace curbside::sdk {

namespace {

// Fractions of the free space left of and above the view: 0 hugs the left/top edge, 1 the right/bottom edge.
struct Anchor {
  double horizontal;
  double vertical;
};

Anchor anchorOf(AdViewPosition position) {
  switch (position) {
    case AdViewPosition::TopLeft:
      return {0.0, 0.0};
    case AdViewPosition::TopCenter:
      return {0.5, 0.0};
    case AdViewPosition::TopRight:
      return {1.0, 0.0};
    case AdViewPosition::Centered:
      return {0.5, 0.5};
    case AdViewPosition::BottomLeft:
      return {0.0, 1.0};
    case AdViewPosition::BottomCenter:
      return {0.5, 1.0};
    case AdViewPosition::BottomRight:
      return {1.0, 1.0};
  }
  return {0.5, 0.5};
}

}  // namespace

AdViewRect adViewSize(ViewAdFormat format) {
  switch (format) {
    case ViewAdFormat::Banner:
      return {0.0, 0.0, 320.0, 50.0};
    case ViewAdFormat::MRec:
      return {0.0, 0.0, 300.0, 250.0};
  }
  return {};
}

AdViewRect placeAdView(ViewAdFormat format, AdViewPosition position, double canvasWidth, double canvasHeight) {
  AdViewRect rect = adViewSize(format);
  const Anchor anchor = anchorOf(position);
  // A banner at BottomCenter on a 1280 x 720 canvas gets x = 0.5 * (1280 - 320) = 480 and y = 1.0
  // * (720 - 50) = 670. On a canvas smaller than the view, a non-zero fraction gives a negative
  // offset.
  rect.x = anchor.horizontal * (canvasWidth - rect.width);
  rect.y = anchor.vertical * (canvasHeight - rect.height);
  return rect;
}

}  // namespace curbside::sdk
