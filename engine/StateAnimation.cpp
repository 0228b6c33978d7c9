/*
 * Renders one period of the state view as GIF frames and hands them to GifWriter with delays from
 * the scene's frequency. The frame source renders frame k at time FrameTime(k, frames) and
 * converts it to RGB32. It also advances a shared counter that drives the progress callback.
 * GifWriter calls it twice per frame, so the progress total is twice the frame count.
 */
#include "engine/StateAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/FieldPicture2D.h"
#include "engine/GifWriter.h"
#include "model/COndariumDoc.h"

namespace ond {

double StateAnimation::PeriodSeconds(float frequency)
{
    // Written as a negated comparison so that a NaN frequency also gets the slow period.
    if (!(frequency >= kSlowestFrequency))
        return kSlowPeriod;
    return 1.0 / static_cast<double>(frequency);
}

std::vector<int> StateAnimation::FrameDelays(float frequency, int frames)
{
    const double total = PeriodSeconds(frequency) * 100.0;
    std::vector<int> delays;
    delays.reserve(static_cast<std::size_t>(std::max(frames, 0)));
    // Rounded at the frame boundaries, so the frames add up to the period.
    for (int k = 0; k < frames; ++k) {
        // Rounding both boundaries makes the delays sum to the rounded total. At 1 Hz with 32
        // frames (total 100), the boundaries 0, 3, 6, 9, 13 give delays 3, 3, 3, 4. The floor of
        // kShortestDelay can raise that sum: at 50 Hz, every delay of 0 becomes 2.
        const long a = std::lround(total * k / frames);
        const long b = std::lround(total * (k + 1) / frames);
        delays.push_back(std::max(GifWriter::kShortestDelay, static_cast<int>(b - a)));
    }
    return delays;
}

float StateAnimation::FrameTime(int k, int frames)
{
    return static_cast<float>(2.0 * std::numbers::pi * k / frames);
}

std::optional<std::vector<std::uint8_t>> StateAnimation::Encode(COndariumDoc& doc, const AnimationRequest& request,
                                                                const Progress& progress, std::string* error)
{
    // Request values outside 8..128 are pulled to the nearest bound rather than rejected.
    const int frames = std::clamp(request.frames, kMinFrames, kMaxFrames);
    FieldPicture2D picture(doc, request.width, request.height);
    // A rectangle with other than four values is ignored, leaving the view's start section.
    if (request.rect && request.rect->size() == 4) {
        const auto& r = *request.rect;
        picture.SetRectangle(r[0], r[1], r[2], r[3]);
    }
    picture.SetDisplayMode(DisplayState);
    // Each frame is asked for once to count colours and once to encode.
    const int total = 2 * frames;
    int done = 0;
    if (progress && !progress(0, total))
        return std::nullopt;
    auto source = [&](int k, QImage& out) {
        const QImage& shown = picture.Render(FrameTime(k, frames));
        // A picture of the wrong size returns false, which stops the encoding as a cancel would.
        if (shown.size() != out.size())
            return false;
        out = shown.convertToFormat(QImage::Format_RGB32);
        ++done;
        return !progress || progress(done, total);
    };
    std::string why;
    auto bytes = GifWriter::Encode(request.width, request.height, FrameDelays(doc.GetFrequency(), frames), source,
                                   &why);
    if (error)
        *error = why;
    return bytes;
}

} // namespace ond
