/*
 * Encodes a looping GIF from frames that a callback repaints on demand, in two passes over all
 * frames. The first pass finds the pixels that never change and the colours of the changing ones.
 * If all colours fit in 256 entries, one global palette serves every frame. Otherwise the frames
 * get a palette of the moving colours plus a transparent entry, and a leading overlay image paints
 * the other colours of the still pixels once. The second pass repaints each frame, maps its pixels
 * to palette indices and writes it full size. The Encoder keeps the first failure, so later writes
 * do nothing.
 */
#include "engine/GifWriter.h"

#include <gif_lib.h>

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

namespace ond {

namespace {

using Rgb = std::uint32_t; // 0x00RRGGBB

Rgb PixelAt(const QImage& image, int x, int y)
{
    // Masks off the top byte, which RGB32 keeps set, so colours compare by RGB alone.
    return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y))[x] & 0x00FFFFFFu;
}

// giflib's output callback: appends each chunk to the vector given as user data and reports the
// whole length as written.
int WriteToVector(GifFileType* gif, const GifByteType* data, int length)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColorMap = std::unique_ptr<ColorMapObject, MapDeleter>;

// A palette of the given colours (the index is the position), padded to a
// power of two as the format wants.
ColorMap MakeMap(const std::vector<Rgb>& colours)
{
    // Starts at 2, the smallest GIF palette, and doubles; 5 colours give 8 entries, the last three
    // black.
    int size = 2;
    while (size < static_cast<int>(colours.size()))
        size *= 2;
    std::vector<GifColorType> entries(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < colours.size(); ++i)
        entries[i] = GifColorType{static_cast<GifByteType>(colours[i] >> 16), static_cast<GifByteType>(colours[i] >> 8),
                                  static_cast<GifByteType>(colours[i])};
    return ColorMap(GifMakeMapObject(size, entries.data()));
}

class Encoder {
public:
    // A failed open leaves gif_ null, which Ok reports; the vector must outlive the encoder, which
    // Encode ensures by declaring out first.
    explicit Encoder(std::vector<std::uint8_t>& out) { gif_ = EGifOpen(&out, WriteToVector, &error_); }
    ~Encoder()
    {
        if (gif_)
            EGifCloseFile(gif_, &error_);
    }
    // Once a step fails, ok_ stays false and every later step returns at once.
    bool Ok() const { return gif_ != nullptr && ok_; }

    void Screen(int width, int height, const ColorMapObject* global)
    {
        if (!Ok())
            return;
        // Asks for the GIF89 header, which the graphics control and application extensions need.
        EGifSetGifVersion(gif_, true);
        // Colour resolution 8 and background index 0.
        ok_ = EGifPutScreenDesc(gif_, width, height, 8, 0, global) == GIF_OK;
    }
    void Loop()
    {
        if (!Ok())
            return;
        // The looping application extension: sub-block 1 with a zero count asks viewers to repeat
        // forever.
        static const GifByteType name[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
        static const GifByteType loopForever[] = {1, 0, 0};
        ok_ = EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
              EGifPutExtensionBlock(gif_, sizeof name, name) == GIF_OK &&
              EGifPutExtensionBlock(gif_, sizeof loopForever, loopForever) == GIF_OK &&
              EGifPutExtensionTrailer(gif_) == GIF_OK;
    }
    // `indices` is w × h; the image is kept on the canvas for the next one.
    void Image(int left, int top, int w, int h, int delay, int transparent, const ColorMapObject* local,
               std::vector<GifByteType>& indices)
    {
        if (!Ok())
            return;
        GraphicsControlBlock gcb{};
        // Images are not disposed, so the overlay stays visible through the transparent pixels of
        // later frames.
        gcb.DisposalMode = DISPOSE_DO_NOT;
        gcb.UserInputFlag = false;
        gcb.DelayTime = delay;
        // NO_TRANSPARENT_COLOR when the single palette is used.
        gcb.TransparentColor = transparent;
        GifByteType ext[4];
        const std::size_t n = EGifGCBToExtension(&gcb, ext);
        // giflib forgets (and leaks) the previous image's own palette when an
        // image without one follows: let it go here.
        if (local == nullptr && gif_->Image.ColorMap != nullptr) {
            GifFreeMapObject(gif_->Image.ColorMap);
            gif_->Image.ColorMap = nullptr;
        }
        ok_ = EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(n), ext) == GIF_OK &&
              EGifPutImageDesc(gif_, left, top, w, h, false, local) == GIF_OK;
        // Rows go top to bottom, w indices each; writing stops at the first error.
        for (int y = 0; ok_ && y < h; ++y)
            ok_ = EGifPutLine(gif_, indices.data() + static_cast<std::size_t>(y) * w, w) == GIF_OK;
    }
    bool Close()
    {
        if (!gif_)
            return false;
        // Closing writes the trailer; clearing gif_ keeps the destructor from closing twice.
        const bool closed = EGifCloseFile(gif_, &error_) == GIF_OK;
        gif_ = nullptr;
        return closed && ok_;
    }

private:
    GifFileType* gif_ = nullptr;
    int error_ = 0;
    bool ok_ = true;
};

} // namespace

