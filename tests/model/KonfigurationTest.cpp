/*
 * Tests the Konfiguration classes, which map between scene coordinates, window pixels and the 3D
 * GL space and decide when a computation must be redone. Small observer types made from Objekt and
 * one shape feed ReadObserver, and each configuration class takes only its own shape from them.
 * Other tests pin the numbers of the mappings and sample grids, the fields that Differs compares
 * for 2D and 0D, and what CopyFrom copies. They also check that zero, subnormal, huge, infinite or
 * NaN inputs give finite or clamped results.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "model/Gerade.h"
#include "model/Konfiguration.h"
#include "model/Objekt.h"
#include "model/Teilkreis.h"

namespace ond {
namespace {

// Minimal observers: an Objekt carrying one shape, as the real observers do.
template <class Shape>
struct ShapeObserver : Objekt, Shape {
    using Shape::Shape;
    // Drawing and hit testing are stubs; the tests need only the shape's stored points and the
    // Objekt base.
    void Draw(Canvas&, const Konfiguration2D&) const override {}
    void Draw3D(Gl3D&, const Konfiguration3D&) const override {}
    float Distance(ScenePoint) const override { return 0.0f; }
};

using PointObserver = ShapeObserver<ObjektPunkt>;
using RectObserver = ShapeObserver<ObjektRechteck>;
using SegmentObserver = ShapeObserver<Gerade>;
using ArcObserver = ShapeObserver<Teilkreis>;

// Normal and selected colors for the observer constructors; no test reads them.
constexpr ColorRef kG = kObserverColor;
constexpr ColorRef kDG = kObserverSelectedColor;

// True when neither coordinate is NaN or infinite.
bool Finite(ScenePoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

TEST(Konfiguration3D, SectionOverEightByFour)
{
    Konfiguration3D k;
    // For the 8 by 4 rectangle glScale is 4 / 8 = 0.5, and SceneToGL centers the rectangle, so the
    // corner (0, 0) maps to (-4 × 0.5, -2 × 0.5) = (-2, -1).
    k.ReadObserver(RectObserver(kG, kDG, {0, 0}, {8, 4}));
    EXPECT_FLOAT_EQ(k.extentX, 8.0f);
    EXPECT_FLOAT_EQ(k.extentY, 4.0f);
    EXPECT_FLOAT_EQ(k.longerExtent, 8.0f);
    EXPECT_FLOAT_EQ(k.cellStepX, 0.02f);
    EXPECT_FLOAT_EQ(k.cellStepY, 0.01f);
    EXPECT_FLOAT_EQ(k.glScale, 0.5f);
    const ScenePoint gl = k.SceneToGL(0, 0);
    EXPECT_FLOAT_EQ(gl.x, -2.0f);
    EXPECT_FLOAT_EQ(gl.y, -1.0f);
    // The sample step is twice the cell step, the last sample lies one step past the far corner at
    // (8 + 0.04, 4 + 0.02), and 41209 samples are the 203 × 203 grid.
    const ScenePoint step = k.GetSampleStep();
    EXPECT_FLOAT_EQ(step.x, 0.04f);
    EXPECT_FLOAT_EQ(step.y, 0.02f);
    const ScenePoint last = k.GetLastSamplePosition();
    EXPECT_FLOAT_EQ(last.x, 8.04f);
    EXPECT_FLOAT_EQ(last.y, 4.02f);
    EXPECT_EQ(k.GetSampleCount(), 41209);
    EXPECT_EQ(k.GetGridSize().columns, 203);
    EXPECT_EQ(k.GetGridSize().rows, 203);
}

TEST(Konfiguration3D, SquareTakesTheSecondBranch)
{
    Konfiguration3D k;
    // Equal extents of 2 give glScale 4 / 2 = 2 and the same cell step on both axes.
    k.SetRectangle(1, 1, 3, 3);
    EXPECT_FLOAT_EQ(k.cellStepX, 0.02f);
    EXPECT_FLOAT_EQ(k.cellStepY, 0.02f);
    EXPECT_FLOAT_EQ(k.longerExtent, 2.0f);
    EXPECT_FLOAT_EQ(k.glScale, 2.0f);
}

TEST(Konfiguration2D, PixelSceneMapping)
{
    Konfiguration2D k;
    k.width = 400;
    k.height = 300;
    k.x1 = -2;
    k.y1 = 1;
    k.x2 = 2;
    k.y2 = 4;
    // 4 scene units across 400 pixels give 100 pixels per unit; pixel (150, 50) is 1.5 and 0.5
    // units past (x1, y1) = (-2, 1), so pixel y grows with scene y.
    EXPECT_FLOAT_EQ(k.PixelsPerUnit(), 100.0f);
    EXPECT_EQ(k.PixelToScene(0, 0), (ScenePoint{-2.0f, 1.0f}));
    EXPECT_EQ(k.PixelToScene(150, 50), (ScenePoint{-0.5f, 1.5f}));
    EXPECT_EQ(k.SceneToPixel(0, 1), (PixelPoint{200, 0}));
    // Truncation toward zero, not flooring: just left of x1 is still column 0.
    EXPECT_EQ(k.SceneToPixel(-2.005f, 0.995f), (PixelPoint{0, 0}));
    // (-2.5, 0) lies 0.5 and 1 units before the corner, giving -50 and -100: negative pixels are
    // kept, not clamped to 0.
    EXPECT_EQ(k.SceneToPixel(-2.5f, 0.0f), (PixelPoint{-50, -100}));
    const ScenePoint step = k.GetSampleStep();
    EXPECT_FLOAT_EQ(step.x, 0.01f);
    EXPECT_FLOAT_EQ(step.y, 0.01f);
    // The step is 1 / 100 = 0.01, the last sample is (x2, y2) itself, and the count is 400 × 300.
    EXPECT_EQ(k.GetLastSamplePosition(), (ScenePoint{2.0f, 4.0f}));
    EXPECT_EQ(k.GetSampleCount(), 120000);
}

TEST(Konfiguration, SetClientSizeAndReadDocument)
{
    Konfiguration2D k;
    // Width and height are the differences of the corner coordinates: 410 − 10 and 320 − 20.
    k.SetClientSize(10, 20, 410, 320);
    EXPECT_EQ(k.width, 400);
    EXPECT_EQ(k.height, 300);
    // The SceneSettings values arrive as wavelength, time and damping in that order.
    k.ReadDocument(SceneSettings{2.5f, -1.0f, 1});
    EXPECT_EQ(k.wavelength, 2.5f);
    EXPECT_EQ(k.time, -1.0f);
    EXPECT_EQ(k.damping, 1);
}

TEST(Konfiguration, ReadObserverTakesTheMatchingShapeOnly)
{
    // Each class keeps its fields when handed another shape: 0D takes only a point, 1D a segment
    // or an arc (the arc's two points become x1, y1 and x2, y2), and 2D a rectangle.
    const PointObserver point(kG, kDG, 1.5f, -2.0f);
    const SegmentObserver segment(kG, kDG, 0, {1, 2}, {3, 4});
    const ArcObserver arc(kG, kDG, {5, 6}, {7, 8});
    const RectObserver rect(kG, kDG, {0, 0}, {8, 4});

    Konfiguration0D k0;
    k0.ReadObserver(point);
    EXPECT_EQ(k0.x, 1.5f);
    EXPECT_EQ(k0.y, -2.0f);
    k0.ReadObserver(rect); // mismatch keeps the point
    EXPECT_EQ(k0.x, 1.5f);

    Konfiguration1D k1;
    k1.ReadObserver(segment);
    EXPECT_EQ(k1.x2, 3.0f);
    k1.ReadObserver(arc);
    EXPECT_EQ(k1.x1, 5.0f);
    EXPECT_EQ(k1.y2, 8.0f);
    k1.ReadObserver(point);
    EXPECT_EQ(k1.x1, 5.0f);

    Konfiguration2D k2;
    k2.ReadObserver(rect);
    EXPECT_EQ(k2.x2, 8.0f);
    k2.ReadObserver(segment);
    EXPECT_EQ(k2.x2, 8.0f);
}

TEST(Konfiguration1D, StepDividesByWidth)
{
    Konfiguration1D k;
    k.width = 4;
    k.x1 = 1;
    k.y1 = 0;
    k.x2 = 3;
    k.y2 = -2;
    // Width 4 over the segment from (1, 0) to (3, -2) gives steps of 2 / 4 and -2 / 4 and four
    // samples.
    EXPECT_EQ(k.GetSampleCount(), 4);
    EXPECT_FLOAT_EQ(k.GetSampleStep().x, 0.5f);
    EXPECT_FLOAT_EQ(k.GetSampleStep().y, -0.5f);
    EXPECT_EQ(k.GetLastSamplePosition(), (ScenePoint{0, 0}));
}

// Differs: each row changes one field of a valid pair and states whether the
// configurations must then count as different.
struct DiffersCase {
    // change alters one field of a copy; the flags give the expected result for a 2D and for a 0D
    // pair.
    const char* name;
    void (*change)(Konfiguration&);
    bool differs2D;
    bool differs0D;
};

// time and markerRadius never count, displayMode counts for 0D only, and every other field counts
// for both; a NaN wavelength must count as a change although every comparison with NaN is false.
const DiffersCase kDiffersCases[] = {
    {"nothing", [](Konfiguration&) {}, false, false},
    {"time", [](Konfiguration& k) { k.time = 1.0f; }, false, false},
    {"markerRadius", [](Konfiguration& k) { k.markerRadius = 9; }, false, false},
    {"displayMode", [](Konfiguration& k) { k.displayMode = 2; }, false, true},
    {"wavelength", [](Konfiguration& k) { k.wavelength = 2.0f; }, true, true},
    {"wavelength NaN", [](Konfiguration& k) { k.wavelength = std::numeric_limits<float>::quiet_NaN(); }, true, true},
    {"damping", [](Konfiguration& k) { k.damping = 1; }, true, true},
    {"width", [](Konfiguration& k) { k.width = 11; }, true, true},
    {"height", [](Konfiguration& k) { k.height = 11; }, true, true},
    {"bitsPerPixel", [](Konfiguration& k) { k.bitsPerPixel = 16; }, true, true},
    {"invalid", [](Konfiguration& k) { k.invalid = 1; }, true, true},
};

template <class K>
K ValidConfig()
{
    // Sets size, bit depth and wavelength and clears invalid so that Differs compares the fields;
    // a default-made configuration is invalid and would differ from anything.
    K k;
    k.width = 10;
    k.height = 10;
    k.bitsPerPixel = 32;
    k.wavelength = 1.0f;
    k.invalid = 0;
    return k;
}

TEST(Konfiguration, DiffersRules)
{
    for (const auto& c : kDiffersCases) {
        SCOPED_TRACE(c.name);
        const auto a2 = ValidConfig<Konfiguration2D>();
        auto b2 = a2;
        c.change(b2);
        // Both directions are checked, so Differs must give the same answer either way for each
        // field.
        EXPECT_EQ(a2.Differs(b2), c.differs2D);
        EXPECT_EQ(b2.Differs(a2), c.differs2D);

        const auto a0 = ValidConfig<Konfiguration0D>();
        auto b0 = a0;
        c.change(b0);
        EXPECT_EQ(a0.Differs(b0), c.differs0D);
        EXPECT_EQ(b0.Differs(a0), c.differs0D);
    }
}

TEST(Konfiguration, DiffersOnGeometry)
{
    auto a0 = ValidConfig<Konfiguration0D>();
    auto b0 = a0;
    b0.y = 0.5f;
    EXPECT_TRUE(a0.Differs(b0));

    auto a1 = ValidConfig<Konfiguration1D>();
    auto b1 = a1;
    b1.x2 = 0.5f;
    EXPECT_TRUE(a1.Differs(b1));

    auto a3 = ValidConfig<Konfiguration3D>();
    auto b3 = a3;
    b3.SetRectangle(0, 0, 1, 1);
    // SetRectangle changes the derived 3D fields, and the same call on the other side makes the
    // two equal again.
    EXPECT_TRUE(a3.Differs(b3));
    a3.SetRectangle(0, 0, 1, 1);
    EXPECT_FALSE(a3.Differs(b3));

    // Another class never compares equal.
    EXPECT_TRUE(a0.Differs(a1));
}

TEST(Konfiguration, CopyFromCopiesEveryFieldAndClearsInvalid)
{
    auto target = ValidConfig<Konfiguration3D>();
    target.time = 0.75f;
    target.displayMode = 3;
    target.markerRadius = 7;
    target.damping = 1;
    target.SetRectangle(-1, -1, 3, 1);
    Konfiguration3D computed; // invalid until the first completed computation
    EXPECT_TRUE(computed.Differs(target));
    // CopyFrom takes every field, including time and markerRadius that Differs ignores and the
    // derived glScale and cellStepY, and clears invalid.
    computed.CopyFrom(target);
    EXPECT_EQ(computed.invalid, 0);
    EXPECT_EQ(computed.displayMode, 3u);
    EXPECT_EQ(computed.markerRadius, 7);
    EXPECT_EQ(computed.time, 0.75f);
    EXPECT_EQ(computed.glScale, target.glScale);
    EXPECT_EQ(computed.cellStepY, target.cellStepY);
    EXPECT_FALSE(computed.Differs(target));

    // A configuration of another class is refused and marked incomplete.
    Konfiguration2D other = ValidConfig<Konfiguration2D>();
    // A 3D source is refused by a 2D target, which is then marked invalid.
    other.CopyFrom(target);
    EXPECT_EQ(other.invalid, 1);
}

// Zero and degenerate extents must never put inf or NaN into a pixel, a
// sample position or an integer conversion.
TEST(Konfiguration, ZeroExtentsStayFinite)
{
    // A height of 0 and a zero-size scene rectangle: every result must stay finite, and (x1, y1)
    // still maps to pixel (0, 0).
    Konfiguration2D k2;
    k2.width = 400;
    k2.height = 0;
    k2.x1 = k2.x2 = 3.0f;
    k2.y1 = k2.y2 = -1.0f;
    EXPECT_TRUE(std::isfinite(k2.PixelsPerUnit()));
    EXPECT_TRUE(Finite(k2.PixelToScene(17, -4)));
    EXPECT_TRUE(Finite(k2.GetSampleStep()));
    EXPECT_EQ(k2.SceneToPixel(3.0f, -1.0f), (PixelPoint{0, 0}));

    // A default window has no size, yet PixelToScene must still give finite values.
    Konfiguration2D noWindow;
    noWindow.x2 = 4.0f;
    EXPECT_TRUE(Finite(noWindow.PixelToScene(5, 5)));

    Konfiguration1D k1;
    k1.width = 0;
    k1.x2 = 2.0f;
    EXPECT_TRUE(Finite(k1.GetSampleStep()));

    // A point-sized rectangle: SafeExtent turns the zero longer extent into 1, so glScale is 4 / 1
    // = 4.
    Konfiguration3D k3;
    k3.SetRectangle(2, 2, 2, 2);
    EXPECT_EQ(k3.longerExtent, 1.0f);
    EXPECT_EQ(k3.glScale, 4.0f);
    for (float v : {k3.cellStepX, k3.cellStepY, k3.extentX, k3.extentY})
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_TRUE(Finite(k3.SceneToGL(5, -5)));
    EXPECT_TRUE(Finite(k3.GetLastSamplePosition()));

    Konfiguration3D thin;
    thin.SetRectangle(0, 0, 4, 0);
    // For 4 by 0, glScale is 4 / 4 = 1 from the longer side, and the zero side gives a cell step
    // of 0.
    EXPECT_FLOAT_EQ(thin.glScale, 1.0f);
    EXPECT_EQ(thin.cellStepY, 0.0f);

    Konfiguration3D noCells;
    // With gridCells 0 the sample step must still come out finite.
    noCells.gridCells = 0;
    noCells.SetRectangle(0, 0, 1, 1);
    EXPECT_TRUE(Finite(noCells.GetSampleStep()));
}

TEST(Konfiguration, TinyAndHugeValuesAreClampedBeforeConversion)
{
    Konfiguration2D k;
    // Two billion pixels over an extent of 1e-40 would need a scale beyond the float range;
    // PixelsPerUnit must stay finite, and SceneToPixel then clamps to ±kPixelLimit.
    k.width = 2000000000;
    k.x1 = 0.0f;
    k.x2 = 1e-40f; // subnormal: the scale would overflow float
    EXPECT_TRUE(std::isfinite(k.PixelsPerUnit()));
    EXPECT_EQ(k.SceneToPixel(1.0f, -1.0f), (PixelPoint{kPixelLimit, -kPixelLimit}));
    EXPECT_TRUE(Finite(k.PixelToScene(INT_MAX, INT_MIN)));

    k.x2 = 4.0f;
    k.width = 400;
    // Coordinates near the float limit and infinities clamp to ±kPixelLimit, while NaN maps to 0.
    EXPECT_EQ(k.SceneToPixel(3e38f, -3e38f), (PixelPoint{kPixelLimit, -kPixelLimit}));
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(k.SceneToPixel(inf, -inf), (PixelPoint{kPixelLimit, -kPixelLimit}));
    EXPECT_EQ(k.SceneToPixel(nan, nan), (PixelPoint{0, 0}));

    EXPECT_EQ(ClampPixel(1e300), kPixelLimit);
    // ClampPixel truncates toward zero, as SceneToPixel does, so -2.9 gives -2.
    EXPECT_EQ(ClampPixel(-2.9), -2);
    // SafeExtent replaces 0 and NaN by 1 and keeps a negative extent; SafeQuotient caps 1 / 1e-45,
    // about 7e44, at the float maximum.
    EXPECT_EQ(SafeExtent(0.0f), 1.0f);
    EXPECT_EQ(SafeExtent(-2.0f), -2.0f);
    EXPECT_EQ(SafeExtent(nan), 1.0f);
    EXPECT_EQ(SafeQuotient(1.0, 1e-45f), std::numeric_limits<float>::max());
}

} // namespace
} // namespace ond
