#pragma once
// Animated GIF of pictures with few colours, encoded without loss.
//
// The pictures of the 2D views have at most 255 field colours (the ramp of
// the state) and a handful of overlay colours. The writer looks at every
// frame first and then encodes each pixel with its own colour, no dithering:
// * all colours of all frames fit one global palette of 256: one image per
//   frame;
// * otherwise the colours that only occur where the picture never changes
//   (the overlay) go into a first small image of their own, shown for
//   kOverlayDelay and taken from the last frame's time, and the frames draw
//   everything else over it, leaving those pixels transparent.
// Frames are asked for twice (a counting pass and an encoding pass); the
// source must give the same picture both times.

#include <QImage>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ond {

class GifWriter {
public:
    // Time the overlay image of a many-coloured animation is shown, in 1/100 s.
    static constexpr int kOverlayDelay = 2;
    // The shortest frame time that viewers honour, in 1/100 s.
    static constexpr int kShortestDelay = 2;

    // Fills the RGB32 picture of frame k (the size given to Encode); false
    // stops the encoding (cancelled).
    using FrameSource = std::function<bool(int k, QImage& picture)>;

    // Encodes width × height frames, delays[k] in 1/100 s, looping forever.
    // Nothing on cancel or failure (then *error says why, empty when cancelled).
    static std::optional<std::vector<std::uint8_t>> Encode(int width, int height, const std::vector<int>& delays,
                                                           const FrameSource& source, std::string* error);
};

} // namespace ond
