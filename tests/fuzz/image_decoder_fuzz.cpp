// Downloaded tiles and texture files: any bytes at all reach the decoder.
#include "engine/net/image_decoder.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const curbside::DecodedImage image = curbside::decodeImage(curbside::fuzz::asText(data, size), error);
  if (!image.empty() && image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4)
    __builtin_trap();
  return 0;
}
