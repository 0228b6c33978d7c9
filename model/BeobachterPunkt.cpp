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

void BeobachterPunkt::AccumulateField(Erreger& exciter, Phasor* samples, const Konfiguration& config,
                                      const AutoResetEvent&) const
{
    // A single sample takes no time worth interrupting; looking at the event
    // without consuming it would change nothing, so it is not looked at.
    const std::int32_t count = SourceCount(exciter, config);
    for (std::int32_t i = 0; i < count; ++i)
        PrepareSource(exciter, i, config).AddAt(samples[0], {x, y});
}

} // namespace ond
