/*
 * Tests the field view of a rectangle against a fake observer whose field is cheap to predict and
 * which counts its AccumulateField calls, so each test can tell how many exciter passes a frame
 * cost. The fixture's view shows one observer on a 40×20 stub window and is not attached to the
 * document: only the test's OnDraw and OnUpdate hints make it paint, while the observer's hook
 * resizes, interrupts or blocks in the middle of a pass. The checks cover the repaint rule,
 * display modes, the static and moving sums of a drag, restarts, progress, buffer sizes, colour
 * depth, the view's lifecycle and the scale bar drawn onto a recording canvas.
 */
#include "engine/CFieldView2D.h"
#include "engine/DisplayKernels.h"
#include "engine/FieldRenderer2D.h"
#include "engine/SineTable.h"
#include "model/Beobachter.h"
#include "model/COndariumDoc.h"
#include "model/ErregerPunkt.h"
#include "model/Konfiguration.h"
#include "model/ObjektRechteck.h"
#include "model/Shell.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ond {
namespace {

// A rectangle observer with a cheap, recognisable field: each exciter adds
// amplitude · e^{i(phaseShift + k/1000)} to sample k. The hook runs at the
// start of every call with the call's number (1, 2, ...).
class FakeRectObserver : public Beobachter, public ObjektRechteck {
public:
    // The observer's rectangle runs from a to b and is drawn in the observer colours.
    FakeRectObserver(ScenePoint a, ScenePoint b) : ObjektRechteck(kObserverColor, kObserverSelectedColor, a, b) {}

    // The interrupt event is ignored, so the fake always finishes a pass; any interrupt must be
    // noticed by the view between calls.
    void AccumulateField(Erreger& e, Phasor* samples, const Konfiguration& config,
                         const AutoResetEvent&) const override
    {
        // Atomic because a view's worker thread may make the calls while the test reads the count;
        // mutable because the method is const.
        const int call = ++calls;
        // The hook runs before any sample is touched, so a test can resize, interrupt or block the
        // recomputation in the middle of it.
        if (hook)
            hook(call);
        const int n = config.GetSampleCount();
        for (int k = 0; k < n; ++k) {
            // E.g. an exciter with phase shift 0 at sample 5 adds amplitude·(cos 0.005, sin
            // 0.005).
            const double a = e.phaseShift + k / 1000.0;
            // Adds to what is there, so several exciters sum in the same buffer.
            samples[k].re += static_cast<float>(e.amplitude * std::cos(a));
            samples[k].im += static_cast<float>(e.amplitude * std::sin(a));
        }
    }
    void Draw(Canvas&, const Konfiguration2D&) const override {}
    void Draw3D(Gl3D&, const Konfiguration3D&) const override {}
    float Distance(ScenePoint) const override { return 0.0f; }

    mutable std::atomic<int> calls{0};
    std::function<void(int)> hook;
};

class ProgressShell : public Shell {
public:
    // Locked because the progress may be reported from the worker thread while the test reads it.
    void ShowProgress(int percent) override
    {
        std::lock_guard lock(mutex);
        percents.push_back(percent);
    }
    std::mutex mutex;
    std::vector<int> percents;
};

// A section view on a 40×20 stub window showing (0,0)-(4,2), not attached to
// the document, so only the test drives its frames.
class ViewFixture : public ::testing::Test {
protected:
    explicit ViewFixture(int depth = 32) : window(40, 20, depth) {}

    void SetUp() override
    {
        auto obs = std::make_unique<FakeRectObserver>(ScenePoint{0, 0}, ScenePoint{4, 2});
        observer = obs.get();
        // The document owns the observer; observer keeps only a pointer to it.
        doc.AddObserver(std::move(obs), ObserverViewKind::View2D);
        view = std::make_unique<CFieldView2D>(doc, window, CFieldView2D::Kind::Section);
        // Shows the observer without AttachToDocument, so the document's worker never drives this
        // view's frames.
        view->AttachObserver(observer);
    }
    // Destroys the view while the document and window it refers to still exist.
    void TearDown() override { view.reset(); }

