/*
 * Checks how CFieldView2D maps its window to a scene rectangle and how it recomputes the field. A
 * main view starts at the origin at fifty pixels per unit and keeps its scale when resized. A
 * section view shows its observer's rectangle and keeps that rectangle's top-left corner and its
 * scale. A mixed scene checks the banded recomputation against a sum taken exciter by exciter, and
 * an interrupt raised from the progress report ends one attempt, which the next frame then
 * completes.
 */
#include "engine/CFieldView2D.h"
#include "model/Beobachter.h"
#include "model/COndariumDoc.h"
#include "model/Konfiguration.h"
#include "model/ErregerLinie.h"
#include "model/ErregerNEck.h"
#include "model/ErregerPunkt.h"
#include "model/ErregerStrecke.h"
#include "model/ObjektRechteck.h"
#include "model/Shell.h"
#include "platform/AutoResetEvent.h"

#include <gtest/gtest.h>

#include <complex>
#include <vector>

namespace ond {
namespace {

struct Rect {
    float x1, y1, x2, y2;
};

// Compares the corners of the view's mapping configuration with exact float equality, so a resize
// must land on these values precisely.
void ExpectShows(const CFieldView2D& view, Rect r)
{
    const Konfiguration2D c = view.MappingConfig();
    EXPECT_FLOAT_EQ(c.x1, r.x1);
    EXPECT_FLOAT_EQ(c.y1, r.y1);
    EXPECT_FLOAT_EQ(c.x2, r.x2);
    EXPECT_FLOAT_EQ(c.y2, r.y2);
}

TEST(MainView, StartsAtTheOriginWithFiftyPixelsPerUnitAndKeepsTheScale)
{
    COndariumDoc doc;
    StubWindow window(400, 300);
    CFieldView2D view(doc, window, CFieldView2D::Kind::Main);
    view.OnResize(400, 300);
    ASSERT_NE(view.GetObserver(), nullptr);
    // 400 × 300 pixels at 50 pixels per unit gives 8 × 6 units, starting at the origin.
    ExpectShows(view, {0, 0, 8, 6});
    EXPECT_TRUE(doc.InterruptEvent().Poll()) << "a resize interrupts";

    window.Resize(600, 300);
    view.OnResize(600, 300);
    // Only the width changed: 600 / 50 gives 12 units across, and the height stays 6.
    ExpectShows(view, {0, 0, 12, 6});

    // Minimised: nothing changes.
    view.OnResize(0, 0);
    ExpectShows(view, {0, 0, 12, 6});

    // Zoomed in by 2 (100 pixels per unit), then resized.
    view.SetShownRectangle(0, 0, 6, 3);
    window.Resize(500, 200);
    view.OnResize(500, 200);
    // Showing 6 × 3 in a 600 × 300 window is 100 pixels per unit; at 500 × 200 that scale from the
    // origin reaches (5, 2).
    ExpectShows(view, {0, 0, 5, 2});

    // The private observer never enters the scene.
    std::lock_guard lock(doc.SceneLock());
    EXPECT_TRUE(doc.GetObservers().empty());
    EXPECT_TRUE(doc.GetObjects().empty());
}

TEST(MainView, MakesItsDefaultObserverWhenAskedBeforeAnyResize)
{
    COndariumDoc doc;
    StubWindow window(40, 20);
    CFieldView2D view(doc, window, CFieldView2D::Kind::Main);
    EXPECT_EQ(view.GetObserver(), nullptr);
    // The call is made only for its side effect: asking whether the view is up to date creates the
    // default observer, which here shows 8 × 4 units with no resize yet.
    view.IsUpToDate();
    ASSERT_NE(view.GetObserver(), nullptr);
    ExpectShows(view, {0, 0, 8, 4});
    view.OnDraw();
    view.OnUpdate(nullptr, HintRedraw, nullptr);
    // One redraw hint publishes exactly one frame, sized to the window.
    EXPECT_EQ(window.PublishedCount(), 1);
    EXPECT_EQ(window.LastFrame().size(), QSize(40, 20));
}

// An observer that contributes no field and draws nothing, so these tests exercise only its
// rectangle.
class PlainRectObserver : public Beobachter, public ObjektRechteck {
public:
    PlainRectObserver(ScenePoint a, ScenePoint b) : ObjektRechteck(kObserverColor, kObserverSelectedColor, a, b) {}
    void AccumulateField(Erreger&, Phasor*, const Konfiguration&, const AutoResetEvent&) const override {}
    void Draw(Canvas&, const Konfiguration2D&) const override {}
    void Draw3D(Gl3D&, const Konfiguration3D&) const override {}
    float Distance(ScenePoint) const override { return 0.0f; }
};

TEST(SectionView, ShowsItsRectangleAndKeepsTopLeftAndScaleOnResize)
{
    COndariumDoc doc;
    StubWindow window(400, 200);
    CFieldView2D view(doc, window, CFieldView2D::Kind::Section);
    view.AttachToDocument();
    doc.AddObserver(std::make_unique<PlainRectObserver>(ScenePoint{1, 1}, ScenePoint{5, 3}),
                    ObserverViewKind::View2D);
    // The view was attached before the observer existed, so it must pick up the observer when the
    // document adds it.
    ASSERT_NE(view.GetObserver(), nullptr);
    ExpectShows(view, {1, 1, 5, 3});

    window.Resize(200, 150);
    view.OnResize(200, 150);
    // 400 × 200 pixels over 4 × 2 units is 100 pixels per unit; at 200 × 150 that scale from (1,
    // 1) reaches (3, 2.5).
    ExpectShows(view, {1, 1, 3, 2.5f});
    view.OnResize(0, 0);
    ExpectShows(view, {1, 1, 3, 2.5f});
}

TEST(SectionView, OpenedAtNoSizeShowsItsWholeRectangleAtTheFirstSize)
{
    COndariumDoc doc;
    StubWindow window(0, 0);
    CFieldView2D view(doc, window, CFieldView2D::Kind::Section);
    Beobachter* o = doc.AddObserver(std::make_unique<PlainRectObserver>(ScenePoint{1, 1}, ScenePoint{5, 3}),
                                    ObserverViewKind::View2D);
    view.AttachObserver(o);
    window.Resize(400, 200);
    view.OnResize(400, 200);
    // At its first real size the view fits the whole 4 × 2 rectangle; the second resize keeps that
    // 100 pixels per unit, giving (1, 1) to (3, 3).
    ExpectShows(view, {1, 1, 5, 3});
    window.Resize(200, 200);
    view.OnResize(200, 200);
    ExpectShows(view, {1, 1, 3, 3});
}

TEST(MainView, IgnoresObserversOfTheScene)
{
    COndariumDoc doc;
    StubWindow window(40, 20);
    CFieldView2D view(doc, window, CFieldView2D::Kind::Main);
    Beobachter* placed = doc.AddObserver(
        std::make_unique<PlainRectObserver>(ScenePoint{1, 1}, ScenePoint{5, 3}), ObserverViewKind::View2D);
    // AttachObserver returns the observer the view ends up with; a main view keeps its own, so the
    // placed one is not returned.
    EXPECT_NE(view.AttachObserver(placed), placed);
}

// A scene of every kind of exciter, with damping, in a main view.
struct MixedScene {
    // Damping, a short wavelength and one exciter of each of four kinds; the view is sized and
    // drawn, but no frame has run yet.
    MixedScene() : window(97, 61), view(doc, window, CFieldView2D::Kind::Main)
    {
        doc.SetWavelength(0.3f);
        doc.SetDamping(1);
        doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.3f, ScenePoint{0.7f, 0.4f}));
        doc.AddExciter(std::make_unique<ErregerLinie>(0, 0.5f, 1.0f, ScenePoint{0.1f, 1.1f}, ScenePoint{1.5f, 0.2f}));
        doc.AddExciter(
            std::make_unique<ErregerStrecke>(0, 0.8f, -0.4f, ScenePoint{1.2f, 0.9f}, ScenePoint{1.6f, 0.3f}, 7));
        doc.AddExciter(std::make_unique<ErregerNEck>(0, 0.2f, 0.0f, ScenePoint{1.0f, 0.6f}, ScenePoint{1.3f, 0.6f}, 9));
        view.OnResize(97, 61);
        view.OnDraw();
    }
    COndariumDoc doc;
    StubWindow window;
    CFieldView2D view;
};

