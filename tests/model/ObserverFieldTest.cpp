// The observers' sample placement and order, their handling of every exciter
// kind, and the rectangle observer's interruption.
//
// Sample positions are checked through the field itself: the field of a
// short-wavelength point exciter changes by a large phase for a small shift of
// position, so "sample k equals the point observer's value at the expected
// position" pins each sample down to about 1e-5 scene units.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <memory>
#include <vector>

#include "model/BeobachterPunkt.h"
#include "model/BeobachterRechteck.h"
#include "model/BeobachterStrecke.h"
#include "model/BeobachterTeilkreis.h"
#include "model/ErregerAufLinie.h"
#include "model/ErregerLinie.h"
#include "model/ErregerNEck.h"
#include "model/ErregerPunkt.h"
#include "model/ErregerStrecke.h"
#include "model/Konfiguration.h"
#include "platform/AutoResetEvent.h"

namespace ond {
namespace {

std::complex<float> Z(const Phasor& p) { return {p.re, p.im}; }

template <class K>
K Config(float wavelength, bool damping)
{
    K k;
    k.wavelength = wavelength;
    k.damping = damping ? 1 : 0;
    k.invalid = 0;
    return k;
}

Konfiguration2D Config2D(int w, int h, float x1, float y1, float x2, float y2, float wavelength = 0.05f,
                         bool damping = false)
{
    auto k = Config<Konfiguration2D>(wavelength, damping);
    k.width = w;
    k.height = h;
    k.x1 = x1;
    k.y1 = y1;
    k.x2 = x2;
    k.y2 = y2;
    return k;
}

Konfiguration1D Config1D(int n, const ObjektLinie& shape, float wavelength = 0.05f, bool damping = false)
{
    auto k = Config<Konfiguration1D>(wavelength, damping);
    k.width = n;
    k.x1 = shape.x1;
    k.y1 = shape.y1;
    k.x2 = shape.x2;
    k.y2 = shape.y2;
    return k;
}

// The field of `exciter` at one scene point, through the point observer.
std::complex<float> FieldAt(Erreger& exciter, ScenePoint p, float wavelength = 0.05f, bool damping = false)
{
    AutoResetEvent interrupt;
    Phasor z;
    BeobachterPunkt(p).AccumulateField(exciter, &z, Config<Konfiguration0D>(wavelength, damping), interrupt);
    return Z(z);
}

// Every exciter kind, including the degenerate ones, for the cross-checks.
std::vector<std::unique_ptr<Erreger>> AllKinds()
{
    std::vector<std::unique_ptr<Erreger>> v;
    v.push_back(std::make_unique<ErregerPunkt>(0, 1.5f, 0.3f, ScenePoint{1.3f, 0.7f}));
    v.push_back(std::make_unique<ErregerLinie>(0, 0.8f, -1.0f, ScenePoint{0.2f, 0.1f}, ScenePoint{1.0f, 2.5f}));
    v.push_back(std::make_unique<ErregerStrecke>(0, 1.0f, 0.5f, ScenePoint{0.5f, 3.0f}, ScenePoint{2.5f, 2.0f}, 10));
    v.push_back(std::make_unique<ErregerStrecke>(0, 1.0f, 0.0f, ScenePoint{2.0f, 2.0f}, ScenePoint{2.0f, 1.0f}, 1));
    v.push_back(std::make_unique<ErregerNEck>(0, 2.0f, 1.0f, ScenePoint{4.0f, 2.0f}, ScenePoint{4.5f, 2.0f}, 5));
    v.push_back(std::make_unique<ErregerAufLinie>(0, 0.7f, 0.0f, ScenePoint{-1.0f, 0.0f}, ScenePoint{1.0f, 4.0f}, 4));
    // Degenerate: no direction, no members, no interpolation points.
    v.push_back(std::make_unique<ErregerLinie>(0, 1.0f, 0.0f, ScenePoint{1.0f, 1.0f}, ScenePoint{1.0f, 1.0f}));
    v.push_back(std::make_unique<ErregerStrecke>(0, 1.0f, 0.0f, ScenePoint{3.0f, 1.0f}, ScenePoint{3.0f, 1.0f}, 10));
    v.push_back(std::make_unique<ErregerNEck>(0, 1.0f, 0.0f, ScenePoint{1.0f, 1.0f}, ScenePoint{2.0f, 1.0f}, 0));
    v.push_back(std::make_unique<ErregerStrecke>(0, 1.0f, 0.0f, ScenePoint{0.0f, 1.0f}, ScenePoint{3.0f, 1.0f}, 0));
    return v;
}

constexpr float kPositionTolerance = 2e-3f; // of the field, for amplitudes up to 2

// A 400 × 200 view over (0, 0)-(8, 4) samples (0.02, 0.02) first and (8, 4)
// last; a 3D view with 200 cells over (0, 0)-(4, 2) samples 203 × 203 points
// from (-0.02, -0.01) to (4.02, 2.01). Every other sample follows the same
// grid, and each exciter kind agrees with the point observer there.
TEST(ObserverField, RectangleGridsMatchThePointObserver)
{
    struct Grid {
        std::unique_ptr<Konfiguration> config;
        int columns, rows;
        float x0, y0, dx, dy; // position of sample (0, 0) and the steps
    };
    std::vector<Grid> grids;
    grids.push_back({std::make_unique<Konfiguration2D>(Config2D(400, 200, 0, 0, 8, 4)), 400, 200, 0.02f, 0.02f,
                     0.02f, 0.02f});
    auto k3 = std::make_unique<Konfiguration3D>(Config<Konfiguration3D>(0.05f, false));
    k3->SetRectangle(0, 0, 4, 2);
    grids.push_back({std::move(k3), 203, 203, -0.02f, -0.01f, 0.02f, 0.01f});

    const BeobachterRechteck observer({0, 0}, {8, 4});
    AutoResetEvent interrupt;
    for (const Grid& g : grids) {
        ASSERT_EQ(g.config->GetSampleCount(), g.columns * g.rows);
        for (auto& exciter : AllKinds()) {
            std::vector<Phasor> buf(static_cast<std::size_t>(g.columns) * g.rows);
            observer.AccumulateField(*exciter, buf.data(), *g.config, interrupt);
            const int probes[][2] = {{0, 0}, {g.columns - 1, g.rows - 1}, {g.columns - 1, 0}, {0, g.rows - 1},
                                     {17, 123}, {g.columns / 2, g.rows / 3}};
            for (const auto& cr : probes) {
                const int c = cr[0], r = cr[1];
                const ScenePoint pos{g.x0 + c * g.dx, g.y0 + r * g.dy};
                const auto expected = FieldAt(*exciter, pos);
                EXPECT_NEAR(std::abs(Z(buf[r * g.columns + c]) - expected), 0.0f, kPositionTolerance)
                    << "column " << c << " row " << r << " of " << g.columns;
            }
            for (const Phasor& p : buf)
                ASSERT_TRUE(std::isfinite(p.re) && std::isfinite(p.im));
        }
    }
    EXPECT_FALSE(interrupt.IsSet());
}

// A segment observer from (0, 0) to (4, 0) with 400 samples: the first at
// (0.01, 0), the last at (4, 0); reversing the end points reverses the
// profile; coinciding end points sample the same point N times.
TEST(ObserverField, SegmentObserverSamples)
{
    AutoResetEvent interrupt;
    const int n = 400;
    for (auto& exciter : AllKinds()) {
        const BeobachterStrecke forward({0, 0}, {4, 0});
        const BeobachterStrecke backward({4, 0}, {0, 0});
        std::vector<Phasor> a(n), b(n);
        forward.AccumulateField(*exciter, a.data(), Config1D(n, forward), interrupt);
        backward.AccumulateField(*exciter, b.data(), Config1D(n, backward), interrupt);
        for (int i : {0, 1, 137, n - 1})
            EXPECT_NEAR(std::abs(Z(a[i]) - FieldAt(*exciter, {0.01f * (i + 1), 0.0f})), 0.0f, kPositionTolerance) << i;
        // Sample i of the reversed observer lies where sample n-2-i of the
        // forward one does (each omits its own first end point).
        for (int i : {0, 200, n - 2})
            EXPECT_NEAR(std::abs(Z(b[i]) - Z(a[n - 2 - i])), 0.0f, kPositionTolerance) << i;

        const BeobachterStrecke dot({1.5f, 0.5f}, {1.5f, 0.5f});
        std::vector<Phasor> c(7);
        dot.AccumulateField(*exciter, c.data(), Config1D(7, dot), interrupt);
        for (const Phasor& p : c)
            EXPECT_EQ(std::abs(Z(p) - Z(c[0])), 0.0f);
        EXPECT_NEAR(std::abs(Z(c[0]) - FieldAt(*exciter, {1.5f, 0.5f})), 0.0f, 1e-5f);
    }
    // No samples: nothing is touched.
    const BeobachterStrecke observer({0, 0}, {1, 0});
    Phasor untouched{3.0f, 4.0f};
    ErregerPunkt point(0, 1.0f, 0.0f, {0, 0});
    observer.AccumulateField(point, &untouched, Config1D(0, observer), interrupt);
    EXPECT_EQ(untouched.re, 3.0f);
    EXPECT_EQ(untouched.im, 4.0f);
}

// Centre (0, 0), apex (1, 0), N = 4: samples 3, 2, 1, 0 at -90, -45, 0 and 45 degrees.
TEST(ObserverField, HalfCircleSamples)
{
    const BeobachterTeilkreis screen({0, 0}, {1, 0});
    const double angles[] = {45, 0, -45, -90};
    AutoResetEvent interrupt;
    for (int i = 0; i < 4; ++i) {
        const ScenePoint p = screen.SamplePosition(i, 4);
        EXPECT_NEAR(p.x, std::cos(angles[i] * M_PI / 180), 1e-6) << i;
        EXPECT_NEAR(p.y, std::sin(angles[i] * M_PI / 180), 1e-6) << i;
    }
    // The apex is sample N/2 - 1 for even N, on a rotated screen too.
    const BeobachterTeilkreis rotated({1, 2}, {1, 4});
    const ScenePoint apex = rotated.SamplePosition(49, 100);
    EXPECT_NEAR(apex.x, 1.0f, 1e-6f);
    EXPECT_NEAR(apex.y, 4.0f, 1e-6f);
    for (auto& exciter : AllKinds()) {
        std::vector<Phasor> buf(4);
        screen.AccumulateField(*exciter, buf.data(), Config1D(4, screen), interrupt);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(std::abs(Z(buf[i]) - FieldAt(*exciter, screen.SamplePosition(i, 4))), 0.0f, 1e-5f) << i;
    }
}

TEST(ObserverField, PointObserverValues)
{
    // On a point exciter with amplitude 1 and phase 0: (1, 0).
    ErregerPunkt point(0, 1.0f, 0.0f, {2.5f, -1.0f});
    const auto z = FieldAt(point, {2.5f, -1.0f}, 1.0f);
    EXPECT_FLOAT_EQ(z.real(), 1.0f);
    EXPECT_NEAR(z.imag(), 0.0f, 1e-7f);
    // The damping flag reaches the point exciter, not the line exciter.
    EXPECT_NEAR(std::abs(FieldAt(point, {6.5f, -1.0f}, 1.0f, true)), 0.5f, 1e-6f);
    ErregerLinie line(0, 1.0f, 0.0f, {0, 0}, {0, 1});
    EXPECT_NEAR(std::abs(FieldAt(line, {40.0f, 3.0f}, 1.0f, true)), 1.0f, 1e-6f);
    // A configuration without a wavelength adds nothing (and nothing non-finite).
    for (auto& exciter : AllKinds())
        EXPECT_EQ(std::abs(FieldAt(*exciter, {1, 1}, 0.0f)), 0.0f);
}

// Exciter data that is not finite (a damaged file) contributes nothing rather
// than spoiling the field with NaN; huge but finite data stays finite.
TEST(ObserverField, NonFiniteExciterDataContributesNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<std::unique_ptr<Erreger>> bad;
    bad.push_back(std::make_unique<ErregerPunkt>(0, nan, 0.0f, ScenePoint{1, 1}));
    bad.push_back(std::make_unique<ErregerPunkt>(0, 1.0f, inf, ScenePoint{1, 1}));
    bad.push_back(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{nan, 1}));
    bad.push_back(std::make_unique<ErregerLinie>(0, 1.0f, 0.0f, ScenePoint{0, 0}, ScenePoint{inf, 1}));
    bad.push_back(std::make_unique<ErregerStrecke>(0, 1.0f, 0.0f, ScenePoint{0, nan}, ScenePoint{1, 1}, 10));
    bad.push_back(std::make_unique<ErregerNEck>(0, 1.0f, nan, ScenePoint{0, 0}, ScenePoint{1, 1}, 6));
    const auto config = Config2D(16, 8, 0, 0, 4, 2, 0.5f, true);
    const BeobachterRechteck rect({0, 0}, {4, 2});
    AutoResetEvent interrupt;
    for (auto& exciter : bad) {
        std::vector<Phasor> buf(16 * 8);
        rect.AccumulateField(*exciter, buf.data(), config, interrupt);
        for (const Phasor& p : buf)
            ASSERT_TRUE(p.re == 0.0f && p.im == 0.0f);
    }
    ErregerStrecke huge(0, 1.0f, 0.0f, {-3e38f, 1.0f}, {3e38f, -1.0f}, 10);
    std::vector<Phasor> buf(16 * 8);
    rect.AccumulateField(huge, buf.data(), config, interrupt);
    for (const Phasor& p : buf)
        ASSERT_TRUE(std::isfinite(p.re) && std::isfinite(p.im));
}

// An n-gon with 4 corners, amplitude 2 and phase 90 degrees gives the field of
// four point exciters at its vertices, in every observer.
TEST(ObserverField, NGonEqualsItsPointExciters)
{
    const float phase = 90.0f * kDegToRad;
    ErregerNEck square(0, 2.0f, phase, {1.0f, 1.0f}, {1.5f, 1.0f}, 4);
    const ScenePoint corners[] = {{1.5f, 1.0f}, {1.0f, 1.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
    AutoResetEvent interrupt;
    const auto rectConfig = Config2D(64, 32, 0, 0, 4, 2, 0.3f, true);
    const BeobachterRechteck rect({0, 0}, {4, 2});
    const BeobachterStrecke line({-1, -1}, {3, 2});
    const auto lineConfig = Config1D(50, line, 0.3f, true);
    std::vector<Phasor> groupGrid(64 * 32), pointsGrid(64 * 32), groupLine(50), pointsLine(50);
    rect.AccumulateField(square, groupGrid.data(), rectConfig, interrupt);
    line.AccumulateField(square, groupLine.data(), lineConfig, interrupt);
    for (const ScenePoint& c : corners) {
        ErregerPunkt p(0, 2.0f, phase, c);
        rect.AccumulateField(p, pointsGrid.data(), rectConfig, interrupt);
        line.AccumulateField(p, pointsLine.data(), lineConfig, interrupt);
    }
    for (std::size_t i = 0; i < groupGrid.size(); ++i)
        ASSERT_NEAR(std::abs(Z(groupGrid[i]) - Z(pointsGrid[i])), 0.0f, 1e-5f) << i;
    for (std::size_t i = 0; i < groupLine.size(); ++i)
        ASSERT_NEAR(std::abs(Z(groupLine[i]) - Z(pointsLine[i])), 0.0f, 1e-5f) << i;
}

// An interrupt set during a 2D computation stops the rectangle observer after
// the current row: only the last row gets this exciter's contribution, for a
// group that of all its members (rows are summed with every source at once).
// The event stays set for the caller.
TEST(ObserverField, InterruptStopsAfterTheCurrentRow)
{
    const auto config = Config2D(40, 10, 0, 0, 4, 1, 1.0f);
    const BeobachterRechteck rect({0, 0}, {4, 1});
    ErregerPunkt point(0, 1.0f, 0.0f, {2.0f, 0.5f});
    ErregerAufLinie row(0, 1.0f, 0.0f, {0.0f, 0.2f}, {4.0f, 0.2f}, 3);
    for (Erreger* exciter : {static_cast<Erreger*>(&point), static_cast<Erreger*>(&row)}) {
        AutoResetEvent interrupt;
        interrupt.Set();
        std::vector<Phasor> buf(400), full(400);
        rect.AccumulateField(*exciter, buf.data(), config, interrupt);
        EXPECT_TRUE(interrupt.IsSet());
        AutoResetEvent quiet;
        rect.AccumulateField(*exciter, full.data(), config, quiet);
        for (int i = 0; i < 400; ++i) {
            if (i < 360)
                ASSERT_EQ(std::abs(Z(buf[i])), 0.0f) << i;
            else
                ASSERT_EQ(std::abs(Z(buf[i]) - Z(full[i])), 0.0f) << i;
        }
    }
}

} // namespace
} // namespace ond