    void AddPoint(float amplitude, float phase)
    {
        // The point (1, 1) lies inside the observer's rectangle (0,0)-(4,2).
        doc.AddExciter(std::make_unique<ErregerPunkt>(0, amplitude, phase, ScenePoint{1.0f, 1.0f}));
    }
    void Frame() { view->OnUpdate(nullptr, HintFrame, nullptr); }
    // A paint request wakes the document's worker, whose pass ends by clearing
    // the interrupt; the tests that interrupt let that pass end first (the view
    // is not attached, so the pass itself does nothing).
    void PaintAndSettle()
    {
        view->OnDraw();
        // 30 ms for that pass to end before the test goes on.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    void Redraw() { view->OnUpdate(nullptr, HintRedraw, nullptr); }

    COndariumDoc doc;
    StubWindow window;
    FakeRectObserver* observer = nullptr;
    std::unique_ptr<CFieldView2D> view;
};

// Before OnDraw, neither a redraw request nor a frame computes or publishes anything.
TEST_F(ViewFixture, NothingIsDrawnBeforeTheFirstPaintRequest)
{
    AddPoint(1.0f, 0.0f);
    Redraw();
    Frame();
    EXPECT_EQ(window.PublishedCount(), 0);
    EXPECT_EQ(observer->calls.load(), 0);

    view->OnDraw();
    EXPECT_TRUE(view->IsPainted());
    Frame();
    EXPECT_EQ(window.PublishedCount(), 1);
    EXPECT_EQ(observer->calls.load(), 1);
    // The computed configuration has invalid 0 once the recomputation is done.
    EXPECT_EQ(view->GetComputedConfig().invalid, 0);
    EXPECT_TRUE(view->IsUpToDate());
}

TEST_F(ViewFixture, RepaintRuleAndDisplayModeCommands)
{
    AddPoint(1.0f, 0.0f);
    view->OnDraw();
    Frame();
    ASSERT_EQ(window.PublishedCount(), 1);
    // The recomputation asked for one more repaint.
    Frame();
    EXPECT_EQ(window.PublishedCount(), 2);
    // Same time, state mode: no repaint.
    Frame();
    EXPECT_EQ(window.PublishedCount(), 2);
    // A time away from the computed one repaints in state mode, every frame;
    // the frame that takes up a new time still decides on the one before.
    view->SetTimeOverride(0.5f);
    // Frames with the time 0.5 (counts 2, 3, 4) and after clearing it (5, 5): each frame publishes
    // only if the time it last took up differed from the computed one.
    Frame();
    EXPECT_EQ(window.PublishedCount(), 2);
    Frame();
    EXPECT_EQ(window.PublishedCount(), 3);
    Frame();
    EXPECT_EQ(window.PublishedCount(), 4);
    view->SetTimeOverride(std::nullopt);
    Frame();
    EXPECT_EQ(window.PublishedCount(), 5);
    Frame(); // back at the computed time
    ASSERT_EQ(window.PublishedCount(), 5);

    // Choosing the mode already shown changes nothing.
    view->SetDisplayMode(DisplayState);
    EXPECT_FALSE(view->IsRedrawNeeded());
    view->SetDisplayMode(DisplayAmplitude);
    EXPECT_TRUE(view->IsRedrawNeeded());
    EXPECT_TRUE(view->IsDisplayModeChecked(DisplayAmplitude));
    EXPECT_FALSE(view->IsDisplayModeChecked(DisplayState));
    Frame();
    EXPECT_EQ(window.PublishedCount(), 6);
    // Still the one pass of the first paint: only the samples are mapped anew.
    EXPECT_EQ(observer->calls.load(), 1) << "a display mode change recomputes nothing";
    // Other modes do not follow the time.
    view->SetTimeOverride(1.5f);
    // In amplitude mode a time away from the computed one publishes nothing.
    Frame();
    EXPECT_EQ(window.PublishedCount(), 6);
    EXPECT_FALSE(CAnimationView::IsCopyImageEnabled());
}

TEST_F(ViewFixture, EmptySceneIsMidBlueInStateAndFullBlueOtherwise)
{
    view->OnDraw();
    Frame();
    // With no exciter, every sample has phase index 0 and magnitude 0.
    for (const DisplaySample& s : view->GetDisplaySamples()) {
        ASSERT_EQ(s.phaseIndex, 0);
        ASSERT_EQ(s.magnitude, 0.0f);
    }
    // Top row: far from the scale bar in the bottom-left corner.
    EXPECT_EQ(window.LastFrame().pixel(30, 0), 0xFF8080FFu);
    // In phase mode the same empty field is painted full blue, not mid blue.
    view->SetDisplayMode(DisplayPhase);
    Frame();
    EXPECT_EQ(window.LastFrame().pixel(30, 0), 0xFF0000FFu);
}

TEST_F(ViewFixture, CommittedDragBecomesStaticWithoutRecomputing)
{
    AddPoint(1.0f, 0.0f);
    view->OnDraw();
    // A moving exciter of amplitude 2 and phase 0.5 at (2, 1), inside the rectangle.
    std::vector<std::unique_ptr<Erreger>> moving;
    moving.push_back(std::make_unique<ErregerPunkt>(0, 2.0f, 0.5f, ScenePoint{2.0f, 1.0f}));
    doc.SetMovingExciters(std::move(moving));
    view->OnUpdate(nullptr, HintMovingChanged, nullptr);
    Frame();
    // Two passes: the one static exciter and the moving one.
    ASSERT_EQ(observer->calls.load(), 2);
    const auto before = view->GetTotalField();
    // The moving exciter is in the total but not in the static sum, so the two differ.
    ASSERT_NE(view->GetStaticField()[5].re, before[5].re);

    // Dropping the moving exciters and committing must leave the view stale until the next frame.
    doc.DropMovingExciters();
    view->OnUpdate(nullptr, HintMovingCommitted, nullptr);
    EXPECT_FALSE(view->IsUpToDate());
    Frame();
    EXPECT_EQ(observer->calls.load(), 2) << "the commit computes nothing";
    const auto stat = view->GetStaticField();
    const auto total = view->GetTotalField();
    // After the commit the total is the static sum, sample for sample.
    for (std::size_t k = 0; k < total.size(); ++k)
        ASSERT_EQ(stat[k].re, total[k].re);
    EXPECT_TRUE(view->IsUpToDate());
}

TEST_F(ViewFixture, DragFramesAddOnlyTheMovingExcitersToTheKeptStaticSum)
{
    AddPoint(1.0f, 0.0f);
    AddPoint(0.5f, 1.0f);
    view->OnDraw();
    Frame();
    ASSERT_EQ(observer->calls.load(), 2);
    // A copy of the static sum, to compare with after the drag frames.
    const std::vector<Phasor> staticSum(view->GetStaticField().begin(), view->GetStaticField().end());

    // Two drag frames; x serves as both the exciter's position and its phase shift, so the last
    // one has phase 2.
    for (float x : {1.0f, 2.0f}) {
        std::vector<std::unique_ptr<Erreger>> moving;
        moving.push_back(std::make_unique<ErregerPunkt>(0, 2.0f, x, ScenePoint{x, 1.0f}));
        doc.SetMovingExciters(std::move(moving));
        view->OnUpdate(nullptr, HintMovingChanged, nullptr);
        Frame();
    }
    // 2 passes of the first frame plus one per drag frame: 2 + 1 + 1 = 4.
    EXPECT_EQ(observer->calls.load(), 4) << "one pass per drag frame";
    const auto total = view->GetTotalField();
    for (std::size_t k = 0; k < total.size(); k += 97) {
        const double a = 2.0 + k / 1000.0; // the last moving exciter's phase shift 2
        ASSERT_NEAR(total[k].re, staticSum[k].re + 2.0 * std::cos(a), 1e-5);
        // Tolerance 0: the drag frames leave the static sum untouched.
        ASSERT_NEAR(view->GetStaticField()[k].re, staticSum[k].re, 0.0);
    }
    float largest = 0.0f;
    for (const auto& s : view->GetDisplaySamples())
        largest = std::max(largest, s.magnitude);
    // The largest magnitude is scaled to the 32-bit colour scale of 127 (see the depth cases
    // below), counting the moving exciter too.
    EXPECT_NEAR(largest, 127.0f, 1e-3f) << "normalised with the moving exciters";

    // A queued change of the scene makes the next one complete again.
    ErregerPunkt removed(0, -1.0f, 0.0f, {1.0f, 1.0f});
    ExciterList list{&removed};
    view->OnUpdate(nullptr, HintAddExciters, &list);
    view->OnUpdate(nullptr, HintMovingChanged, nullptr);
    Frame();
    // 4 + 2 scene exciters + 1 moving one = 7.
    EXPECT_EQ(observer->calls.load(), 7);
}

TEST_F(ViewFixture, ResizeDuringRecomputationRestartsWithTheNewSize)
{
    AddPoint(1.0f, 0.0f);
    AddPoint(0.5f, 1.0f);
    // On the first call the window shrinks to 30×12 and the view is told, which interrupts the
    // running recomputation.
    observer->hook = [this](int call) {
        if (call == 1) {
            window.Resize(30, 12);
            view->OnSize();
        }
    };
    PaintAndSettle();
    Frame();
    // First attempt stopped after one exciter; the second ran both.
    EXPECT_EQ(observer->calls.load(), 3);
    EXPECT_EQ(view->GetComputedConfig().width, 30);
    EXPECT_EQ(view->GetComputedConfig().height, 12);
    EXPECT_EQ(view->GetBackBuffer().size(), QSize(30, 12));
    // 30 × 12 = 360 samples, one per pixel of the new size.
    EXPECT_EQ(view->GetDisplaySamples().size(), 360u);
    EXPECT_FALSE(doc.InterruptEvent().IsSet());
    EXPECT_EQ(window.LastFrame().size(), QSize(30, 12));
}

TEST_F(ViewFixture, InterruptSeenOnlyByTheObserverStillEndsTheRecomputation)
{
    AddPoint(1.0f, 0.0f);
    // The interrupt arrives during the last exciter: observers only look, so
    // the recomputation itself must notice and start again.
    observer->hook = [this](int call) {
        // With a single exciter, call 1 is its last, so no later call remains where the interrupt
        // could be seen.
        if (call == 1)
            doc.InterruptEvent().Set();
    };
    PaintAndSettle();
    Frame();
    // The interrupted pass (1) and the restart (2).
    EXPECT_EQ(observer->calls.load(), 2);
    EXPECT_EQ(view->GetComputedConfig().invalid, 0);
    EXPECT_FALSE(doc.InterruptEvent().IsSet());
}

TEST_F(ViewFixture, AFrameArrivingDuringARecomputationIsDroppedNotWaitedFor)
{
    AddPoint(1.0f, 0.0f);
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The worker thread waits inside the first call until the test releases it, keeping the
    // recomputation running.
    observer->hook = [&](int call) {
        if (call == 1) {
            entered.set_value();
            released.wait();
        }
    };
    PaintAndSettle();
    std::future<void> inside = entered.get_future();
    // Frame on its own thread, so the test thread is free while the recomputation is held.
    std::thread worker([this] { Frame(); });
    inside.wait();
    Redraw(); // would block until the release if it waited for drawLock
    EXPECT_TRUE(view->IsRedrawNeeded()) << "the request stays for the next frame";
    release.set_value();
    worker.join();
    const int published = window.PublishedCount();
    Frame();
    // The redraw kept from during the recomputation publishes on the next frame.
    EXPECT_EQ(window.PublishedCount(), published + 1);
}

TEST_F(ViewFixture, QueuedExcitersMakeTheViewStaleAndAreReplacedByTheScene)
{
    AddPoint(1.0f, 0.0f);
    view->OnDraw();
    Frame();
    // A queued clone of amplitude 3 at the origin.
    ErregerPunkt extra(0, 3.0f, 0.0f, {0.0f, 0.0f});
    ExciterList list{&extra};
    view->OnUpdate(nullptr, HintAddExciters, &list);
    EXPECT_EQ(view->GetPendingCount(), 1u);
    EXPECT_FALSE(view->IsUpToDate());
    Frame();
    EXPECT_EQ(view->GetPendingCount(), 0u);
    // A full recomputation sums the scene's exciters, not the queued clone.
    EXPECT_EQ(observer->calls.load(), 2);
    // Sample 0 is 1·cos 0 = 1 from the scene's one exciter; with the queued clone summed it would
    // be 4.
    EXPECT_NEAR(view->GetStaticField()[0].re, 1.0f, 1e-6f);
}

TEST_F(ViewFixture, ProgressRunsFromZeroToOneHundred)
{
    // Outlives every document: a worker may still be inside a call when the
    // shell is swapped back.
    static ProgressShell shell;
    shell.percents.clear();
    Shell* previous = SetShell(&shell);
    AddPoint(1.0f, 0.0f);
    AddPoint(1.0f, 0.0f);
    view->OnDraw();
    Frame();
    SetShell(previous);
    // total = 2 exciters + 2 conversion passes.
    EXPECT_EQ(shell.percents, (std::vector<int>{0, 25, 50, 75, 100}));
}

TEST_F(ViewFixture, BuffersStayWithinTheirBudgetAndFramesAllocateNothing)
{
    AddPoint(1.0f, 0.0f);
    view->OnDraw();
    Frame();
    const std::size_t pixels = 40 * 20;
    const std::size_t bytes = view->GetStaticField().size_bytes() + view->GetTotalField().size_bytes() +
                              view->GetDisplaySamples().size_bytes() +
                              static_cast<std::size_t>(view->GetBackBuffer().sizeInBytes());
    // 28 bytes for each of the 40 × 20 = 800 pixels, at most 22400 bytes over the two fields, the
    // samples and the back buffer together.
    EXPECT_LE(bytes, 28 * pixels);
    const void* samples = view->GetDisplaySamples().data();
    const uchar* bits = view->GetBackBuffer().constBits();
    for (int i = 0; i < 5; ++i) {
        // i % 4 runs through all four modes, 0 1 2 3 0; the buffers' addresses must stay the same
        // throughout.
        view->SetDisplayMode(static_cast<unsigned>(i % 4));
        Redraw();
    }
    EXPECT_EQ(view->GetDisplaySamples().data(), samples);
    EXPECT_EQ(view->GetBackBuffer().constBits(), bits);
}

TEST_F(ViewFixture, SineTableLivesAsLongAsAView)
{
    // The fixture's view already holds the table, so the count is at least 1.
    const long withView = SineTable::LiveCount();
    EXPECT_GE(withView, 1);
    {
        CFieldView2D second(doc, window, CFieldView2D::Kind::Section);
        // A second view adds one to the count; destroying it takes that one away again.
        EXPECT_EQ(SineTable::LiveCount(), withView + 1);
    }
    EXPECT_EQ(SineTable::LiveCount(), withView);
}

struct DepthCase {
    int depth;
    float scale;
    QImage::Format format;
};

class DepthTest : public ::testing::TestWithParam<DepthCase> {};

TEST_P(DepthTest, ColourScaleAndBackBufferFollowTheDepth)
{
    const DepthCase c = GetParam();
    COndariumDoc doc;
    // A 16×8 stub window of the case's depth, and the same single exciter inside the observer.
    StubWindow window(16, 8, c.depth);
    auto obs = std::make_unique<FakeRectObserver>(ScenePoint{0, 0}, ScenePoint{4, 2});
    Beobachter* o = doc.AddObserver(std::move(obs), ObserverViewKind::View2D);
    doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{1.0f, 1.0f}));
    CFieldView2D view(doc, window, CFieldView2D::Kind::Section);
    view.AttachObserver(o);
    view.OnDraw();
    view.OnUpdate(nullptr, HintFrame, nullptr);
    // 16 bits give a scale of 15 and an RGB16 buffer; 8, 24 and 32 all give 127 and RGB32.
    EXPECT_EQ(view.GetColourScale(), c.scale);
    EXPECT_EQ(view.GetBackBuffer().format(), c.format);
    EXPECT_EQ(view.GetTargetConfig().bitsPerPixel, static_cast<std::uint32_t>(c.depth));
    float largest = 0.0f;
    for (const auto& s : view.GetDisplaySamples())
        largest = std::max(largest, s.magnitude);
    // The largest magnitude reaches the scale itself.
    EXPECT_NEAR(largest, c.scale, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Depths, DepthTest,
                         ::testing::Values(DepthCase{32, 127.0f, QImage::Format_RGB32},
                                           DepthCase{16, 15.0f, QImage::Format_RGB16},
                                           DepthCase{8, 127.0f, QImage::Format_RGB32},
                                           DepthCase{24, 127.0f, QImage::Format_RGB32}),
                         [](const ::testing::TestParamInfo<DepthCase>& info) {
                             // The cases are named after their depth, e.g. Bits16.
                             return "Bits" + std::to_string(info.param.depth);
                         });

TEST(AnimationViewLifecycle, ClosingTheViewRemovesItsObserverFromTheScene)
{
    COndariumDoc doc;
    StubWindow window(20, 10);
    auto view = std::make_unique<CFieldView2D>(doc, window, CFieldView2D::Kind::Section);
    // Attached, the view gets the document's hints and adopts the observer added next.
    view->AttachToDocument();
    Beobachter* o = doc.AddObserver(std::make_unique<FakeRectObserver>(ScenePoint{0, 0}, ScenePoint{2, 1}),
                                    ObserverViewKind::View2D);
    EXPECT_EQ(view->GetObserver(), o) << "adopted through the observer hint";
    doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{1.0f, 0.5f}));
    // From here on the document's worker draws frames for the view.
    view->OnDraw(); // the worker now draws frames
    view->OnUpdate(nullptr, HintRedraw, nullptr);

    // Takes the observer out of the scene, the view out of the document's views and clears its
    // painted state and observer.
    view->OnDestroy();
    {
        std::lock_guard lock(doc.SceneLock());
        EXPECT_TRUE(doc.GetObservers().empty());
        EXPECT_EQ(doc.GetObjects().size(), 1u) << "the exciter stays";
    }
    const auto views = doc.GetViews();
    EXPECT_TRUE(std::find(views.begin(), views.end(), view.get()) == views.end());
    EXPECT_FALSE(view->IsPainted());
    EXPECT_EQ(view->GetObserver(), nullptr);
    view->OnDestroy(); // a second call does nothing
    view.reset();
}