// The recomputation sums all exciters at once, in row bands over the worker
// pool: the same field as the observer gives exciter by exciter.
TEST(MainView, BandedRecomputationEqualsTheExciterByExciterSum)
{
    MixedScene scene;
    scene.view.OnUpdate(nullptr, HintRedraw, nullptr);
    // An invalid value of zero marks a completed computation.
    ASSERT_EQ(scene.view.GetComputedConfig().invalid, 0);
    const Konfiguration& config = scene.view.GetComputedConfig();
    const std::size_t n = static_cast<std::size_t>(config.GetSampleCount());
    ASSERT_EQ(n, 97u * 61u);
    std::vector<Phasor> expected(n);
    // This event is never set, so each AccumulateField call runs to its end.
    AutoResetEvent quiet;
    for (const auto& e : scene.doc.CloneExciters())
        scene.view.GetObserver()->AccumulateField(*e, expected.data(), config, quiet);
    const auto total = scene.view.GetTotalField();
    for (std::size_t i = 0; i < n; ++i)
        ASSERT_NEAR(std::abs(std::complex<float>(total[i].re, total[i].im) -
                             std::complex<float>(expected[i].re, expected[i].im)),
                    0.0f, 1e-5f)
            << i;
}

// Interrupted from the progress report (on the calling thread, during the
// rows): the attempt ends unfinished and the next one completes with the
// field of an uninterrupted one. The progress never goes back.
TEST(MainView, InterruptDuringTheBandsEndsTheAttempt)
{
    class InterruptingShell : public Shell {
    public:
        // Sets the interrupt only once, at the first report strictly between 0 and 100; after
        // that, reports are only recorded.
        void ShowProgress(int percent) override
        {
            percents.push_back(percent);
            if (interrupt && percent > 0 && percent < 100) {
                interrupt->Set();
                interrupt = nullptr;
            }
        }
        AutoResetEvent* interrupt = nullptr;
        std::vector<int> percents;
    };
    // The shell outlives the document, whose worker may still look at it.
    InterruptingShell shell;
    Shell* previous = SetShell(&shell);
    // Puts the previous shell back even when an ASSERT leaves the test early.
    struct Restore {
        Shell* previous;
        ~Restore() { SetShell(previous); }
    } restore{previous};
    MixedScene scene;
    shell.interrupt = &scene.doc.InterruptEvent();
    bool first;
    {
        std::lock_guard lock(scene.view.DrawLock());
        // Called first so the view has its observer and configuration before Recompute runs under
        // the draw lock, as it would inside a frame.
        scene.view.IsUpToDate();
        first = scene.view.Recompute();
    }
    EXPECT_FALSE(first);
    EXPECT_NE(scene.view.GetComputedConfig().invalid, 0);
    // The unfinished attempt has consumed the interrupt, so it does not stop the next frame.
    EXPECT_FALSE(scene.doc.InterruptEvent().IsSet());
    for (std::size_t i = 1; i < shell.percents.size(); ++i)
        ASSERT_LE(shell.percents[i - 1], shell.percents[i]);
    scene.view.OnUpdate(nullptr, HintRedraw, nullptr);
    ASSERT_EQ(scene.view.GetComputedConfig().invalid, 0);

    // A scene that is never interrupted; its real parts must be bit-for-bit equal to those of the
    // retried one.
    MixedScene calm;
    calm.view.OnUpdate(nullptr, HintRedraw, nullptr);
    const auto a = scene.view.GetTotalField();
    const auto b = calm.view.GetTotalField();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        ASSERT_EQ(a[i].re, b[i].re) << i;
}

} // namespace
} // namespace ond
