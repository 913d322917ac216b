#pragma once

#include <string>
#include <string_view>

namespace curbside {

// Why the PNG in `bytes` must not be handed to the decoder, or empty when it may be. A PNG's pixel data is one
// deflate stream, and the image library inflates it into a buffer that grows for as long as the stream goes on:
// a few megabytes of download can declare one pixel and inflate to gigabytes. This walks the chunks, works out
// from the header how many bytes the pixel rows take (interlaced passes included), and inflates the stream into a
// buffer of exactly that size, so a stream that would run past it is refused with no more memory than the
// declared picture needs. The caller has already bounded the declared size.
std::string pngInflationRefusal(std::string_view bytes);

}  // namespace curbside