TEST(AnimationViewLifecycle, StoppedWorkerRepaintsOnceAfterADisplayModeChange)
{
    COndariumDoc doc;
    StubWindow window(20, 10);
    CFieldView2D view(doc, window, CFieldView2D::Kind::Section);
    view.AttachToDocument();
    doc.AddObserver(std::make_unique<FakeRectObserver>(ScenePoint{0, 0}, ScenePoint{2, 1}),
                    ObserverViewKind::View2D);
    auto waitForFrames = [&](int n) {
        // Up to 400 × 5 ms = 2 s for n published frames.
        for (int i = 0; i < 400 && window.PublishedCount() < n; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return window.PublishedCount();
    };
    view.OnDraw(); // wakes the worker, which recomputes and repaints
    EXPECT_GE(waitForFrames(1), 1);
    // Let the passes caused so far run out (a recomputation asks for one more).
    int settled = window.PublishedCount();
    // Waits in 25 ms steps until the count stops changing, at most 20 times.
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        if (window.PublishedCount() == settled)
            break;
        settled = window.PublishedCount();
    }
    view.SetDisplayMode(DisplayIntensity);
    EXPECT_EQ(waitForFrames(settled + 1), settled + 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // 50 ms later there is still only that one frame.
    EXPECT_EQ(window.PublishedCount(), settled + 1) << "a stopped worker repaints once per wake";
    view.OnDestroy();
}

TEST(AnimationViewLifecycle, SectionViewAdoptsOnlyTheFirstRectangleObserver)
{
    COndariumDoc doc;
    StubWindow window(20, 10);
    CFieldView2D view(doc, window, CFieldView2D::Kind::Section);
    Beobachter* first = doc.AddObserver(std::make_unique<FakeRectObserver>(ScenePoint{0, 0}, ScenePoint{2, 1}),
                                        ObserverViewKind::View2D);
    Beobachter* second = doc.AddObserver(std::make_unique<FakeRectObserver>(ScenePoint{1, 1}, ScenePoint{5, 3}),
                                         ObserverViewKind::View2D);
    // The first rectangle is adopted; later calls, with another observer or nullptr, keep it and
    // return it.
    EXPECT_EQ(view.AttachObserver(first), first);
    EXPECT_EQ(view.AttachObserver(second), first);
    EXPECT_EQ(view.AttachObserver(nullptr), first);
}

TEST(FieldRenderer2DTest, ScaleBarAndArrowFollowScaleFrequencyAndWavelength)
{
    Konfiguration2D config;
    config.width = 400;
    config.height = 200;
    config.x1 = 0.0f;
    config.x2 = 8.0f;
    config.y2 = 4.0f;
    RecordingCanvas canvas;
    const Pen before{3, 0x123456};
    canvas.SelectPen(before);
    // 400 pixels across 8 units is 50 pixels per unit: the bar below runs 50 pixels (x 10 to 60,
    // 10 pixels above the bottom at y 190) and the arrow 25 pixels (x 10 to 35), with two 5-pixel
    // head strokes.
    FieldRenderer2D::DrawScaleBar(canvas, config, 0.5f, 1.0f);

    const auto& ops = canvas.Ops();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, CanvasOp::Kind::Polyline);
    EXPECT_EQ(ops[0].pen, (Pen{1, 0x000000}));
    EXPECT_EQ(ops[0].points,
              (std::vector<PixelPoint>{{10, 185}, {10, 190}, {60, 190}, {60, 185}}));
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(ops[i].kind, CanvasOp::Kind::Line);
        EXPECT_EQ(ops[i].pen, (Pen{1, 0x0000FF}));
    }
    EXPECT_EQ(ops[1].points, (std::vector<PixelPoint>{{10, 180}, {35, 180}}));
    EXPECT_EQ(ops[2].points, (std::vector<PixelPoint>{{35, 180}, {30, 175}}));
    EXPECT_EQ(ops[3].points, (std::vector<PixelPoint>{{35, 180}, {30, 185}}));
    // The pen selected before the call is selected again afterwards.
    EXPECT_EQ(canvas.CurrentPen(), before);
}

TEST(FieldRenderer2DTest, DegenerateRectangleDrawsAFiniteBar)
{
    Konfiguration2D config;
    config.width = 100;
    config.height = 50;
    RecordingCanvas canvas;
    // A default configuration with huge scale values must still give four operations and an arrow
    // that ends within kPixelLimit.
    FieldRenderer2D::DrawScaleBar(canvas, config, 1e30f, 1e30f);
    ASSERT_EQ(canvas.Ops().size(), 4u);
    EXPECT_LE(canvas.Ops()[1].points[1].x, kPixelLimit);
}

} // namespace
} // namespace ond
