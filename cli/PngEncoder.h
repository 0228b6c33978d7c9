#pragma once
// PNG files of the rendered pictures, written by libspng at zlib's fastest
// level with the "up" row filter on every row: a full-HD picture of waves
// encodes in a small part of the time of the library defaults (adaptive
// filters, level 6), for files about a fifth larger. Of the fixed filters,
// "up" gave both the fastest encoding and the smallest files here.

#include <cstdint>
#include <vector>

class QImage;

namespace ond {

class PngEncoder {
public:
    // The picture as 8-bit RGB; empty when it could not be encoded.
    static std::vector<std::uint8_t> Encode(const QImage& image);
};

} // namespace ond
