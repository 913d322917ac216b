#pragma once

#include "sdk/ads/ad_format.h"

namespace curbside::sdk {

// Where a view ad is anchored on the screen; it keeps a fixed size and hugs the named edges.
enum class AdViewPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

// Screen rectangle in canvas units, origin at the top left corner, y downwards.
struct AdViewRect {
  double x = 0.0;
  double y = 0.0;
  double width = 0.0;
  double height = 0.0;
};

// The standard sizes: 320 x 50 for the banner, 300 x 250 for the MREC, in canvas units.
AdViewRect adViewSize(ViewAdFormat format);

// The rectangle of a view of `format` anchored at `position` on a canvas of the given size.
AdViewRect placeAdView(ViewAdFormat format, AdViewPosition position, double canvasWidth, double canvasHeight);

}  // namespace curbside::sdk
