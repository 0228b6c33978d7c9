/*
 * Point observer's drawing and distance go to ObjektPunkt. Its field is a single strip holding one
 * sample at the point itself.
 */
#include "model/BeobachterPunkt.h"

namespace ond {

void BeobachterPunkt::Draw(Canvas& canvas, const Konfiguration2D& config) const
{
    ObjektPunkt::Draw(canvas, config, selected);
}

void BeobachterPunkt::Draw3D(Gl3D& gl, const Konfiguration3D& config) const
{
    ObjektPunkt::Draw3D(gl, config, selected);
}

float BeobachterPunkt::Distance(ScenePoint p) const { return ObjektPunkt::Distance(p); }

std::int32_t BeobachterPunkt::FieldStrips(const Konfiguration&) const { return 1; }

void BeobachterPunkt::SumFieldStrip(const WaveSources& sources, std::int32_t strip, Phasor* out, const Phasor* base,
                                    const Konfiguration&) const
{
    // Strip indices other than 0 do nothing. The sample strip has zero step, since only one sample
    // is summed.
    if (strip == 0)
        FieldKernels::SumWaves(out, base, 1, {x, y, 0.0f, 0.0f}, sources);
}

} // namespace ond
