/*
 * Turns a QImage into an in-memory PNG. The picture is converted to 8-bit RGB and copied into
 * tightly packed rows. libspng then encodes those rows into its own buffer with the options set
 * below, and the bytes are copied into a vector. Every failure yields an empty vector.
 */
#include "cli/PngEncoder.h"

#include <QImage>

#include <spng.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace ond {

std::vector<std::uint8_t> PngEncoder::Encode(const QImage& image)
{
    if (image.isNull())
        return {};
    // 16-bit pictures are stored as they look, in 8 bits per channel.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const auto width = static_cast<std::size_t>(rgb.width());
    const auto height = static_cast<std::size_t>(rgb.height());
    // Qt pads each scanline to a multiple of 4 bytes. A width of 801 gives 2403 bytes of pixels in
    // a 2404-byte line, hence the copy row by row.
    const std::size_t row = width * 3;
    // The encoder wants the rows without padding.
    std::vector<std::uint8_t> pixels(row * height);
    for (std::size_t y = 0; y < height; ++y)
        std::memcpy(pixels.data() + y * row, rgb.constScanLine(static_cast<int>(y)), row);

    // The deleter frees the context on every return path.
    std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> ctx(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    if (!ctx)
        return {};
    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(width);
    header.height = static_cast<std::uint32_t>(height);
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
    // The chain stops at the first call that fails.
    if (spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1) != 0 ||
        spng_set_option(ctx.get(), SPNG_IMG_COMPRESSION_LEVEL, 1) != 0 ||
        spng_set_option(ctx.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP) != 0 ||
        spng_set_ihdr(ctx.get(), &header) != 0 ||
        spng_encode_image(ctx.get(), pixels.data(), pixels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) != 0)
        return {};
    std::size_t size = 0;
    int error = 0;
    // The buffer comes from libspng's allocator and belongs to the caller from here on, so it is
    // freed on both paths.
    void* png = spng_get_png_buffer(ctx.get(), &size, &error);
    if (png == nullptr || error != 0) {
        std::free(png);
        return {};
    }
    std::vector<std::uint8_t> bytes(static_cast<std::uint8_t*>(png), static_cast<std::uint8_t*>(png) + size);
    std::free(png);
    return bytes;
}

} // namespace ond
