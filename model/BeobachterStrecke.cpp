#include "model/BeobachterStrecke.h"

#include "model/Konfiguration.h"

namespace ond {

void BeobachterStrecke::Draw(Canvas& canvas, const Konfiguration2D& config) const
{
    Gerade::Draw(canvas, config, selected);
}

void BeobachterStrecke::Draw3D(Gl3D& gl, const Konfiguration3D& config) const
{
    Gerade::Draw3DWall(gl, config, selected);
}

float BeobachterStrecke::Distance(ScenePoint p) const { return Gerade::Distance(p); }

std::int32_t BeobachterStrecke::FieldStrips(const Konfiguration& config) const
{
    return config.GetSampleCount() > 0 ? 1 : 0;
}

void BeobachterStrecke::SumFieldStrip(const WaveSources& sources, std::int32_t strip, Phasor* out, const Phasor* base,
                                      const Konfiguration& config) const
{
    const std::int32_t n = config.GetSampleCount();
    if (n <= 0 || strip != 0)
        return;
    const ScenePoint step = config.GetSampleStep();
    // Sample i lies at P2 - (n-1-i)·step; the kernels place each sample from
    // its index, so the strip starts at the first sample.
    const double back = static_cast<double>(n - 1);
    const SceneStrip samples{static_cast<double>(x2) - back * step.x, static_cast<double>(y2) - back * step.y, step.x,
                             step.y};
    FieldKernels::SumWaves(out, base, static_cast<std::size_t>(n), samples, sources);
}

} // namespace ond
