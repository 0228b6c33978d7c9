/*
 * Checks MeshBuilder3D, which turns one DisplaySample per grid point of a Konfiguration3D section
 * into flat vertex, normal and index arrays. Each test sets a section and its cell count, then
 * hands samples, a colour scale, a display mode and the shared sine table to Build. It reads
 * vertex k back as entries 3k to 3k+2 of Vertices (x, y, z). As the counts below show, a section
 * of n cells has n + 3 samples per row: the n + 1 interior ones, plus one margin sample on each
 * side that the normals at the edges use.
 */
#include "engine/DisplayKernels.h"
#include "engine/SineTable.h"
#include "model/Konfiguration.h"
#include "views/MeshBuilder3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ond {
namespace {

// In amplitude and intensity mode, a sample with magnitude K reaches the full height h.
constexpr float K = kColourScale32;

struct MeshFixture : ::testing::Test {
    std::shared_ptr<const SineTable> sine = SineTable::Acquire();
    MeshBuilder3D mesh;

    // The default of 200 cells gives 203 samples per row, the row length the extent test counts
    // with.
    static Konfiguration3D Section(float x1, float y1, float x2, float y2, int cells = 200)
    {
        Konfiguration3D c;
        c.gridCells = cells;
        c.SetRectangle(x1, y1, x2, y2);
        return c;
    }
    static std::size_t Count(const Konfiguration3D& c) { return static_cast<std::size_t>(c.GetSampleCount()); }
    float Z(std::size_t k) const { return mesh.Vertices()[3 * k + 2]; }
    float X(std::size_t k) const { return mesh.Vertices()[3 * k]; }
    float Y(std::size_t k) const { return mesh.Vertices()[3 * k + 1]; }
};

TEST_F(MeshFixture, EmptySceneIsFlatAtMinusHExceptInStateMode)
{
    const Konfiguration3D c = Section(0, 0, 8, 8);
    // h is 2 over the longer extent: 2 / 8 = 0.25.
    const float h = 2.0f / 8.0f;
    const std::vector<DisplaySample> none(Count(c));
    const struct {
        unsigned mode;
        float z;
    } cases[] = {{DisplayState, 0.0f}, {DisplayAmplitude, -h}, {DisplayIntensity, -h}, {DisplayPhase, -h}};
    for (const auto& tc : cases) {
        mesh.Build(c, none, K, tc.mode, *sine);
        // Checking every 97th sample spreads the checks over the grid; the last sample is checked
        // on its own after the loop.
        for (std::size_t k = 0; k < Count(c); k += 97)
            ASSERT_FLOAT_EQ(Z(k), tc.z) << "mode " << tc.mode << " sample " << k;
        EXPECT_FLOAT_EQ(Z(Count(c) - 1), tc.z);
    }
}

TEST_F(MeshFixture, HeightOfEachModeFromGivenSamples)
{
    const float h = 0.5f; // longer extent 4
    // Height takes the reciprocal of the scale, so magnitudes are multiplied by it rather than
    // divided.
    const float inv = 1.0f / K;
    const struct {
        unsigned mode;
        DisplaySample sample;
        float time;
        float z;
    } cases[] = {
        {DisplayAmplitude, {0, K}, 0.0f, h},
        {DisplayAmplitude, {0, K / 2}, 0.0f, 0.0f},
        {DisplayIntensity, {0, K}, 0.0f, h},
        {DisplayIntensity, {0, K / 2}, 0.0f, -h / 2},
        {DisplayPhase, {512, 0.0f}, 0.0f, 0.0f},
        {DisplayPhase, {0, K}, 0.0f, -h},
        {DisplayPhase, {768, K}, 0.0f, h / 2},
        {DisplayState, {256, K}, 0.0f, h},      // sin(π/2)
        {DisplayState, {256, K}, kPi, -h},      // half a turn later
        {DisplayState, {0, K / 2}, -kHalfPi, h / 2},
        {DisplayState, {-768, K}, 0.0f, h},     // wraps to 256
        {DisplayAmplitude, {0, NAN}, 0.0f, -h}, // no usable field: as if zero
    };
    // Traced from the cases: amplitude runs linearly from −h at 0 to h at K, so K/2 gives 0.
    // Intensity gives −h/2 at K/2, as (2·¼ − 1)·h would. Phase maps indices 0, 512 and 768 of a
    // 1024 turn to −h, 0 and h/2. State gives magnitude/K · h times a sine whose phase moves
    // against the time, and −768 wraps by 1024 to 256.
    for (const auto& tc : cases) {
        const float z = MeshBuilder3D::Height(tc.mode, tc.sample, inv, h, StateTimeOffset(tc.time), *sine);
        EXPECT_NEAR(z, tc.z, 1e-5f) << "mode " << tc.mode << " p " << tc.sample.phaseIndex << " m "
                                    << tc.sample.magnitude << " t " << tc.time;
    }

    // Through the builder: the z of vertex k is the height of sample k.
    const Konfiguration3D c = Section(0, 0, 4, 4, 4);
    std::vector<DisplaySample> samples(Count(c));
    for (std::size_t k = 0; k < samples.size(); ++k)
        samples[k] = {static_cast<std::int32_t>(k * 37 % 1024), K * static_cast<float>(k % 5) / 4};
    // Build takes the time from the section, so the expected heights use the offset of c.time as
    // well.
    for (unsigned mode = 0; mode < 4; ++mode) {
        mesh.Build(c, samples, K, mode, *sine);
        for (std::size_t k = 0; k < samples.size(); ++k)
            EXPECT_EQ(Z(k), MeshBuilder3D::Height(mode, samples[k], inv, h, StateTimeOffset(c.time), *sine));
    }
}

TEST_F(MeshFixture, ExtentsOfSquareAndTwoToOneSections)
{
    const struct {
        float x2, y2;
        float xMax, yMax;
    } cases[] = {{3.0f, 3.0f, 2.0f, 2.0f}, {6.0f, 3.0f, 2.0f, 1.0f}, {3.0f, 6.0f, 1.0f, 2.0f}};
    for (const auto& tc : cases) {
        // The sections start at (−1, 5), so the extents must not depend on the origin. The longer
        // side spans −2 to 2 and the shorter one shrinks in proportion, e.g. 6 × 3 gives x ±2 and
        // y ±1.
        const Konfiguration3D c = Section(-1.0f, 5.0f, -1.0f + tc.x2, 5.0f + tc.y2);
        mesh.Build(c, std::vector<DisplaySample>(Count(c)), K, DisplayState, *sine);
        // Interior samples are columns and rows 1 to 201 of 203, so 1·r+1 and 201·r+201 are the
        // two corners of the drawn surface.
        const std::size_t r = 203;
        const std::size_t first = 1 * r + 1;
        const std::size_t last = 201 * r + 201;
        EXPECT_NEAR(X(first), -tc.xMax, 1e-4f);
        EXPECT_NEAR(Y(first), -tc.yMax, 1e-4f);
        EXPECT_NEAR(X(last), tc.xMax, 1e-4f);
        EXPECT_NEAR(Y(last), tc.yMax, 1e-4f);
        // The interior vertices are the configuration's own images of the samples.
        const ScenePoint p = c.SceneToGL(-1.0f + tc.x2 / 2, 5.0f + tc.y2 / 2);
        // Index 101 is the middle of 1 … 201, the image of the section's centre.
        EXPECT_NEAR(X(101 * r + 101), p.x, 1e-4f);
        EXPECT_NEAR(Y(101 * r + 101), p.y, 1e-4f);
    }
}

TEST_F(MeshFixture, StripsJoinNeighbouringInteriorRows)
{
    // 3 cells give 6 samples per row, with 4 interior rows and columns.
    const Konfiguration3D c = Section(0, 0, 1, 1, 3);
    mesh.Build(c, std::vector<DisplaySample>(Count(c)), K, DisplayAmplitude, *sine);
    // There is one strip between each pair of neighbouring interior rows, 3 in all, each with 2
    // indices per interior column: 3 × 8.
    ASSERT_EQ(mesh.Indices().size(), 3u * 8u);
    // Rows 1 and 2 alternate: 7 = 1·6+1 and 13 = 2·6+1, then one column further.
    const std::vector<std::uint32_t> firstStrip = {7, 13, 8, 14, 9, 15, 10, 16};
    EXPECT_EQ(std::vector<std::uint32_t>(mesh.Indices().begin(), mesh.Indices().begin() + 8), firstStrip);
    // The last index is the last interior vertex, row 4, column 4.
    EXPECT_EQ(mesh.Indices().back(), 4u * 6u + 4u);
}

// A ramp z = a · x across a 2:1 section: the normal is (a, 0, 1) normalised in
// the x direction's sign convention of the mesh, the same at every interior
// vertex including the edges, where the margin samples serve.
TEST_F(MeshFixture, NormalsOfAKnownSlope)
{
    const Konfiguration3D c = Section(0, 0, 8, 4, 20);
    const float h = 2.0f / 8.0f;
    // 20 cells give 23 samples per row.
    const std::size_t r = 23;
    std::vector<DisplaySample> samples(Count(c));
    // Phase mode: z = (2 p / 1024 − 1) h, linear in p; p grows by 8 per column.
    for (std::size_t row = 0; row < r; ++row)
        for (std::size_t col = 0; col < r; ++col)
            samples[row * r + col] = {static_cast<std::int32_t>(300 + 8 * col), 0.0f};
    mesh.Build(c, samples, K, DisplayPhase, *sine);
    // Each column adds 8 to p, so z grows by 2·8/1024·h ≈ 0.0039. Divided by one column step, this
    // is the slope a.
    const float a = (2.0f * 8.0f / 1024.0f * h) / c.cellStepX; // dz / dx
    const float len = std::sqrt(1.0f + a * a);
    // These are the first interior corner, an inner vertex and the last corner; both corners lean
    // on margin samples.
    for (std::size_t k : {1 * r + 1, 10 * r + 12, 21 * r + 21}) {
        EXPECT_NEAR(mesh.Normals()[3 * k], a / len, 1e-5f);
        EXPECT_NEAR(mesh.Normals()[3 * k + 1], 0.0f, 1e-6f);
        EXPECT_NEAR(mesh.Normals()[3 * k + 2], 1.0f / len, 1e-5f);
    }
    // The same slope along y shows in the y component.
    for (std::size_t row = 0; row < r; ++row)
        for (std::size_t col = 0; col < r; ++col)
            samples[row * r + col] = {static_cast<std::int32_t>(300 + 8 * row), 0.0f};
    mesh.Build(c, samples, K, DisplayPhase, *sine);
    const float b = (2.0f * 8.0f / 1024.0f * h) / c.cellStepY;
    EXPECT_NEAR(mesh.Normals()[3 * (5 * r + 5) + 1], b / std::sqrt(1.0f + b * b), 1e-5f);
}

TEST_F(MeshFixture, ZeroExtentSectionStaysFinite)
{
    // Both corners are equal, so the section has zero extent. One sample also carries a NaN
    // magnitude.
    const Konfiguration3D c = Section(2, 2, 2, 2);
    std::vector<DisplaySample> samples(Count(c), DisplaySample{100, K});
    samples[500] = {3, NAN};
    mesh.Build(c, samples, K, DisplayState, *sine);
    for (float v : mesh.Vertices())
        ASSERT_TRUE(std::isfinite(v));
    for (float v : mesh.Normals())
        ASSERT_TRUE(std::isfinite(v));
}

} // namespace
} // namespace ond
