/*
 * Checks how the shape classes draw themselves: in pixels on a recording canvas, and as primitives
 * on a recording 3D backend. It also checks how they measure distance and clip lines. Each test
 * builds a shape with an unselected and a selected colour. It then calls Draw, Draw3D or
 * Draw3DWall with a configuration from PixelConfig or Section and a selection flag, and compares
 * the recorded operations or vertices with values traced by hand. The static Grafik helpers come
 * first, because the shape tests reuse their counts: at 20 steps a sphere is ten quad strips, and
 * a tube or arc wall is one strip of 42 vertices.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "model/Gerade.h"
#include "model/Grafik.h"
#include "model/Konfiguration.h"
#include "model/Teilkreis.h"
#include "platform/Gl3D.h"
#include "platform/RecordingCanvas.h"

namespace ond {
namespace {

// Outline colour for the wide under-band of every shape and for the rim of every marker disc.
constexpr ColorRef kBlack = 0;
constexpr ColorRef kG = kObserverColor;
constexpr ColorRef kDG = kObserverSelectedColor;

// One pixel per scene unit, origin at the top-left pixel.
Konfiguration2D PixelConfig(int w = 400, int h = 300)
{
    Konfiguration2D k;
    k.width = w;
    k.height = h;
    k.x2 = static_cast<float>(w);
    k.y2 = static_cast<float>(h);
    k.invalid = 0;
    return k;
}

// Builds a 3D configuration over a scene rectangle, in amplitude mode unless told otherwise. The
// tests below rely on the section width spanning 4 GL units centred on 0. For x 0..8, scene x 12
// maps to (12 - 0) * 0.5 - 2 = 4, and on a section 4 wide the scale is 1.
Konfiguration3D Section(float x1, float y1, float x2, float y2, unsigned mode = DisplayAmplitude)
{
    Konfiguration3D k;
    k.SetRectangle(x1, y1, x2, y2);
    k.displayMode = mode;
    return k;
}

// True when no position or normal component of any recorded vertex is NaN or infinite. It is used
// where degenerate input is allowed to record something, so only finiteness can be required.
bool AllFinite(const RecordingGl3D& gl)
{
    for (const auto& p : gl.Primitives())
        for (const auto& v : p.vertices)
            for (float f : {v.x, v.y, v.z, v.nx, v.ny, v.nz})
                if (!std::isfinite(f))
                    return false;
    return true;
}

// A marker disc is an ellipse whose box runs from 3 pixels before to 5 pixels past the point. For
// example, point (100, 50) gives (97, 47) to (105, 55). It is drawn with a one-pixel black pen and
// a brush of the fill colour.
void ExpectDisc(const CanvasOp& op, PixelPoint p, ColorRef fill)
{
    ASSERT_EQ(op.kind, CanvasOp::Kind::Ellipse);
    EXPECT_EQ(op.points[0], (PixelPoint{p.x - 3, p.y - 3}));
    EXPECT_EQ(op.points[1], (PixelPoint{p.x + 5, p.y + 5}));
    EXPECT_EQ(op.pen, (Pen{1, kBlack}));
    EXPECT_EQ(op.brush, (Brush{fill, false}));
}

// --- Point --------------------------------------------------------------------

TEST(ObjektPunkt, DiscAtPixelAndColourBySelection)
{
    const ObjektPunkt p(kG, kDG, 100, 50);
    RecordingCanvas canvas;
    const Pen oldPen = canvas.CurrentPen();
    const Brush oldBrush = canvas.CurrentBrush();
    // Selection 0 draws in the first colour and selection 1 in the selected colour, at the same
    // place.
    p.Draw(canvas, PixelConfig(), 0);
    p.Draw(canvas, PixelConfig(), 1);
    ASSERT_EQ(canvas.Ops().size(), 2u);
    ExpectDisc(canvas.Ops()[0], {100, 50}, kG);
    ExpectDisc(canvas.Ops()[1], {100, 50}, kDG);
    EXPECT_EQ(canvas.Ops()[0].points[0], (PixelPoint{97, 47}));
    EXPECT_EQ(canvas.Ops()[0].points[1], (PixelPoint{105, 55}));
    // Drawing must put back the pen and brush it found, so shapes drawn one after another do not
    // leak state.
    EXPECT_EQ(canvas.CurrentPen(), oldPen);
    EXPECT_EQ(canvas.CurrentBrush(), oldBrush);
}

TEST(Grafik, MaterialFromColourBytes)
{
    RecordingGl3D gl;
    // Colour refs hold red in the low byte, then green, then blue. So 0xFF is full red, and 0x7F
    // in the second colour becomes 127/255 in the material.
    const Grafik red(0x000000FF, 0x0000007F);
    // Selection 0 takes the first colour; the fourth material component, alpha, comes out as 1.
    red.SetMaterial(gl, 0);
    EXPECT_FLOAT_EQ(gl.Material()[0], 1.0f);
    EXPECT_FLOAT_EQ(gl.Material()[1], 0.0f);
    EXPECT_FLOAT_EQ(gl.Material()[2], 0.0f);
    EXPECT_FLOAT_EQ(gl.Material()[3], 1.0f);
    red.SetMaterial(gl, 1);
    EXPECT_NEAR(gl.Material()[0], 127.0f / 255.0f, 1e-6);
    const Grafik blue(0x00FF0000, 0);
    blue.SetMaterial(gl, 0);
    EXPECT_FLOAT_EQ(gl.Material()[2], 1.0f);
    EXPECT_FLOAT_EQ(gl.Material()[0], 0.0f);
}

TEST(Grafik, SphereIsAClosedBallOfQuadStrips)
{
    RecordingGl3D gl;
    // Centre (1, 2, 3), radius 0.5, 20 steps: the test expects 10 latitude strips, each of 21
    // vertex pairs.
    Grafik::DrawSphere(gl, 1.0f, 2.0f, 3.0f, 0.5f, 20);
    ASSERT_EQ(gl.Primitives().size(), 10u);
    for (const auto& strip : gl.Primitives()) {
        EXPECT_EQ(strip.kind, Gl3DPrimitive::Kind::QuadStrip);
        ASSERT_EQ(strip.vertices.size(), 42u);
        for (const auto& v : strip.vertices) {
            // Every vertex lies on the sphere, and its normal is the unit vector from the centre,
            // checked on x as offset = radius * nx.
            EXPECT_NEAR(std::hypot(v.x - 1.0f, v.y - 2.0f, v.z - 3.0f), 0.5f, 1e-5);
            EXPECT_NEAR(v.x - 1.0f, 0.5f * v.nx, 1e-6);
        }
    }
    // Poles on the y direction.
    EXPECT_NEAR(gl.Primitives().front().vertices[1].y, 1.5f, 1e-6);
    // The first strip starts at the pole below the centre (2 - 0.5 = 1.5), and the last ends at
    // the pole above (2 + 0.5).
    EXPECT_NEAR(gl.Primitives().back().vertices[0].y, 2.5f, 1e-6);
}

TEST(Grafik, TubeAndWallAlongTheirPoints)
{
    RecordingGl3D gl;
    // Axis from A (0,0) to B (2,0) at height z = 1, radius 0.1, 20 steps. The result is one quad
    // strip of 21 A/B pairs around the axis, so 42 vertices.
    Grafik::DrawTube(gl, {0, 0}, {2, 0}, 1.0f, 0.1f, 20);
    ASSERT_EQ(gl.Primitives().size(), 1u);
    const auto& tube = gl.Primitives()[0].vertices;
    ASSERT_EQ(tube.size(), 42u);
    EXPECT_FLOAT_EQ(tube[1].x, 2.0f); // pairs run from A to B
    EXPECT_NEAR(tube.front().y, tube[40].y, 1e-6); // the last pair closes the tube
    // The axis is the line y = 0, z = 1, so every vertex is one radius from it.
    for (const auto& v : tube)
        EXPECT_NEAR(std::hypot(v.y, v.z - 1.0f), 0.1f, 1e-6);

    gl.Clear();
    // A wall from (0,0) to (0,3), spanning z from 1 down to -1, is a single quad. For this
    // direction the normal is nx = -1, the first pair runs top then bottom, and the third vertex
    // is at the B end.
    Grafik::DrawWall(gl, {0, 0}, {0, 3}, 1.0f, -1.0f);
    ASSERT_EQ(gl.Primitives().size(), 1u);
    const auto& wall = gl.Primitives()[0];
    EXPECT_EQ(wall.kind, Gl3DPrimitive::Kind::Quads);
    ASSERT_EQ(wall.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(wall.vertices[0].nx, -1.0f);
    EXPECT_FLOAT_EQ(wall.vertices[0].z, 1.0f);
    EXPECT_FLOAT_EQ(wall.vertices[1].z, -1.0f);
    EXPECT_FLOAT_EQ(wall.vertices[2].y, 3.0f);
}

TEST(Grafik, DegeneratePrimitivesDrawNothing)
{
    RecordingGl3D gl;
    // Coinciding ends give a tube and a wall no direction, so nothing is recorded. The arc wall
    // may record vertices, but they must all be finite.
    Grafik::DrawTube(gl, {1, 1}, {1, 1}, 0.0f, 0.03f, 20);
    Grafik::DrawWall(gl, {1, 1}, {1, 1}, -1.0f, 1.0f);
    EXPECT_TRUE(gl.Primitives().empty());
    Grafik::DrawArcWall(gl, {1, 1}, {1, 1}, kPi, -1.0f, 1.0f, 20);
    EXPECT_TRUE(AllFinite(gl));
}

TEST(Grafik, ArcWallCoversTheOpeningAroundTheRimPoint)
{
    RecordingGl3D gl;
    // Centre (0,0), rim point (2,0), opening pi. The strip sweeps from (0,2) through the rim point
    // at pair 10 (vertex 20) to (0,-2). Each pair is bottom z = -1, then top z = 1.
    Grafik::DrawArcWall(gl, {0, 0}, {2, 0}, kPi, -1.0f, 1.0f, 20);
    ASSERT_EQ(gl.Primitives().size(), 1u);
    const auto& v = gl.Primitives()[0].vertices;
    ASSERT_EQ(v.size(), 42u);
    EXPECT_NEAR(v.front().x, 0.0f, 1e-6);
    EXPECT_NEAR(v.front().y, 2.0f, 1e-6);
    EXPECT_NEAR(v[20].x, 2.0f, 1e-6); // middle of the strip faces the rim point
    EXPECT_NEAR(v.back().y, -2.0f, 1e-6);
    EXPECT_FLOAT_EQ(v[0].z, -1.0f);
    EXPECT_FLOAT_EQ(v[1].z, 1.0f);
}

TEST(ObjektPunkt, ObserverMarkerVisibleInsideSectionOnly)
{
    const auto k = Section(0, 0, 8, 4, DisplayState);
    RecordingGl3D gl;
    // A point exactly on the far corner still counts as inside, so the section border is
    // inclusive; ten primitives are one marker sphere.
    ObjektPunkt(kG, kDG, 8, 4).Draw3D(gl, k, 0); // exactly on the border
    ASSERT_EQ(gl.Primitives().size(), 10u);
    // The tolerance covers the sphere's own extent around its centre height 2/8, which stays the
    // same in state mode.
    EXPECT_NEAR(gl.Primitives()[0].vertices[0].z, 2.0f / 8.0f, 0.03f); // observers ignore the mode
    gl.Clear();
    // Just outside, not even the material is set, so the inside test comes before SetMaterial.
    ObjektPunkt(kG, kDG, 8.1f, 2).Draw3D(gl, k, 0);
    EXPECT_TRUE(gl.Primitives().empty());
    EXPECT_EQ(gl.MaterialCalls(), 0);
}

// --- Rectangle ----------------------------------------------------------------

struct RectDistanceCase {
    ScenePoint c1, c2, q;
    float distance;
};

TEST(ObjektRechteck, DistanceToNearestEdge)
{
    // Inside, the distance is to the nearest edge. For example, (1,2) in 0..2 by 0..3 lies 1 from
    // x = 0, x = 2 and y = 3. Outside a corner it is Euclidean: (5,5) is sqrt(1 + 1) from (4,4). A
    // point-sized rectangle at (1,1) is 5 from (4,5).
    const RectDistanceCase cases[] = {
        {{0, 0}, {4, 4}, {1, 1}, 1.0f},           // inside: nearest edge, not 0
        {{4, 4}, {0, 0}, {1, 1}, 1.0f},           // corners in the other order
        {{0, 0}, {2, 3}, {1, 2}, 1.0f},
        {{2, 3}, {0, 0}, {1, 2}, 1.0f},
        {{0, 0}, {4, 4}, {6, 2}, 2.0f},           // outside beside an edge
        {{0, 0}, {4, 4}, {5, 5}, std::sqrt(2.0f)}, // outside a corner
        {{0, 0}, {4, 4}, {2, 0}, 0.0f},           // on an edge
        {{1, 1}, {1, 1}, {4, 5}, 5.0f},           // a point-sized rectangle
    };
    for (const auto& c : cases) {
        const ObjektRechteck r(kG, kDG, c.c1, c.c2);
        EXPECT_FLOAT_EQ(r.Distance(c.q), c.distance) << c.q.x << "," << c.q.y;
    }
}

TEST(ObjektRechteck, OutlineBandAndCornerDiscs)
{
    const ObjektRechteck r(kG, kDG, {10, 20}, {110, 70});
    RecordingCanvas canvas;
    // Selected: a 5-pixel black polyline goes under a 3-pixel coloured one along the closed
    // outline, then discs mark the two defining corners.
    r.Draw(canvas, PixelConfig(), 1);
    ASSERT_EQ(canvas.Ops().size(), 4u);
    const std::vector<PixelPoint> path{{10, 20}, {110, 20}, {110, 70}, {10, 70}, {10, 20}};
    EXPECT_EQ(canvas.Ops()[0].points, path);
    EXPECT_EQ(canvas.Ops()[0].pen, (Pen{5, kBlack}));
    EXPECT_EQ(canvas.Ops()[1].points, path);
    EXPECT_EQ(canvas.Ops()[1].pen, (Pen{3, kDG}));
    ExpectDisc(canvas.Ops()[2], {10, 20}, kDG);
    ExpectDisc(canvas.Ops()[3], {110, 70}, kDG);
    // Afterwards the current pen is one pixel wide in colour 0.
    EXPECT_EQ(canvas.CurrentPen(), (Pen{1, 0}));
}

TEST(ObjektRechteck, FourWallsAndNoneForAFlatSide)
{
    const auto k = Section(0, 0, 8, 4);
    RecordingGl3D gl;
    // One wall per side. The first side starts at scene (0,0), GL x -2, and ends at (8,0), GL x 2.
    // Its first pair is top z 0.5, then bottom -0.5.
    ObjektRechteck(kG, kDG, {0, 0}, {8, 4}).Draw3D(gl, k, 0);
    ASSERT_EQ(gl.Primitives().size(), 4u);
    EXPECT_FLOAT_EQ(gl.Primitives()[0].vertices[0].x, -2.0f);
    EXPECT_FLOAT_EQ(gl.Primitives()[0].vertices[0].z, 0.5f);
    EXPECT_FLOAT_EQ(gl.Primitives()[0].vertices[1].z, -0.5f);
    EXPECT_FLOAT_EQ(gl.Primitives()[0].vertices[2].x, 2.0f);

    gl.Clear();
    // Corners at the same y make the left and right sides zero-length.
    ObjektRechteck(kG, kDG, {0, 1}, {8, 1}).Draw3D(gl, k, 0);
    EXPECT_EQ(gl.Primitives().size(), 2u); // the two zero-length sides are left out
    EXPECT_TRUE(AllFinite(gl));
}

// --- Straight line ------------------------------------------------------------

struct ClipCase {
    const char* name;
    ScenePoint p1, p2;
    float xa, ya, xb, yb;
    ScenePoint from, to;
    int hits;
};

TEST(Gerade, ClipToRectangle)
{
    // Each case gives the line through p1 and p2, the rectangle corners, the expected entry and
    // exit points and the count of edge hits. A corner counts once for each edge that meets it, so
    // a line through two corners reports 4. A miss reports 0, with both points at the origin. The
    // diagonal y = x leaves -2..2 by -1..1 through y = -1 and y = 1, at (-1,-1) and (1,1).
    const ClipCase cases[] = {
        {"diagonal", {0, 0}, {1, 1}, -2, -1, 2, 1, {-1, -1}, {1, 1}, 2},
        {"through two corners", {2, -1}, {-2, 1}, -2, -1, 2, 1, {2, -1}, {-2, 1}, 4},
        {"through the first corner", {-2, -1}, {2, 1}, -2, -1, 2, 1, {-2, -1}, {2, 1}, 4},
        {"horizontal above", {-5, -3}, {5, -3}, -2, -1, 2, 1, {0, 0}, {0, 0}, 0},
        {"horizontal below", {0, 4}, {1, 4}, -2, -1, 2, 1, {0, 0}, {0, 0}, 0},
        {"vertical inside", {0.5f, -9}, {0.5f, 9}, -2, -1, 2, 1, {0.5f, -1}, {0.5f, 1}, 2},
        {"along the top edge", {-7, -1}, {7, -1}, -2, -1, 2, 1, {2, -1}, {-2, -1}, 2},
        {"touching one corner", {2, -1}, {3, 0}, -2, -1, 2, 1, {2, -1}, {2, -1}, 2},
        {"missing diagonally", {5, 0}, {6, 1}, -2, -1, 2, 1, {0, 0}, {0, 0}, 0},
        {"corners in other order", {0, 0}, {1, 1}, 2, 1, -2, -1, {1, 1}, {-1, -1}, 2},
        {"degenerate line", {0, 0}, {0, 0}, -2, -1, 2, 1, {0, 0}, {0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ClippedLine r = Gerade::ClipToRectangle(c.p1, c.p2, c.xa, c.ya, c.xb, c.yb);
        EXPECT_EQ(r.hits, c.hits);
        EXPECT_NEAR(r.from.x, c.from.x, 1e-6);
        EXPECT_NEAR(r.from.y, c.from.y, 1e-6);
        EXPECT_NEAR(r.to.x, c.to.x, 1e-6);
        EXPECT_NEAR(r.to.y, c.to.y, 1e-6);
    }
}

TEST(Gerade, IntersectionBranchesAndParallels)
{
    struct Case {
        ScenePoint a1, a2, b1, b2;
        std::optional<ScenePoint> hit;
    };
    // The vertical x = 0 meets y = x + 3 at (0,3), and y = x / 2 meets x = 4 at (4,2). Parallel,
    // collinear, degenerate and nearly parallel (rise 1e-7) pairs give no point.
    const Case cases[] = {
        {{0, 0}, {0, 1}, {-1, 2}, {1, 4}, ScenePoint{0, 3}},   // first line vertical
        {{0, 0}, {2, 1}, {4, -3}, {4, 7}, ScenePoint{4, 2}},   // second line vertical
        {{0, 0}, {1, 1}, {0, 2}, {2, 0}, ScenePoint{1, 1}},    // general case
        {{0, 0}, {1, 1}, {0, 1}, {1, 2}, std::nullopt},        // parallel
        {{0, 0}, {1, 0}, {5, 0}, {7, 0}, std::nullopt},        // collinear
        {{0, 0}, {1, 0}, {3, 3}, {3, 3}, std::nullopt},        // degenerate second line
        {{0, 0}, {1, 0}, {0, 0}, {1, 1e-7f}, std::nullopt},    // nearly parallel
    };
    for (const auto& c : cases) {
        const auto r = Gerade::Intersect(c.a1, c.a2, c.b1, c.b2);
        ASSERT_EQ(r.has_value(), c.hit.has_value());
        if (r) {
            EXPECT_NEAR(r->x, c.hit->x, 1e-6);
            EXPECT_NEAR(r->y, c.hit->y, 1e-6);
        }
    }
    // The edge hit includes both ends and nothing beyond them.
    EXPECT_TRUE(Gerade::HitEdge({0, 0}, {2, 0}, {2, -1}, {2, 1}).has_value());
    // An edge through the start point A also counts. An edge at x = 2.01, just past B, does not,
    // nor does an edge at y = 3 beyond a segment ending at y = 2.
    EXPECT_TRUE(Gerade::HitEdge({0, 0}, {2, 0}, {0, -1}, {0, 1}).has_value());
    EXPECT_FALSE(Gerade::HitEdge({0, 0}, {2, 0}, {2.01f, -1}, {2.01f, 1}).has_value());
    EXPECT_FALSE(Gerade::HitEdge({0, 0}, {0, 2}, {-1, 3}, {1, 3}).has_value());
}

struct LineDistanceCase {
    ScenePoint a, b, q;
    float line, segment;
};

TEST(Gerade, DistancesToLineAndSegment)
{
    // Flag 1 makes an unbounded line, 0 a segment. For a = (0,0), b = (0,2), q = (3,4): the line x
    // = 0 is 3 away, while the segment's nearest point is b, at sqrt(9 + 4).
    const LineDistanceCase cases[] = {
        {{0, 0}, {0, 2}, {3, 4}, 3.0f, std::sqrt(13.0f)},
        {{0, 0}, {1, 0}, {5, 1}, 1.0f, std::sqrt(17.0f)},
        {{0, 0}, {4, 4}, {0, 4}, std::sqrt(8.0f), std::sqrt(8.0f)},
        {{2, 2}, {0, 0}, {-1, -1}, 0.0f, std::sqrt(2.0f)},
        {{1, 1}, {1, 1}, {4, 5}, 5.0f, 5.0f}, // coinciding points: the point distance
    };
    for (const auto& c : cases) {
        const Gerade line(kG, kDG, 1, c.a, c.b);
        const Gerade segment(kG, kDG, 0, c.a, c.b);
        EXPECT_FLOAT_EQ(line.Distance(c.q), c.line);
        EXPECT_FLOAT_EQ(segment.Distance(c.q), c.segment);
    }
}

TEST(Gerade, UnboundedLineBandIsClippedDiscsAtDefiningPoints)
{
    Konfiguration2D k = PixelConfig(400, 200);
    const Gerade g(kExciterColor, kExciterSelectedColor, 1, {100, 100}, {110, 100});
    RecordingCanvas canvas;
    // A horizontal unbounded line at y = 100 is clipped to the 400 by 200 picture, right edge
    // first: (400,100) to (0,100). The defining points still get discs in the unselected colour.
    g.Draw(canvas, k, 0);
    ASSERT_EQ(canvas.Ops().size(), 4u);
    EXPECT_EQ(canvas.Ops()[0].kind, CanvasOp::Kind::Line);
    EXPECT_EQ(canvas.Ops()[0].pen, (Pen{5, kBlack}));
    EXPECT_EQ(canvas.Ops()[1].pen, (Pen{3, kExciterColor}));
    const auto& band = canvas.Ops()[1].points;
    EXPECT_EQ(band[0], (PixelPoint{400, 100}));
    EXPECT_EQ(band[1], (PixelPoint{0, 100}));
    ExpectDisc(canvas.Ops()[2], {100, 100}, kExciterColor);
    ExpectDisc(canvas.Ops()[3], {110, 100}, kExciterColor);
}

TEST(Gerade, MissingLineHasNoBandAndSegmentIsNotClipped)
{
    const Konfiguration2D k = PixelConfig(400, 200);
    RecordingCanvas canvas;
    // An unbounded line at y = -50 misses the picture, so both of its bands are left out.
    Gerade(kG, kDG, 1, {0, -50}, {10, -50}).Draw(canvas, k, 0);
    ASSERT_EQ(canvas.Ops().size(), 2u); // only the two discs
    EXPECT_EQ(canvas.Ops()[0].kind, CanvasOp::Kind::Ellipse);

    canvas.Clear();
    // A segment is drawn between its own end points, even where they lie outside the picture.
    Gerade(kG, kDG, 0, {-100, 10}, {50, 10}).Draw(canvas, k, 1);
    ASSERT_EQ(canvas.Ops().size(), 4u);
    EXPECT_EQ(canvas.Ops()[0].points[0], (PixelPoint{-100, 10}));
    EXPECT_EQ(canvas.Ops()[0].points[1], (PixelPoint{50, 10}));

    canvas.Clear();
    Gerade(kG, kDG, 0, {5, 5}, {5, 5}).Draw(canvas, k, 0); // zero-length band with its discs
    EXPECT_EQ(canvas.Ops().size(), 4u);
}

TEST(Gerade, TubeAtPhaseHeightAndSpheresAtVisiblePoints)
{
    const auto k = Section(0, 0, 8, 4, DisplayState);
    RecordingGl3D gl;
    // Segment from inside to outside the section: one tube, one sphere.
    Gerade(kExciterColor, kExciterSelectedColor, 0, {4, 2}, {12, 2}).Draw3D(gl, k, 0);
    // One tube, plus the 10 strips of a sphere at (4,2), the only defining point inside the
    // section.
    ASSERT_EQ(gl.Primitives().size(), 11u);
    // Expected axis height in state mode for this segment on a section 8 wide.
    const float h = 2.0f * std::sin(0.0f - 3.0f) / 8.0f;
    const auto& tube = gl.Primitives()[0].vertices;
    EXPECT_EQ(tube.size(), 42u);
    // Tube vertices sit 0.03 out along their normals, so subtracting 0.03 times the normal
    // recovers the axis point.
    EXPECT_NEAR(tube[0].z - 0.03f * tube[0].nz, h, 1e-6);
    EXPECT_FLOAT_EQ(tube[1].x - 0.03f * tube[1].nx, 4.0f); // B mapped: (12 - 0) * 0.5 - 2

    // Unbounded line: the tube runs across the section only.
    gl.Clear();
    // Both defining points lie left of the section, so there are no spheres. The tube spans the
    // line's clip from scene x 8 to 0, which is GL 2 to -2.
    Gerade(kExciterColor, kExciterSelectedColor, 1, {-4, 2}, {-3, 2}).Draw3D(gl, k, 0);
    ASSERT_EQ(gl.Primitives().size(), 1u);
    const auto& across = gl.Primitives()[0].vertices;
    EXPECT_NEAR(across[0].x - 0.03f * across[0].nx, 2.0f, 1e-6); // right edge first, as the clip reports
    EXPECT_NEAR(across[1].x - 0.03f * across[1].nx, -2.0f, 1e-6);

    // Coinciding points: no tube, the spheres only, all finite.
    gl.Clear();
    Gerade(kExciterColor, kExciterSelectedColor, 0, {1, 1}, {1, 1}).Draw3D(gl, k, 0);
    // Two spheres of 10 strips each, and no tube between them.
    EXPECT_EQ(gl.Primitives().size(), 20u);
    EXPECT_TRUE(AllFinite(gl));
    gl.Clear();
    Gerade(kExciterColor, kExciterSelectedColor, 1, {1, 1}, {1, 1}).Draw3DWall(gl, k, 0);
    EXPECT_TRUE(gl.Primitives().empty());
}

TEST(Gerade, ObserverWall)
{
    const auto k = Section(0, 0, 8, 4);
    RecordingGl3D gl;
    // A selected observer segment from corner to corner. Its wall goes bottom first here, z -0.5
    // then 0.5, and ends at GL x 2.
    Gerade(kG, kDG, 0, {0, 0}, {8, 4}).Draw3DWall(gl, k, 1);
    ASSERT_EQ(gl.Primitives().size(), 1u);
    const auto& w = gl.Primitives()[0].vertices;
    EXPECT_FLOAT_EQ(w[0].z, -0.5f);
    EXPECT_FLOAT_EQ(w[1].z, 0.5f);
    EXPECT_FLOAT_EQ(w[2].x, 2.0f);
    // 0.003921569 is 1/255, so the selected observer colour's green byte is expected to be 127.
    EXPECT_FLOAT_EQ(gl.Material()[1], 127.0f * 0.003921569f);
}

TEST(Gerade, HugeCoordinatesStayFinite)
{
    const ScenePoint far1{-3e38f, -3e38f};
    const ScenePoint far2{3e38f, 3e38f};
    // The two points are 6e38 apart on each axis, beyond the float range. The distance is clamped
    // to the float maximum instead of becoming infinite.
    EXPECT_EQ(Gerade(kG, kDG, 0, far1, far1).Distance(far2), std::numeric_limits<float>::max());
    EXPECT_TRUE(std::isfinite(Gerade(kG, kDG, 1, far1, {3e38f, -3e38f}).Distance(far2)));
    // Nearly parallel: the crossing lies beyond the float range.
    const auto hit = Gerade::Intersect({0, 0}, {1, 0}, {-3e38f, 1}, {3e38f, 0.99999f});
    ASSERT_TRUE(hit.has_value());
    EXPECT_TRUE(std::isfinite(hit->x) && std::isfinite(hit->y));

    RecordingCanvas canvas;
    // Shapes with such points must clamp every pixel coordinate they emit, including the far arc
    // of a huge half circle.
    Gerade(kG, kDG, 0, far1, far2).Draw(canvas, PixelConfig(), 0);
    Teilkreis(kG, kDG, far1, far2).Draw(canvas, PixelConfig(), 0);
    Teilkreis(kG, kDG, {10, 10}, {1e30f, -1e30f}).Draw(canvas, PixelConfig(), 0);
    const int bound = kPixelLimit + PixelConfig().markerRadius; // clamped pixels plus the disc
    for (const auto& op : canvas.Ops())
        for (const auto& p : op.points)
            EXPECT_TRUE(std::abs(p.x) <= bound && std::abs(p.y) <= bound);
}

// --- Half circle --------------------------------------------------------------

TEST(Teilkreis, DistanceToTheFullCircle)
{
    // Centre (0,0), rim (2,0), so radius 2. Distance is to the whole circle: the centre is 2 away,
    // (5,0) is 3, and (-2,0), opposite the rim point, is 0.
    const Teilkreis t(kG, kDG, {0, 0}, {2, 0});
    EXPECT_FLOAT_EQ(t.Distance({0, 0}), 2.0f);
    EXPECT_FLOAT_EQ(t.Distance({5, 0}), 3.0f);
    EXPECT_FLOAT_EQ(t.Distance({-2, 0}), 0.0f);
    EXPECT_FLOAT_EQ(Teilkreis(kG, kDG, {1, 1}, {1, 1}).Distance({4, 5}), 5.0f);
}

TEST(Teilkreis, ArcRunsThroughTheRimPoint)
{
    const Konfiguration2D k = PixelConfig();
    RecordingCanvas canvas;
    // Radius 30: the box is the centre ± 30. The arc runs between the points straight below and
    // above the centre in pixels, taking the half through the rim point (130,100).
    Teilkreis(kG, kDG, {100, 100}, {130, 100}).Draw(canvas, k, 0);
    ASSERT_EQ(canvas.Ops().size(), 4u);
    const std::vector<PixelPoint> arc{{70, 70}, {130, 130}, {100, 130}, {100, 70}};
    EXPECT_EQ(canvas.Ops()[0].kind, CanvasOp::Kind::Arc);
    EXPECT_EQ(canvas.Ops()[0].points, arc);
    EXPECT_EQ(canvas.Ops()[0].pen, (Pen{5, kBlack}));
    EXPECT_EQ(canvas.Ops()[1].points, arc);
    EXPECT_EQ(canvas.Ops()[1].pen, (Pen{3, kG}));
    ExpectDisc(canvas.Ops()[2], {100, 100}, kG);
    ExpectDisc(canvas.Ops()[3], {130, 100}, kG);

    canvas.Clear();
    Teilkreis(kG, kDG, {100, 100}, {100, 100}).Draw(canvas, k, 0);
    ASSERT_EQ(canvas.Ops().size(), 2u); // radius 0: the discs only
}

TEST(Teilkreis, HalfCylinderWall)
{
    const auto k = Section(-2, -2, 2, 2);
    RecordingGl3D gl;
    // A half cylinder of 21 pairs, from (0,1) through the rim point (1,0) in the middle to (0,-1),
    // as for the arc wall above.
    Teilkreis(kG, kDG, {0, 0}, {1, 0}).Draw3D(gl, k, 0);
    ASSERT_EQ(gl.Primitives().size(), 1u);
    const auto& v = gl.Primitives()[0].vertices;
    ASSERT_EQ(v.size(), 42u);
    EXPECT_NEAR(v[0].y, 1.0f, 1e-6); // GL scale 1 on a 4-unit section
    EXPECT_NEAR(v[20].x, 1.0f, 1e-6);
    EXPECT_FLOAT_EQ(v[0].z, -1.0f);
    EXPECT_FLOAT_EQ(v[1].z, 1.0f);
}

} // namespace
} // namespace ond