std::optional<std::vector<std::uint8_t>> GifWriter::Encode(int width, int height, const std::vector<int>& delays,
                                                           const FrameSource& source, std::string* error)
{
    if (error)
        error->clear();
    // A null error pointer drops the message; the text is translated only when it is needed.
    auto fail = [&](const char* why) -> std::optional<std::vector<std::uint8_t>> {
        if (error)
            *error = QCoreApplication::translate("GifWriter", why).toStdString();
        return std::nullopt;
    };
    const int frames = static_cast<int>(delays.size());
    // GIF sizes are 16-bit, hence the 65535 limit; an empty delay list means no frames.
    if (width <= 0 || height <= 0 || width > 65535 || height > 65535 || frames <= 0)
        return fail(QT_TRANSLATE_NOOP("GifWriter", "Die Animation hat keine gültige Größe."));

    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    QImage picture(width, height, QImage::Format_RGB32);

    // Counting pass: which pixels never change, and which colours occur where
    // the picture changes (a changing pixel shows its frame-0 colour and
    // every colour that differs from it).
    std::vector<Rgb> first(pixels);
    std::vector<std::uint8_t> still(pixels, 1);
    std::map<Rgb, int> moving;
    for (int k = 0; k < frames; ++k) {
        // Clearing to 0 before each call gives pixels the source leaves alone the same value in
        // both passes.
        picture.fill(0);
        // A source that fails stops encoding with no message.
        if (!source(k, picture))
            return std::nullopt;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::size_t p = static_cast<std::size_t>(y) * width + x;
                const Rgb c = PixelAt(picture, x, y);
                if (k == 0) {
                    first[p] = c;
                } else if (c != first[p]) {
                    // A pixel counts as changing once any frame differs from frame 0 there.
                    still[p] = 0;
                    moving.emplace(c, 0);
                }
            }
    }
    // all gets every colour seen; a pixel black in frame 0 and white later has put white into
    // moving, and here black joins both maps.
    std::map<Rgb, int> all = moving;
    for (std::size_t p = 0; p < pixels; ++p) {
        all.emplace(first[p], 0);
        if (!still[p])
            moving.emplace(first[p], 0);
    }

    // Split only past 256 colours in all; 250 still colours and 20 moving ones give the frames 20
    // entries plus transparent, and the still colours go to the overlay.
    const bool split = all.size() > 256;
    // Palette of the frames; in the split form one entry stays free for
    // "transparent".
    std::map<Rgb, int>& frameColours = split ? moving : all;
    if (frameColours.size() > (split ? 255u : 256u))
        return fail(QT_TRANSLATE_NOOP("GifWriter", "Die Animation hat mehr Farben, als ein GIF-Bild zeigen kann."));
    std::vector<Rgb> palette;
    // Indices follow the map's ascending colour order and are written back into the map for the
    // lookups below.
    for (auto& [c, index] : frameColours) {
        index = static_cast<int>(palette.size());
        palette.push_back(c);
    }
    // Transparent is the index after the last frame colour; its colour value is never shown.
    const int transparent = split ? static_cast<int>(palette.size()) : NO_TRANSPARENT_COLOR;
    if (split)
        palette.push_back(0);

    std::vector<std::uint8_t> out;
    Encoder gif(out);
    const ColorMap global = MakeMap(palette);
    gif.Screen(width, height, global.get());
    gif.Loop();

    // Copied so the overlay's time can come out of the last frame without touching the caller's
    // delays.
    std::vector<int> frameDelays = delays;
    if (split) {
        // The overlay: the still pixels whose colour the frames cannot show.
        std::map<Rgb, int> overlay;
        // Split means some colour of a still pixel is missing from the frame palette, so at least
        // one pixel lands in this box and it is never empty.
        int left = width, top = height, right = -1, bottom = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::size_t p = static_cast<std::size_t>(y) * width + x;
                if (still[p] && !frameColours.count(first[p])) {
                    overlay.emplace(first[p], 0);
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        if (overlay.size() > 255)
            return fail(QT_TRANSLATE_NOOP("GifWriter", "Die Animation hat mehr Farben, als ein GIF-Bild zeigen kann."));
        std::vector<Rgb> overlayPalette;
        for (auto& [c, index] : overlay) {
            index = static_cast<int>(overlayPalette.size());
            overlayPalette.push_back(c);
        }
        // The index after the overlay colours is transparent, so the rest of the box shows what
        // lies beneath.
        const int clear = static_cast<int>(overlayPalette.size());
        overlayPalette.push_back(0);
        const ColorMap local = MakeMap(overlayPalette);
        const int w = right - left + 1, h = bottom - top + 1;
        std::vector<GifByteType> indices(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::size_t p = static_cast<std::size_t>(y + top) * width + (x + left);
                // Changing pixels in the box, and still pixels whose colour the frames can show,
                // get the clear index.
                auto it = still[p] ? overlay.find(first[p]) : overlay.end();
                indices[static_cast<std::size_t>(y) * w + x] =
                    static_cast<GifByteType>(it == overlay.end() ? clear : it->second);
            }
        // Written before any frame, so it is the first image of each loop.
        gif.Image(left, top, w, h, kOverlayDelay, clear, local.get(), indices);
        // The overlay's moment comes out of the last frame, which it shows anyway.
        frameDelays.back() = std::max(kShortestDelay, frameDelays.back() - kOverlayDelay);
    }

    // One full-size index buffer serves every frame.
    std::vector<GifByteType> indices(pixels);
    for (int k = 0; k < frames; ++k) {
        picture.fill(0);
        if (!source(k, picture))
            return std::nullopt;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::size_t p = static_cast<std::size_t>(y) * width + x;
                const Rgb c = PixelAt(picture, x, y);
                auto it = frameColours.find(c);
                if (it == frameColours.end()) {
                    // Only the overlay's own colours are missing, and only on
                    // the still pixels; anything else means the source changed.
                    if (!split || !still[p] || c != first[p])
                        return fail(QT_TRANSLATE_NOOP("GifWriter", "Die Bilder der Animation haben sich während des Schreibens geändert."));
                    // Still pixels in overlay colours are transparent, so the overlay shows
                    // through.
                    indices[p] = static_cast<GifByteType>(transparent);
                } else {
                    indices[p] = static_cast<GifByteType>(it->second);
                }
            }
        // Every delay is raised to at least kShortestDelay.
        gif.Image(0, 0, width, height, std::max(kShortestDelay, frameDelays[static_cast<std::size_t>(k)]),
                  transparent, nullptr, indices);
    }
    // The trailer is written only on Close, so it must come before returning; a failed close or
    // any earlier failed write gives the generic error.
    if (!gif.Close())
        return fail(QT_TRANSLATE_NOOP("GifWriter", "Die Animation konnte nicht erzeugt werden."));
    return out;
}

} // namespace ond
