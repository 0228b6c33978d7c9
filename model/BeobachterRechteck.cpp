/*
 * Rectangle observer's drawing and distance go to ObjektRechteck. The field is summed one grid row
 * per strip, with positions derived only from the configuration's grid size, step and last sample.
 */
#include "model/BeobachterRechteck.h"

#include "model/Konfiguration.h"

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

std::int32_t BeobachterRechteck::FieldStrips(const Konfiguration& config) const
{
    const GridSize grid = config.GetGridSize();
    // An empty grid in either direction gives no strips, so callers sum nothing.
    return grid.columns > 0 && grid.rows > 0 ? grid.rows : 0;
}

void BeobachterRechteck::SumFieldStrip(const WaveSources& sources, std::int32_t row, Phasor* out, const Phasor* base,
                                       const Konfiguration& config) const
{
    const GridSize grid = config.GetGridSize();
    // Out-of-range rows are ignored, so a stray strip index cannot write outside the buffer.
    if (grid.columns <= 0 || row < 0 || row >= grid.rows)
        return;
    const ScenePoint step = config.GetSampleStep();
    const ScenePoint last = config.GetLastSamplePosition();
    const auto columns = static_cast<std::size_t>(grid.columns);
    // Positions from the column and row index; the kernel subtracts each
    // source's reference point in double.
    const double firstX = static_cast<double>(last.x) - static_cast<double>(grid.columns - 1) * step.x;
    // Row r lies rows-1-r steps below last.y, so the last row sits at last.y.
    const double y = static_cast<double>(last.y) - static_cast<double>(grid.rows - 1 - row) * step.y;
    const std::size_t offset = static_cast<std::size_t>(row) * columns;
    // Each row starts at row·columns in both buffers; a null base stays null so the kernel writes
    // the waves alone.
    FieldKernels::SumWaves(out + offset, base ? base + offset : nullptr, columns, {firstX, y, step.x, 0.0f}, sources);
}

} // namespace ond
