/*
 * Tests the exciters (a point, an infinite line, a segment, a row of points and an n-gon of
 * points) for their stored values, cloning, moving, wave caches, distances, handle hits, 2D discs
 * and 3D markers, and for which property dialog each one asks for. 2D drawing is checked through a
 * recording canvas or a counting null canvas, and 3D drawing through a recording or a discarding
 * sink. Dialogs go through a shell that swaps itself in for its lifetime. A replaced global
 * operator new counts allocations per thread, so the last test can require that groups draw,
 * measure and expand their members without touching the heap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "model/COndariumDoc.h"
#include "model/ErregerAufLinie.h"
#include "model/ErregerLinie.h"
#include "model/ErregerNEck.h"
#include "model/ErregerPunkt.h"
#include "model/ErregerStrecke.h"
#include "model/Konfiguration.h"
#include "model/Shell.h"
#include "platform/Gl3D.h"
#include "platform/RecordingCanvas.h"

// Counts the heap allocations of the calling thread, so that the tests below
// can show that groups expand their members without touching the heap.
namespace {
// Only the replaced operator new raises this count. Being thread_local, it is not disturbed by
// allocations on other threads.
thread_local long t_allocations = 0;
}

// A zero-byte request is turned into one byte, because malloc(0) may return null and that would be
// reported as bad_alloc.
void* operator new(std::size_t n)
{
    ++t_allocations;
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
// The array form forwards to the counting form, so array allocations are counted too.
void* operator new[](std::size_t n) { return operator new(n); }
// Every delete form hands the block back to std::free, which matches the malloc above. Frees are
// not counted.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace ond {
namespace {

constexpr float kEps = 1e-5f;

// Sets x2 and y2 to the pixel size. The tests read this as one pixel per scene unit: a point at
// (100, 50) draws its disc box from (97, 47).
Konfiguration2D PixelConfig(int w = 400, int h = 300)
{
    Konfiguration2D k;
    k.width = w;
    k.height = h;
    k.x2 = static_cast<float>(w);
    k.y2 = static_cast<float>(h);
    return k;
}

// Sets the scene rectangle of a 3D section together with its display mode. The expected marker
// heights below scale with the rectangle's width.
Konfiguration3D Section(float x1, float y1, float x2, float y2, unsigned mode)
{
    Konfiguration3D k;
    k.SetRectangle(x1, y1, x2, y2);
    k.displayMode = mode;
    return k;
}

// Sets only the wavelength, which is all that PrepareWave reads in these tests.
Konfiguration2D WaveConfig(float wavelength)
{
    Konfiguration2D k;
    k.wavelength = wavelength;
    return k;
}

// The centre height of the first sphere drawn.
float SphereHeight(const RecordingGl3D& gl)
{
    // Treats 0.02 as the sphere radius. A surface vertex is the centre plus the radius times its
    // unit normal, so subtracting 0.02·nz from z gives the centre height.
    const auto& v = gl.Primitives().at(0).vertices.at(0);
    return v.z - 0.02f * v.nz;
}

bool AllFinite(const RecordingGl3D& gl)
{
    // Checks the positions and the normals of every vertex, and stops at the first value that is
    // not finite.
    for (const auto& p : gl.Primitives())
        for (const auto& v : p.vertices)
            for (float f : {v.x, v.y, v.z, v.nx, v.ny, v.nz})
                if (!std::isfinite(f))
                    return false;
    return true;
}

// A canvas that draws nothing and keeps nothing.
class NullCanvas : public Canvas {
public:
    // Returns the previous pen, as std::exchange does, so code that restores the old pen gets back
    // exactly what it replaced.
    Pen SelectPen(const Pen& p) override { return std::exchange(pen_, p); }
    Brush SelectBrush(const Brush& b) override { return std::exchange(brush_, b); }
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void Polyline(std::span<const PixelPoint>) override {}
    void Ellipse(int, int, int, int) override { ++ellipses; }
    void Rectangle(int, int, int, int) override {}
    void Arc(int, int, int, int, int, int, int, int) override {}
    // Counts discs without storing any operations, so the allocation test can check the number of
    // members drawn.
    int ellipses = 0;

private:
    Pen pen_;
    Brush brush_;
};

// A 3D sink that keeps nothing.
class NullGl3D : public Gl3D {
public:
    // Discards everything, so that in the allocation test only the exciter code itself could
    // allocate.
    void SetMaterial(float, float, float, float) override {}
    void BeginQuadStrip() override {}
    void BeginQuads() override {}
    void End() override {}
    void Normal(float, float, float) override {}
    void Vertex(float, float, float) override {}
};

// Records which property dialog an exciter asked for.
class DialogShell : public Shell {
public:
    // SetShell returns the shell that was active before. The destructor puts it back, so the
    // replacement lasts only for this object's scope.
    DialogShell() { previous_ = SetShell(this); }
    ~DialogShell() override { SetShell(previous_); }

    bool EditPointExciter(COndariumDoc&, ErregerPunkt& e) override { return Record("point", &e); }
    bool EditLineExciter(COndariumDoc&, ErregerLinie& e) override { return Record("line", &e); }
    bool EditSegmentExciter(COndariumDoc&, ErregerStrecke& e) override { return Record("segment", &e); }
    bool EditExcitersOnLine(COndariumDoc&, ErregerAufLinie& e) override { return Record("row", &e); }
    bool EditNGonExciter(COndariumDoc&, ErregerNEck& e) override { return Record("ngon", &e); }

    std::string dialog;
    const Erreger* exciter = nullptr;
    // The value every Edit call returns. It lets the test check that EditProperties passes the
    // dialog's answer straight through.
    bool answer = true;

private:
    bool Record(const char* name, const Erreger* e)
    {
        dialog = name;
        exciter = e;
        return answer;
    }
    Shell* previous_ = nullptr;
};

TEST(Erreger, EditPropertiesRunsTheMatchingDialog)
{
    DialogShell shell;
    COndariumDoc doc;
    ErregerPunkt point(0, 1, 0, {0, 0});
    ErregerLinie line(0, 1, 0, {0, 0}, {1, 0});
    ErregerStrecke segment(0, 1, 0, {0, 0}, {1, 0});
    ErregerAufLinie row(0, 1, 0, {0, 0}, {1, 0}, 3);
    ErregerNEck ngon(0, 1, 0, {0, 0}, {1, 0}, 3);
    // Each exciter is paired with the one dialog name it must select. The loop then runs every
    // case once with the answer true and once with false.
    const std::pair<Erreger*, const char*> cases[] = {
        {&point, "point"}, {&line, "line"}, {&segment, "segment"}, {&row, "row"}, {&ngon, "ngon"}};
    for (const auto& [e, name] : cases) {
        shell.answer = true;
        EXPECT_TRUE(e->EditProperties(doc));
        EXPECT_EQ(shell.dialog, name);
        EXPECT_EQ(shell.exciter, e);
        shell.answer = false;
        EXPECT_FALSE(e->EditProperties(doc));
    }
}

// --- Point exciter ------------------------------------------------------------

TEST(ErregerPunkt, ValuesCloneMoveAndWave)
{
    ErregerPunkt p(1, 2.5f, 0.75f, {1.5f, -2.0f});
    EXPECT_EQ(p.color, kExciterColor);
    EXPECT_EQ(p.selectedColor, kExciterSelectedColor);
    EXPECT_EQ(p.GetReferencePoint(), (ScenePoint{1.5f, -2.0f}));
    EXPECT_FLOAT_EQ(p.Distance({1.5f, -2.0f}), 0.0f);
    // The offset (3, 4) gives a distance of 5.
    EXPECT_FLOAT_EQ(p.Distance({4.5f, 2.0f}), 5.0f);
    // A point exciter has no handle, not even at its own position.
    EXPECT_FALSE(p.HitHandle({1.5f, -2.0f}, PixelConfig()));

    const auto clone = p.Clone();
    const auto* c = dynamic_cast<const ErregerPunkt*>(clone.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->selected, 1);
    EXPECT_EQ(c->amplitude, 2.5f);
    EXPECT_EQ(c->phaseShift, 0.75f);
    EXPECT_EQ(c->GetReferencePoint(), p.GetReferencePoint());

    p.MoveBy(0, 0);
    EXPECT_EQ(p.GetReferencePoint(), (ScenePoint{1.5f, -2.0f}));
    p.MoveBy(0.5f, 1.0f);
    EXPECT_EQ(p.GetReferencePoint(), (ScenePoint{2.0f, -1.0f}));
    // Moving the original did not change the clone, which still has x = 1.5.
    EXPECT_EQ(c->x, 1.5f); // the clone is independent

    p.PrepareWave(WaveConfig(0.5f));
    // waveNumber is 2π/λ, here 2π/0.5 = 4π.
    EXPECT_FLOAT_EQ(p.waveNumber, kTwoPi / 0.5f);
}

TEST(ErregerPunkt, MarkerHeightFollowsPhaseInStateMode)
{
    const auto state = Section(0, 0, 8, 4, DisplayState);
    RecordingGl3D a;
    RecordingGl3D b;
    ErregerPunkt(0, 1, 0.3f, {4, 2}).Draw3D(a, state);
    // A phase larger by π flips the sine, so the second marker must sit at the mirrored height.
    ErregerPunkt(0, 1, 0.3f + kPi, {4, 2}).Draw3D(b, state);
    EXPECT_NEAR(SphereHeight(a), -2.0f * std::sin(0.3f) / 8.0f, kEps);
    EXPECT_NEAR(SphereHeight(a), -SphereHeight(b), kEps);
    EXPECT_FLOAT_EQ(a.Material()[0], 1.0f);

    const auto amplitude = Section(0, 0, 8, 4, DisplayAmplitude);
    RecordingGl3D c;
    // The point is selected and drawn in amplitude mode. Its height is independent of the 0.3
    // phase, and its red component is 127/255.
    ErregerPunkt(1, 1, 0.3f, {1, 1}).Draw3D(c, amplitude);
    EXPECT_NEAR(SphereHeight(c), 2.0f / 8.0f, kEps);
    EXPECT_NEAR(c.Material()[0], 127.0f / 255.0f, 1e-6);

    RecordingGl3D outside;
    // x = 9 lies outside the 0..8 section, so nothing is drawn.
    ErregerPunkt(0, 1, 0, {9, 2}).Draw3D(outside, state);
    EXPECT_TRUE(outside.Primitives().empty());
}

TEST(ErregerPunkt, DrawsItsDisc)
{
    RecordingCanvas canvas;
    ErregerPunkt(1, 1, 0, {100, 50}).Draw(canvas, PixelConfig());
    ASSERT_EQ(canvas.Ops().size(), 1u);
    // The disc's box starts 3 pixels left of and above the centre, and it is filled in the
    // selected colour because the exciter is selected.
    EXPECT_EQ(canvas.Ops()[0].points[0], (PixelPoint{97, 47}));
    EXPECT_EQ(canvas.Ops()[0].brush.color, kExciterSelectedColor);
}

// --- Line and segment exciters ---------------------------------------------------

TEST(ErregerLinie, NormalsOfPrepareWave)
{
    struct Case {
        ScenePoint p1, p2;
        float nx, ny;
    };
    // The normal is the direction p1→p2 turned a quarter turn counter-clockwise. For example,
    // (1,1)→(4,5) has direction (3,4)/5 and normal (-0.8, 0.6). In the last case the squared
    // length, 1e-60, underflows float, yet the exciter must still count as not degenerate, with
    // normal (0, 1).
    const Case cases[] = {
        {{0, 0}, {2, 0}, 0.0f, 1.0f},
        {{0, 0}, {0, 3}, -1.0f, 0.0f},
        {{1, 1}, {4, 5}, -0.8f, 0.6f},
        {{0, 0}, {1e-30f, 0}, 0.0f, 1.0f}, // tiny but not degenerate
    };
    for (const auto& c : cases) {
        ErregerLinie l(0, 1, 0, c.p1, c.p2);
        l.PrepareWave(WaveConfig(2.0f));
        EXPECT_FALSE(l.degenerate);
        EXPECT_NEAR(l.normalX, c.nx, kEps);
        EXPECT_NEAR(l.normalY, c.ny, kEps);
        EXPECT_FLOAT_EQ(l.waveNumber, kTwoPi / 2.0f);
        EXPECT_EQ(l.GetReferencePoint(), c.p1);
        EXPECT_EQ(l.infinite, 1);
    }
}

TEST(ErregerStrecke, CachesOfPrepareWave)
{
    // The last argument is the interpolation count. The direction (2,4) has length √20, the
    // midpoint is (2,3), the normal is (-4,2)/√20, and λ = 0.25 gives an inverse wavelength of 4.
    ErregerStrecke s(0, 1, 0, {1, 1}, {3, 5}, 7);
    EXPECT_EQ(s.infinite, 0);
    s.PrepareWave(WaveConfig(0.25f));
    const float len = std::sqrt(20.0f);
    EXPECT_FALSE(s.degenerate);
    EXPECT_FLOAT_EQ(s.segmentLength, len);
    EXPECT_FLOAT_EQ(s.midX, 2.0f);
    EXPECT_FLOAT_EQ(s.midY, 3.0f);
    EXPECT_FLOAT_EQ(s.normalX, -4.0f / len);
    EXPECT_FLOAT_EQ(s.normalY, 2.0f / len);
    EXPECT_FLOAT_EQ(s.normalAngle, std::atan2(2.0f / len, -4.0f / len));
    EXPECT_FLOAT_EQ(s.waveNumber, kTwoPi / 0.25f);
    EXPECT_FLOAT_EQ(s.inverseWavelength, 4.0f);
    // Without the last argument the interpolation count is 10.
    EXPECT_EQ(ErregerStrecke(0, 1, 0, {0, 0}, {1, 1}).interpolation, 10);
}

TEST(ErregerLinie, DistanceHandlesCloneAndMove)
{
    ErregerLinie line(0, 3.5f, 1.0f, {0, 0}, {1, 0});
    ErregerStrecke segment(1, 2.0f, -1.0f, {0, 0}, {1, 0}, 12);
    // The line is measured perpendicular to itself, which gives 1. The segment is measured to its
    // nearest endpoint (1,0), which gives √(16+1).
    EXPECT_FLOAT_EQ(line.Distance({5, 1}), 1.0f);
    EXPECT_FLOAT_EQ(segment.Distance({5, 1}), std::sqrt(17.0f));

    // 100 pixels per unit: handles are caught within 5 pixels.
    Konfiguration2D k = PixelConfig(400, 300);
    // With width 400 over scene x from 0 to 4, one unit is 100 pixels. 0.04 units is 4 pixels,
    // inside the 5-pixel catch radius, and 0.06 units is 6 pixels, outside it. The segment's
    // midpoint is no handle.
    k.x2 = 4.0f;
    EXPECT_TRUE(line.HitHandle({1.04f, 0.0f}, k));
    EXPECT_FALSE(line.HitHandle({1.06f, 0.0f}, k));
    EXPECT_TRUE(segment.HitHandle({0.0f, 0.03f}, k));
    EXPECT_FALSE(segment.HitHandle({0.5f, 0.0f}, k));

    const auto lc = line.Clone();
    EXPECT_EQ(lc->amplitude, 3.5f);
    EXPECT_EQ(lc->phaseShift, 1.0f);
    const auto sc = segment.Clone();
    const auto* s = dynamic_cast<const ErregerStrecke*>(sc.get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->selected, 1);
    EXPECT_EQ(s->interpolation, 12);
    EXPECT_EQ(s->x2, 1.0f);
    EXPECT_EQ(s->infinite, 0);

    segment.MoveBy(2, -1);
    EXPECT_EQ(segment.P1(), (ScenePoint{2, -1}));
    EXPECT_EQ(segment.P2(), (ScenePoint{3, -1}));
    line.MoveBy(-1, 1);
    line.PrepareWave(WaveConfig(1));
    // MoveBy shifts both points, so the normal recomputed by PrepareWave is still (0, 1).
    EXPECT_NEAR(line.normalY, 1.0f, kEps); // direction kept
}

// Coinciding points must never yield inf or NaN anywhere.
TEST(ErregerLinie, DegenerateLineAndSegmentStayFinite)
{
    ErregerLinie line(0, 1, 0, {2, 2}, {2, 2});
    line.PrepareWave(WaveConfig(1));
    EXPECT_TRUE(line.degenerate);
    EXPECT_EQ(line.normalX, 0.0f);
    EXPECT_EQ(line.normalY, 0.0f);
    // With coinciding points the distance falls back to the distance from the point (2,2), which
    // is 5 for the offset (3,4).
    EXPECT_FLOAT_EQ(line.Distance({5, 6}), 5.0f);

    ErregerStrecke seg(0, 1, 0, {2, 2}, {2, 2});
    seg.PrepareWave(WaveConfig(1));
    EXPECT_TRUE(seg.degenerate);
    EXPECT_EQ(seg.segmentLength, 0.0f);
    EXPECT_EQ(seg.normalAngle, 0.0f);
    EXPECT_EQ(seg.midX, 2.0f);
    EXPECT_EQ(seg.midY, 2.0f);
    for (float v : {seg.normalX, seg.normalY, seg.waveNumber, seg.inverseWavelength})
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_FLOAT_EQ(seg.Distance({5, 6}), 5.0f);

    // A moved-apart degenerate exciter becomes a proper one again.
    seg.x2 = 3;
    seg.PrepareWave(WaveConfig(1));
    EXPECT_FALSE(seg.degenerate);

    RecordingCanvas canvas;
    line.Draw(canvas, PixelConfig());
    // A degenerate line draws only its two endpoint discs and no line between them.
    EXPECT_EQ(canvas.Ops().size(), 2u); // the discs only
    RecordingGl3D gl;
    line.Draw3D(gl, Section(0, 0, 8, 4, DisplayState));
    // The points are made to coincide again without a new PrepareWave, so the caches still
    // describe the segment of length 1 when it is drawn in 3D.
    seg.x2 = 2;
    seg.Draw3D(gl, Section(0, 0, 8, 4, DisplayState));
    EXPECT_TRUE(AllFinite(gl));
}

// --- Groups -------------------------------------------------------------------

void ExpectMembers(const ErregerGruppe& g, std::initializer_list<ScenePoint> expected)
{
    // A failed ASSERT here ends only this helper, not the calling test. The later messages name
    // the index of the member that differs.
    ASSERT_EQ(g.GetMemberCount(), static_cast<int>(expected.size()));
    int i = 0;
    for (const ScenePoint& e : expected) {
        const ScenePoint p = g.GetMemberPosition(i++);
        EXPECT_NEAR(p.x, e.x, kEps) << "member " << i - 1;
        EXPECT_NEAR(p.y, e.y, kEps) << "member " << i - 1;
    }
}

TEST(ErregerGruppe, MemberPositions)
{
    // A row spaces count members evenly from p1 to p2, both included: 4 members over a length of 3
    // are 1 apart. An n-gon is centred on p1, puts member 0 on p2 and goes counter-clockwise in
    // steps of 2π/n.
    ExpectMembers(ErregerAufLinie(0, 1, 0, {0, 0}, {3, 0}, 4), {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    ExpectMembers(ErregerAufLinie(0, 1, 0, {1, 1}, {1, 3}, 2), {{1, 1}, {1, 3}});
    ExpectMembers(ErregerNEck(0, 1, 0, {0, 0}, {1, 0}, 4), {{1, 0}, {0, 1}, {-1, 0}, {0, -1}});
    const float c = std::sqrt(3.0f);
    ExpectMembers(ErregerNEck(0, 1, 0, {0, 0}, {0, 2}, 3), {{0, 2}, {-c, -1}, {c, -1}});
    ExpectMembers(ErregerNEck(0, 1, 0, {1, 1}, {2, 1}, 2), {{2, 1}, {0, 1}});
}

TEST(ErregerGruppe, MembersCarryTheGroupValues)
{
    const ErregerNEck n(1, 2.5f, 1.0f, {0, 0}, {1, 0}, 5);
    for (int i = 0; i < n.GetMemberCount(); ++i) {
        // Each expanded member is a point exciter that copies the group's selection, amplitude and
        // phase and sits at the member's position.
        const ErregerPunkt m = n.GetMember(i);
        EXPECT_EQ(m.selected, 1);
        EXPECT_EQ(m.amplitude, 2.5f);
        EXPECT_EQ(m.phaseShift, 1.0f);
        EXPECT_EQ(m.GetReferencePoint(), n.GetMemberPosition(i));
    }
    // The n-gon's reference point is its centre, not a member.
    EXPECT_EQ(n.GetReferencePoint(), (ScenePoint{0, 0}));

    // In 3D every member sits at the height of the group's phase shift.
    RecordingGl3D gl;
    n.Draw3D(gl, Section(-2, -2, 2, 2, DisplayState));
    // 5 members give 50 primitives, taken here as 10 per sphere, so the step of 10 looks at the
    // first primitive of each sphere.
    ASSERT_EQ(gl.Primitives().size(), 50u);
    for (std::size_t s = 0; s < 50; s += 10)
        EXPECT_NEAR(gl.Primitives()[s].vertices[0].z - 0.02f * gl.Primitives()[s].vertices[0].nz,
                    -2.0f * std::sin(1.0f) / 4.0f, kEps);
}

TEST(ErregerGruppe, Distances)
{
    const ErregerAufLinie row(0, 1, 0, {0, 0}, {3, 0}, 4);
    EXPECT_FLOAT_EQ(row.Distance({2, 0}), 0.0f);
    // The nearest members are (1,0) and (2,0), both at √(0.25 + 4) ≈ 2.0616.
    EXPECT_FLOAT_EQ(row.Distance({1.5f, 2}), 2.0615528f); // between members 1 and 2
    const ErregerNEck ngon(0, 1, 0, {0, 0}, {1, 0}, 4);
    // The centre counts as a place to measure from, so the distance there is 0.
    EXPECT_FLOAT_EQ(ngon.Distance({0, 0}), 0.0f); // the centre, where no member is
    EXPECT_NEAR(ngon.Distance({0, 1}), 0.0f, kEps);
    EXPECT_FLOAT_EQ(ngon.Distance({3, 0}), 2.0f);
}

TEST(ErregerGruppe, Handles)
{
    Konfiguration2D k = PixelConfig(400, 300);
    k.x2 = 4.0f; // 100 pixels per unit
    const ErregerAufLinie row(0, 1, 0, {0, 0}, {3, 0}, 4);
    EXPECT_TRUE(row.HitHandle({3.04f, 0}, k));
    // Only a row's two end members act as handles. On the n-gon the members are handles but the
    // centre is not.
    EXPECT_FALSE(row.HitHandle({1.0f, 0}, k)); // inner members are no handles
    const ErregerNEck ngon(0, 1, 0, {0, 0}, {1, 0}, 4);
    EXPECT_TRUE(ngon.HitHandle({0, -1.04f}, k));
    EXPECT_FALSE(ngon.HitHandle({0, 0}, k)); // the centre is none
}

TEST(ErregerNEck, DrawsMembersAndCentreCrossWhenSelected)
{
    RecordingCanvas canvas;
    ErregerNEck(0, 1, 0, {100, 100}, {120, 100}, 3).Draw(canvas, PixelConfig());
    ASSERT_EQ(canvas.Ops().size(), 3u);
    for (const auto& op : canvas.Ops())
        EXPECT_EQ(op.kind, CanvasOp::Kind::Ellipse);

    canvas.Clear();
    // When selected, two 2-pixel lines in the selected colour form a cross ±5 pixels about the
    // centre, and the pen is put back to (1, 0) afterwards.
    ErregerNEck(1, 1, 0, {100, 100}, {120, 100}, 3).Draw(canvas, PixelConfig());
    ASSERT_EQ(canvas.Ops().size(), 5u);
    const CanvasOp& a = canvas.Ops()[3];
    const CanvasOp& b = canvas.Ops()[4];
    EXPECT_EQ(a.kind, CanvasOp::Kind::Line);
    EXPECT_EQ(a.pen, (Pen{2, kExciterSelectedColor}));
    EXPECT_EQ(a.points, (std::vector<PixelPoint>{{95, 95}, {105, 105}}));
    EXPECT_EQ(b.points, (std::vector<PixelPoint>{{95, 105}, {105, 95}}));
    EXPECT_EQ(canvas.CurrentPen(), (Pen{1, 0}));

    canvas.Clear();
    ErregerAufLinie(1, 1, 0, {0, 0}, {30, 0}, 4).Draw(canvas, PixelConfig());
    EXPECT_EQ(canvas.Ops().size(), 4u); // discs only, nothing connects them
}

TEST(ErregerGruppe, MoveCloneAndOrientation)
{
    ErregerNEck n(1, 3.0f, 0.5f, {0, 0}, {0, 2}, 6);
    // The hexagon's member 0 starts at p2 = (0,2) and ends at (1,3) after the move.
    n.MoveBy(1, 1);
    EXPECT_NEAR(n.GetMemberPosition(0).x, 1.0f, kEps);
    EXPECT_NEAR(n.GetMemberPosition(0).y, 3.0f, kEps);
    const auto c = n.Clone();
    const auto* nc = dynamic_cast<const ErregerNEck*>(c.get());
    ASSERT_NE(nc, nullptr);
    EXPECT_EQ(nc->corners, 6);
    EXPECT_EQ(nc->amplitude, 3.0f);
    EXPECT_EQ(nc->selected, 1);
    EXPECT_EQ(nc->P1(), n.P1());

    ErregerAufLinie row(0, 1.5f, 0, {0, 0}, {1, 0}, 3);
    row.MoveBy(0, 2);
    ExpectMembers(row, {{0, 2}, {0.5f, 2}, {1, 2}});
    const auto rc = row.Clone();
    const auto* r = dynamic_cast<const ErregerAufLinie*>(rc.get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->count, 3);
    EXPECT_EQ(r->amplitude, 1.5f);
}

TEST(ErregerGruppe, CountsOutsideTheDialogRangeStayFinite)
{
    // A count of 1 leaves only p1. A count of 0 or below gives no members, and the distance is
    // then the float maximum.
    const ErregerAufLinie one(0, 1, 0, {1, 2}, {5, 2}, 1);
    ExpectMembers(one, {{1, 2}});
    const ErregerAufLinie none(0, 1, 0, {1, 2}, {5, 2}, 0);
    EXPECT_EQ(none.GetMemberCount(), 0);
    EXPECT_EQ(none.Distance({0, 0}), std::numeric_limits<float>::max());
    const ErregerAufLinie negative(0, 1, 0, {1, 2}, {5, 2}, -5);
    EXPECT_EQ(negative.GetMemberCount(), 0);

    const ErregerNEck noCorners(1, 1, 0, {0, 0}, {3, 4}, 0);
    EXPECT_EQ(noCorners.GetMemberCount(), 0);
    // With no corners, the distance is still measured to the centre, which is 5 from (3,4).
    EXPECT_FLOAT_EQ(noCorners.Distance({3, 4}), 5.0f); // the centre still counts
    ExpectMembers(ErregerNEck(0, 1, 0, {0, 0}, {3, 4}, 1), {{3, 4}});

    // When p1 equals p2 the radius is 0, so every member lands on the centre.
    const ErregerNEck point(0, 1, 0, {1, 1}, {1, 1}, 5); // radius 0: all members on the centre
    for (int i = 0; i < point.GetMemberCount(); ++i)
        EXPECT_EQ(point.GetMemberPosition(i), (ScenePoint{1, 1}));

    NullCanvas canvas;
    none.Draw(canvas, PixelConfig());
    noCorners.Draw(canvas, PixelConfig());
    // Groups without members draw no discs.
    EXPECT_EQ(canvas.ellipses, 0);
}

TEST(ErregerGruppe, AllocatesNothingToDrawMeasureOrExpand)
{
    const ErregerNEck ngon(1, 1, 0, {1, 1}, {2, 1}, 100);
    const ErregerAufLinie row(1, 1, 0, {0, 0}, {3, 3}, 100);
    Konfiguration2D k2 = PixelConfig();
    k2.wavelength = 1.0f;
    const Konfiguration3D k3 = Section(0, 0, 4, 4, DisplayState);
    NullCanvas canvas;
    NullGl3D gl;
    float sum = 0.0f;

    // The counter sees heap allocations at all.
    const long probe = t_allocations;
    // The volatile pointer keeps the new/delete pair from being optimised away, so the probe
    // proves the counter really sees heap allocations.
    void* volatile block = ::operator new(16);
    ::operator delete(block);
    const long probed = t_allocations;
    ASSERT_EQ(probed, probe + 1);

    const long before = t_allocations;
    // Both groups are used through the base class, so the calls go through the virtual functions.
    for (const ErregerGruppe* g : {static_cast<const ErregerGruppe*>(&ngon), static_cast<const ErregerGruppe*>(&row)}) {
        g->Draw(canvas, k2);
        g->Draw3D(gl, k3);
        sum += g->Distance({0.5f, 0.5f});
        sum += g->HitHandle({0.5f, 0.5f}, k2) ? 1.0f : 0.0f;
        for (int i = 0; i < g->GetMemberCount(); ++i) {
            // Expanding and preparing a member is part of what must stay free of allocations. The
            // sum is checked at the end, so its result is used.
            ErregerPunkt m = g->GetMember(i);
            m.PrepareWave(k2);
            sum += m.waveNumber;
        }
    }
    const long allocations = t_allocations - before;

    EXPECT_EQ(allocations, 0);
    // Each group draws one disc for each of its 100 members.
    EXPECT_EQ(canvas.ellipses, 200);
    EXPECT_TRUE(std::isfinite(sum));
}

} // namespace
} // namespace ond
