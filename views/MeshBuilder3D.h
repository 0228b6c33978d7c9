#pragma once
// The relief of the 3D view: one vertex per sample of the (n + 3) × (n + 3)
// grid of a 3D configuration, its height the displayed quantity, its normal
// from central differences, and n indexed quad strips joining neighbouring
// rows of the interior (n + 1) × (n + 1) vertices. The margin of one sample
// on every side only serves the differences at the edges and is never drawn.
//
// No trigonometry per frame: the state is read from the shared sine table.
// Building allocates only when the grid size changes.

#include <cstdint>
#include <span>
#include <vector>

#include "model/Types.h"

namespace ond {

class Konfiguration3D;
class SineTable;

class MeshBuilder3D {
public:
    // Heights, positions and normals for `samples` (row-major, (n + 3)² of
    // them; missing samples count as zero field) in display mode `mode` at
    // the time of `config`. Other modes leave the heights as they were.
    void Build(const Konfiguration3D& config, std::span<const DisplaySample> samples, float colourScale,
               unsigned mode, const SineTable& sine);

    // Height of a sample for the given relief half-height h (2 / longerExtent).
    static float Height(unsigned mode, DisplaySample sample, float invScale, float h, int timeShift,
                        const SineTable& sine);

    int GridCells() const { return cells; }
    int RowLength() const { return cells + 3; }
    // x, y, z per vertex, in sample order.
    const std::vector<float>& Vertices() const { return vertices; }
    const std::vector<float>& Normals() const { return normals; }
    // n strips of 2n + 2 indices each, strip after strip.
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    std::size_t StripLength() const { return 2 * static_cast<std::size_t>(cells) + 2; }
    bool Empty() const { return vertices.empty(); }

    void Swap(MeshBuilder3D& other) noexcept;

private:
    void Resize(int gridCells);

    int cells = 0;
    std::vector<float> vertices;
    std::vector<float> normals;
    std::vector<std::uint32_t> indices;
};

} // namespace ond
