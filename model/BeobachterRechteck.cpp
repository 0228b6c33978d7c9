#include "model/BeobachterRechteck.h"

#include "model/Konfiguration.h"
#include "platform/AutoResetEvent.h"

namespace ond {

void BeobachterRechteck::Draw(Canvas& canvas, const Konfiguration2D& config) const
{
    ObjektRechteck::Draw(canvas, config, selected);
}

void BeobachterRechteck::Draw3D(Gl3D& gl, const Konfiguration3D& config) const
{
    ObjektRechteck::Draw3D(gl, config, selected);
}

float BeobachterRechteck::Distance(ScenePoint p) const { return ObjektRechteck::Distance(p); }

void BeobachterRechteck::AccumulateField(Erreger& exciter, Phasor* samples, const Konfiguration& config,
                                         const AutoResetEvent& interrupt) const
{
    const GridSize grid = config.GetGridSize();
    if (grid.columns <= 0 || grid.rows <= 0)
        return;
    const ScenePoint step = config.GetSampleStep();
    const ScenePoint last = config.GetLastSamplePosition();
    const auto columns = static_cast<std::size_t>(grid.columns);
    const std::int32_t count = SourceCount(exciter, config);
    for (std::int32_t m = 0; m < count; ++m) {
        const Source src = PrepareSource(exciter, m, config);
        if (src.kind == Source::Kind::None)
            continue;
        // Positions relative to the source, each from its column and row index.
        const double lastX = static_cast<double>(last.x) - src.reference.x;
        const double lastY = static_cast<double>(last.y) - src.reference.y;
        const auto firstX = static_cast<float>(lastX - static_cast<double>(grid.columns - 1) * step.x);
        for (std::int32_t row = grid.rows - 1; row >= 0; --row) {
            const auto y = static_cast<float>(lastY - static_cast<double>(grid.rows - 1 - row) * step.y);
            src.Add(samples + static_cast<std::size_t>(row) * columns, columns, {firstX, y, step.x, 0.0f});
            // The event is only looked at: the caller, which decides whether to
            // abandon the whole computation, still finds it set. The rest of a
            // group stops too, since each member would stop after one row.
            if (interrupt.IsSet())
                return;
        }
    }
}

} // namespace ond
