// The field behind the 2D views: a drag recomputes only the dragged exciter,
// and the pictures stay sound after degenerate placements.

#include "model/BeobachterRechteck.h"
#include "model/COndariumDoc.h"
#include "model/ErregerPunkt.h"
#include "views/COndariumView2D.h"
#include "views/COndariumView2DH.h"
#include "views/View2DWidget.h"

#include "views/View2DTestSupport.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>

namespace ond {
namespace {

using namespace test2d;

// Counts the exciters summed over the field: every source of a pass once
// (at its first row).
class CountingRect : public BeobachterRechteck {
public:
    using BeobachterRechteck::BeobachterRechteck;
    // Counts only at strip 0, so each source of a pass is counted once however many strips the
    // pass sums.
    void SumFieldStrip(const WaveSources& sources, std::int32_t strip, Phasor* out, const Phasor* base,
                       const Konfiguration& config) const override
    {
        if (strip == 0)
            calls += static_cast<int>(sources.Count());
        BeobachterRechteck::SumFieldStrip(sources, strip, out, base, config);
    }
    // Mutable because the override is const; atomic so that strip calls from any thread add up
    // correctly.
    mutable std::atomic<int> calls{0};
};

// A section view that is not on the document's broadcast list: the test
// hands it the hints and runs its frames itself.
struct ManualView {
    // A 40 by 20 window on a rectangle observer from (0, 0) to (4, 2).
    explicit ManualView(COndariumDoc& doc) : window(40, 20), view(doc, window)
    {
        observer = new CountingRect(ScenePoint{0, 0}, ScenePoint{4, 2});
        view.AttachObserver(observer);
        view.OnDraw();
    }
    // Hands the hint straight to OnUpdate, as the document's broadcast would.
    void Hint(int hint, void* object = nullptr) { view.OnUpdate(nullptr, hint, object); }
    // A redraw hint runs one frame, and any pending computation happens in it.
    void Frame() { Hint(HintRedraw); }
    // Copies the field, so later frames don't change what is compared.
    std::vector<Phasor> Total() { return {view.GetTotalField().begin(), view.GetTotalField().end()}; }

    StubWindow window;
    COndariumView2D view;
    CountingRect* observer; // the view's; it hands it to the document when it goes
};

// Compares bit for bit, so an incremental pass matches only if it gives exactly the same floats as
// a full one.
bool SameField(const std::vector<Phasor>& a, const std::vector<Phasor>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k].re != b[k].re || a[k].im != b[k].im)
            return false;
    return true;
}

// Three static exciters cost 3 on the first frame. A moving exciter adds one pass of 1, for 4.
// Each drag step adds 1 more, for 7, and the static field stays unchanged throughout.
TEST(View2DField, ADragFrameComputesOnlyTheDraggedExciter)
{
    COndariumDoc doc;
    for (float x : {0.5f, 1.5f, 2.5f})
        doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{x, 1.0f}));
    ManualView v(doc);
    v.Frame();
    ASSERT_EQ(v.observer->calls.load(), 3);
    const std::vector<Phasor> staticBefore(v.view.GetStaticField().begin(), v.view.GetStaticField().end());

    std::vector<std::unique_ptr<Erreger>> moving;
    moving.push_back(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{1.0f, 0.5f}));
    doc.SetMovingExciters(std::move(moving));
    v.Hint(HintMovingChanged);
    v.Frame();
    EXPECT_EQ(v.observer->calls.load(), 4);
    for (int step = 0; step < 3; ++step) {
        doc.MoveMovingExciters(0.1f, 0.05f);
        v.Hint(HintMovingChanged);
        v.Frame();
    }
    EXPECT_EQ(v.observer->calls.load(), 7) << "one pass per drag frame";
    EXPECT_TRUE(SameField(staticBefore, {v.view.GetStaticField().begin(), v.view.GetStaticField().end()}));

    // The same scene computed from scratch gives the same field.
    {
        // A new view on the same scene sums all 4 exciters at once. Its total and its display
        // samples must equal the incremental result exactly.
        ManualView fresh(doc);
        fresh.Frame();
        EXPECT_EQ(fresh.observer->calls.load(), 4);
        EXPECT_TRUE(SameField(fresh.Total(), v.Total()));
        std::lock_guard lock(v.view.DrawLock());
        const auto a = fresh.view.GetDisplaySamples();
        const auto b = v.view.GetDisplaySamples();
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t k = 0; k < a.size(); ++k) {
            ASSERT_EQ(a[k].phaseIndex, b[k].phaseIndex);
            ASSERT_EQ(a[k].magnitude, b[k].magnitude);
        }
    }

    // Dropping commits without computing; a zoom during the next drag, or
    // exciters taken out of the scene, need the whole field again.
    doc.DropMovingExciters();
    // Committing the drop costs nothing: the count stays at 7.
    v.Hint(HintMovingCommitted);
    v.Frame();
    EXPECT_EQ(v.observer->calls.load(), 7);

    moving.clear();
    moving.push_back(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{3.0f, 1.5f}));
    doc.SetMovingExciters(std::move(moving));
    // Zooming during a drag forces a full pass over 4 static and 1 moving exciter: 7 + 5 = 12.
    v.view.SetShownRectangle(0, 0, 2, 1);
    v.Hint(HintMovingChanged);
    v.Frame();
    EXPECT_EQ(v.observer->calls.load(), 7 + 5);

    ErregerPunkt removed(0, -1.0f, 0.0f, ScenePoint{0.5f, 1.0f});
    ExciterList list{&removed};
    // The hint lists an exciter taken out of the scene. The next drag frame then sums all 5 again:
    // 12 + 5 = 17.
    v.Hint(HintAddExciters, &list);
    doc.MoveMovingExciters(0.1f, 0.0f);
    v.Hint(HintMovingChanged);
    v.Frame();
    EXPECT_EQ(v.observer->calls.load(), 12 + 5);
}

