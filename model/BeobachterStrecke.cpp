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

void BeobachterStrecke::AccumulateField(Erreger& exciter, Phasor* samples, const Konfiguration& config,
                                        const AutoResetEvent&) const
{
    const std::int32_t n = config.GetSampleCount();
    if (n <= 0)
        return;
    const ScenePoint step = config.GetSampleStep();
    // Sample i lies at P2 - (n-1-i)·step; the kernels place each sample from
    // its index, so the strip starts at the first sample.
    const double back = static_cast<double>(n - 1);
    const std::int32_t count = SourceCount(exciter, config);
    for (std::int32_t i = 0; i < count; ++i) {
        const Source src = PrepareSource(exciter, i, config);
        const SampleStrip strip{static_cast<float>(static_cast<double>(x2) - src.reference.x - back * step.x),
                                static_cast<float>(static_cast<double>(y2) - src.reference.y - back * step.y), step.x,
                                step.y};
        src.Add(samples, static_cast<std::size_t>(n), strip);
    }
    // The interrupt is not looked at: the caller tests it before every exciter.
}

} // namespace ond
