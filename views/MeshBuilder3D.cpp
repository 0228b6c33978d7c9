/*
 * Builds the 3D relief into flat vertex, normal and index arrays. Resize lays out the (n + 3)²
 * grid and its strip indices, but only when n changes. Build then writes one height per sample
 * through Height, and afterwards writes positions and central-difference normals for the interior
 * vertices. Swap exchanges all arrays, so a finished mesh can be handed over without copying.
 */
#include "views/MeshBuilder3D.h"

#include "engine/DisplayKernels.h"
#include "engine/SineTable.h"
#include "model/Konfiguration.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ond {

namespace {

// A grid this large would not be a view any more; refuse it rather than
// allocate gigabytes for a corrupt configuration.
constexpr int kMaxGridCells = 4096;

} // namespace

void MeshBuilder3D::Swap(MeshBuilder3D& other) noexcept
{
    std::swap(cells, other.cells);
    vertices.swap(other.vertices);
    normals.swap(other.normals);
    indices.swap(other.indices);
}

void MeshBuilder3D::Resize(int gridCells)
{
    // Same size and already allocated: the indices are still valid, and Build overwrites the
    // heights, positions and normals it uses.
    if (gridCells == cells && !vertices.empty())
        return;
    cells = gridCells;
    // r is n + 1 interior vertices plus one margin sample on each side; for n = 2, r = 5, giving
    // 25 vertices.
    const std::size_t r = static_cast<std::size_t>(gridCells) + 3;
    vertices.assign(r * r * 3, 0.0f);
    normals.assign(r * r * 3, 0.0f);
    indices.clear();
    indices.reserve(static_cast<std::size_t>(gridCells) * StripLength());
    for (std::size_t j = 0; j < static_cast<std::size_t>(gridCells); ++j)
        for (std::size_t i = 1; i <= static_cast<std::size_t>(gridCells) + 1; ++i) {
            // Strip j pairs interior row j + 1 with row j + 2, columns 1 to n + 1; for n = 2 strip
            // 0 begins 6, 11, 7, 12.
            indices.push_back(static_cast<std::uint32_t>((j + 1) * r + i));
            indices.push_back(static_cast<std::uint32_t>((j + 2) * r + i));
        }
}

float MeshBuilder3D::Height(unsigned mode, DisplaySample sample, float invScale, float h, int timeShift,
                            const SineTable& sine)
{
    const float m = std::isfinite(sample.magnitude) ? sample.magnitude : 0.0f;
    // p & 1023 is p mod 1024 for every int, so no index leaves the table.
    const std::int32_t p = sample.phaseIndex & (SineTable::kPeriod - 1);
    float z;
    switch (mode) {
    case DisplayState: {
        const float f = invScale * h;
        z = sine[timeShift + p + SineTable::kPeriod] * m * f;
        break;
    }
    // Amplitude maps 0..scale onto −h..h: m equal to the scale gives h, and m = 0 gives −h.
    case DisplayAmplitude: z = (2.0f * invScale * m - 1.0f) * h; break;
    case DisplayIntensity: {
        const float a = invScale * m;
        z = (2.0f * (a * a) - 1.0f) * h;
        break;
    }
    // Phase index 0 gives −h, and 512 gives 0.
    case DisplayPhase: z = (2.0f * static_cast<float>(p) * (1.0f / 1024.0f) - 1.0f) * h; break;
    default: z = 0.0f; break;
    }
    // A non-finite product is flattened to 0, so no height is NaN or infinite.
    return std::isfinite(z) ? z : 0.0f;
}

void MeshBuilder3D::Build(const Konfiguration3D& config, std::span<const DisplaySample> samples, float colourScale,
                          unsigned mode, const SineTable& sine)
{
    const int n = config.gridCells;
    // An out-of-range grid leaves an empty mesh, for which Empty() is true.
    if (n < 1 || n > kMaxGridCells) {
        cells = 0;
        vertices.clear();
        normals.clear();
        indices.clear();
        return;
    }
    Resize(n);
    const std::size_t r = static_cast<std::size_t>(n) + 3;
    const std::size_t count = r * r;
    float* v = vertices.data();
    float* nrm = normals.data();

    // Modes past DisplayPhase keep the previous heights, which are zeros after a resize.
    if (mode <= DisplayPhase) {
        // Without a usable scale invScale is 0, so the state lies flat at 0 and amplitude and
        // intensity at −h.
        const float invScale = (colourScale > 0.0f && std::isfinite(colourScale)) ? 1.0f / colourScale : 0.0f;
        const float h = 2.0f / SafeExtent(config.longerExtent);
        const int s = StateTimeOffset(config.time);
        const std::size_t have = std::min(count, samples.size());
        const DisplaySample* in = samples.data();
        for (std::size_t k = 0; k < have; ++k)
            v[3 * k + 2] = Height(mode, in[k], invScale, h, s, sine);
        // Samples missing from the (n + 3)² needed are given the height of a default sample.
        for (std::size_t k = have; k < count; ++k)
            v[3 * k + 2] = Height(mode, DisplaySample{}, invScale, h, s, sine);
    }

    const float sx = config.cellStepX;
    const float sy = config.cellStepY;
    // The unnormalised normal weighs each height difference by the other axis's step, with z fixed
    // at 4·sx·sy; flat ground with sx = sy = 1 gives (0, 0, 4), normalised to (0, 0, 1).
    const float nz = 4.0f * sx * sy;
    // Positions by repeated addition, as the configuration places its samples.
    float y = -0.5f * static_cast<float>(n) * sy;
    const float xStart = -0.5f * static_cast<float>(n) * sx;
    // Only interior vertices get positions and normals; the margin gets only heights, and no strip
    // indexes it.
    for (std::size_t row = 1; row <= static_cast<std::size_t>(n) + 1; ++row, y += sy) {
        float x = xStart;
        for (std::size_t col = 1; col <= static_cast<std::size_t>(n) + 1; ++col, x += sx) {
            const std::size_t k = row * r + col;
            // Neighbours k ± 1 and k ± r stay inside the arrays because k is never on the margin.
            const float dzx = v[3 * (k + 1) + 2] - v[3 * (k - 1) + 2];
            const float dzy = v[3 * (k + r) + 2] - v[3 * (k - r) + 2];
            float ax = dzx * 2.0f * sy;
            float ay = dzy * 2.0f * sx;
            float az = nz;
            const float len = std::sqrt(ax * ax + ay * ay + az * az);
            if (len > 0.0f && std::isfinite(len)) {
                ax /= len;
                ay /= len;
                az /= len;
            } else {
                // A flat section (zero extent) has no slope to show.
                ax = 0.0f;
                ay = 0.0f;
                az = 1.0f;
            }
            v[3 * k] = x;
            v[3 * k + 1] = y;
            nrm[3 * k] = ax;
            nrm[3 * k + 1] = ay;
            nrm[3 * k + 2] = az;
        }
    }
}

} // namespace ond