// --- Shown windows: frames from the document's worker -----------------------------------

class View2DShown : public ::testing::Test {
protected:
    // The main 2D widget, shown at 200 by 100, gets its frames from the document's worker.
    void SetUp() override
    {
        App();
        previous = SetShell(&shell);
        doc = std::make_unique<COndariumDoc>();
        widget.reset(View2DWidget::CreateMain(*doc));
        widget->resize(200, 100);
        widget->show();
    }
    void TearDown() override
    {
        // The widget goes before the document it draws.
        widget.reset();
        doc.reset();
        SetShell(previous);
    }
    // Waits until a frame newer than `after` has been published.
    bool WaitForFrame(int after)
    {
        QElapsedTimer timer;
        timer.start();
        // Polls for up to 5 s, sleeping 2 ms between rounds of event processing.
        while (widget->PublishedCount() <= after && timer.elapsed() < 5000) {
            QApplication::processEvents();
            QThread::msleep(2);
        }
        return widget->PublishedCount() > after;
    }
    // Waits until the view has nothing left to compute.
    void Settle()
    {
        // Up to 200 rounds of 10 ms. It returns once a round publishes no frame and nothing is
        // pending, and otherwise it gives up silently.
        for (int i = 0; i < 200; ++i) {
            const int n = widget->PublishedCount();
            QThread::msleep(10);
            QApplication::processEvents();
            if (n == widget->PublishedCount() && widget->View2D()->GetPendingCount() == 0)
                return;
        }
    }

    RecordingShell shell;
    Shell* previous = nullptr;
    std::unique_ptr<COndariumDoc> doc;
    std::unique_ptr<View2DWidget> widget;
};

TEST_F(View2DShown, AnEmptySceneShowsTheMidBlueField)
{
    ASSERT_TRUE(WaitForFrame(0));
    Settle();
    const QImage frame = widget->LastFrame();
    ASSERT_EQ(frame.size(), QSize(200, 100));
    // The empty scene's colour at one pixel, compared as an opaque ARGB value.
    EXPECT_EQ(frame.pixel(150, 10), 0xFF8080FFu);
}

TEST_F(View2DShown, DegenerateClicksLeaveASoundPictureAndWorkingZoom)
{
    ASSERT_TRUE(WaitForFrame(0));
    // Each placing tool gets a press and release at the same pixel, a placement of no extent. Each
    // must still publish a frame.
    for (int tool : {PlaceExcitersOnLine, PlaceLineExciter, PlaceSegmentExciter, PlaceNGonExciter}) {
        SCOPED_TRACE(tool);
        doc->SetToolMode(tool);
        Settle();
        const int before = widget->PublishedCount();
        Press(widget.get(), {100, 50});
        Release(widget.get(), {100, 50});
        ASSERT_TRUE(WaitForFrame(before));
        Settle();
        std::lock_guard lock(widget->View2D()->DrawLock());
        const float scale = widget->View2D()->GetColourScale();
        // Every sample must be finite, lie in [0, scale] with a small tolerance, and have a phase
        // index in [0, 1024).
        for (const DisplaySample& s : widget->View2D()->GetDisplaySamples()) {
            ASSERT_TRUE(std::isfinite(s.magnitude));
            ASSERT_GE(s.magnitude, 0.0f);
            ASSERT_LE(s.magnitude, scale * 1.0001f);
            ASSERT_GE(s.phaseIndex, 0);
            ASSERT_LT(s.phaseIndex, 1024);
        }
    }
    doc->SetToolMode(ZoomTool);
    // A zoom click at the centre must still work afterwards. It gives a rectangle 2 by 1 units
    // centred on (2, 1), and a frame follows.
    Press(widget.get(), {100, 50});
    Release(widget.get(), {100, 50});
    const Konfiguration2D c = widget->View2D()->MappingConfig();
    EXPECT_FLOAT_EQ(c.x1, 1.0f);
    EXPECT_FLOAT_EQ(c.y1, 0.5f);
    EXPECT_FLOAT_EQ(c.x2, 3.0f);
    EXPECT_FLOAT_EQ(c.y2, 1.5f);
    Settle();
    EXPECT_FALSE(widget->LastFrame().isNull());
}

} // namespace
} // namespace ond
