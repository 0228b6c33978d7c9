#include "model/BeobachterTeilkreis.h"

#include <cmath>

#include "model/Konfiguration.h"

namespace ond {

void BeobachterTeilkreis::Draw(Canvas& canvas, const Konfiguration2D& config) const
{
    Teilkreis::Draw(canvas, config, selected);
}

void BeobachterTeilkreis::Draw3D(Gl3D& gl, const Konfiguration3D& config) const
{
    Teilkreis::Draw3D(gl, config, selected);
}

float BeobachterTeilkreis::Distance(ScenePoint p) const { return Teilkreis::Distance(p); }

ScenePoint BeobachterTeilkreis::SamplePosition(std::int32_t i, std::int32_t n) const
{
    const double ex = static_cast<double>(x2) - x1;
    const double ey = static_cast<double>(y2) - y1;
    const double radius = std::hypot(ex, ey);
    // The angle of each sample from its index, not by summing steps.
    const double angle = std::atan2(ey, ex) - kHalfPi + static_cast<double>(n - 1 - i) * kPi / n;
    return {static_cast<float>(x1 + radius * std::cos(angle)), static_cast<float>(y1 + radius * std::sin(angle))};
}

std::int32_t BeobachterTeilkreis::FieldStrips(const Konfiguration& config) const
{
    return config.GetSampleCount() > 0 ? 1 : 0;
}

void BeobachterTeilkreis::SumFieldStrip(const WaveSources& sources, std::int32_t strip, Phasor* out,
                                        const Phasor* base, const Konfiguration& config) const
{
    const std::int32_t n = config.GetSampleCount();
    if (n <= 0 || strip != 0)
        return;
    // The samples lie on an arc, not on a line: each is a strip of its own.
    for (std::int32_t i = 0; i < n; ++i) {
        const ScenePoint p = SamplePosition(i, n);
        FieldKernels::SumWaves(out + i, base ? base + i : nullptr, 1, {p.x, p.y, 0.0f, 0.0f}, sources);
    }
}

} // namespace ond
