#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/image_decoder.h"

namespace curbside {

// The textures materials name, painted at start-up so that no picture files are needed: "asphalt", "road"
// (asphalt with a dashed centre line along the texture's height), "bay" (a parking bay's outline, open at the
// top edge), "arrow" (a chevron pointing to the top edge, on transparent ground, for scrolling guides), "stripes"
// (red and white diagonal bands, for barriers), "checker", "grass", "concrete", "zebra" (crossing bands),
// "windows" (a facade). Every texture is white where the material's colour should show as it is.
// Nothing for an unknown name.
std::optional<DecodedImage> paintTexture(std::string_view name);

std::vector<std::string> paintedTextureNames();

}  // namespace curbside
