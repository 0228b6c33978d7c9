#pragma once
// One full period of the state of a scene's main 2D view as an animated GIF
// that loops without a seam: frame k shows the state at time 2πk/N, exactly
// as the view paints it. The GIF runs at the scene's frequency; scenes slower
// than 0.5 Hz run one period in 2 s, so that the animation stays lively.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ond {

class COndariumDoc;

struct AnimationRequest {
    int width = 800;
    int height = 400;
    // The section of the plane shown; none: the main view's start.
    std::optional<std::vector<float>> rect; // x1, y1, x2, y2
    int frames = 32;
};

class StateAnimation {
public:
    static constexpr int kDefaultFrames = 32;
    static constexpr int kMinFrames = 8;
    static constexpr int kMaxFrames = 128;
    // Below this frequency a period takes kSlowPeriod seconds.
    static constexpr float kSlowestFrequency = 0.5f;
    static constexpr double kSlowPeriod = 2.0;

    static double PeriodSeconds(float frequency);
    // Frame times in 1/100 s that add up to the period (each at least the
    // shortest time viewers honour, so very fast scenes run slower).
    static std::vector<int> FrameDelays(float frequency, int frames);
    // The animation time of frame k.
    static float FrameTime(int k, int frames);

    // Reports the frames done so far; returning false cancels.
    using Progress = std::function<bool(int done, int total)>;
    // The GIF's bytes; nothing when cancelled or failed (*error empty when cancelled).
    static std::optional<std::vector<std::uint8_t>> Encode(COndariumDoc& doc, const AnimationRequest& request,
                                                            const Progress& progress, std::string* error);
};

} // namespace ond
