// Whatever the order in which the document's hints and a view's frames meet,
// the field a view ends up with equals a full recomputation of the scene, and
// no view keeps showing an observer that left the scene.
//
// The races are made deterministic: the view under test is not on the
// document's list; a relay view is, and hands it the hints from the
// user-interface thread, running one of its frames right before the hint
// the case names (as if that hint were delayed behind a frame). Frames
// the worker broadcasts are not passed on, so only the test drives frames.

#include "engine/CFieldView2D.h"
#include "model/BeobachterRechteck.h"
#include "model/COndariumDoc.h"
#include "model/ErregerPunkt.h"
#include "model/ObjektRechteck.h"
#include "model/Shell.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ond {
namespace {

// A rectangle observer whose hook runs at the start of every field pass. It
// adds exciter by exciter, so that the hook marks each exciter's pass; which
// exciters and moving set a recomputation takes does not depend on how it sums.
class HookedRect : public BeobachterRechteck {
public:
    using BeobachterRechteck::BeobachterRechteck;
    bool SumsFieldStrips() const override { return false; }
    void AccumulateField(Erreger& e, Phasor* samples, const Konfiguration& config,
                         const AutoResetEvent& interrupt) const override
    {
        const int call = ++calls;
        if (hook)
            hook(call);
        BeobachterRechteck::AccumulateField(e, samples, config, interrupt);
    }
    mutable std::atomic<int> calls{0};
    std::function<void(int)> hook;
};

// A section view over (0,0)-(4,2) on a 40 × 20 window, driven by the test.
struct TestedView {
    explicit TestedView(COndariumDoc& doc) : window(40, 20), view(doc, window, CFieldView2D::Kind::Section)
    {
        observer = new HookedRect(ScenePoint{0, 0}, ScenePoint{4, 2});
        view.AttachObserver(observer);
        view.OnDraw();
    }
    void Frame() { view.OnUpdate(nullptr, HintRedraw, nullptr); }
    // Frames until nothing is pending (a few at most).
    void Settle()
    {
        for (int i = 0; i < 10 && !view.IsUpToDate(); ++i)
            Frame();
        ASSERT_TRUE(view.IsUpToDate());
    }
    std::vector<Phasor> Total() const { return {view.GetTotalField().begin(), view.GetTotalField().end()}; }

    StubWindow window;
    CFieldView2D view;
    HookedRect* observer; // the view's; it hands it to the document when it goes
};

// Passes the user-interface thread's hints on to the tested view; before the
// hint `delayed` it runs a frame of that view.
class DelayingRelay : public View {
public:
    DelayingRelay(COndariumDoc& doc, TestedView& target, int delayed)
        : doc_(doc), target_(target), delayed_(delayed), ui_(std::this_thread::get_id())
    {
        doc_.AddView(this);
    }
    ~DelayingRelay() override { doc_.RemoveView(this); }
    void OnUpdate(View* sender, int hint, void* object) override
    {
        if (std::this_thread::get_id() != ui_ || hint == HintFrame || hint == HintRedraw)
            return;
        if (hint == delayed_)
            target_.Frame();
        target_.view.OnUpdate(sender, hint, object);
    }

private:
    COndariumDoc& doc_;
    TestedView& target_;
    const int delayed_;
    const std::thread::id ui_;
};

void ExpectSameField(const std::vector<Phasor>& actual, const std::vector<Phasor>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < actual.size(); ++k) {
        ASSERT_NEAR(actual[k].re, expected[k].re, 1e-4f) << "sample " << k;
        ASSERT_NEAR(actual[k].im, expected[k].im, 1e-4f) << "sample " << k;
    }
}

std::vector<Phasor> FullRecomputation(COndariumDoc& doc)
{
    TestedView fresh(doc);
    fresh.Frame();
    return fresh.Total();
}

std::vector<std::unique_ptr<Erreger>> OnePoint(float x, float y)
{
    std::vector<std::unique_ptr<Erreger>> list;
    list.push_back(std::make_unique<ErregerPunkt>(0, 1.0f, 0.3f, ScenePoint{x, y}));
    return list;
}

struct DropCase {
    const char* name;
    int delayed;             // the hint a frame runs before
    bool moveWithoutFrame;   // a move the view has not drawn yet when the drop comes
};

TEST(FieldAgreement, AfterADropTheFieldEqualsAFullRecomputation)
{
    const DropCase cases[] = {
        {"frame between the drop and its hint, a move pending", HintMovingCommitted, true},
        {"frame between the drop and its hint", HintMovingCommitted, false},
        {"frame before a new moving set reaches the view", HintMovingChanged, true},
        {"no frame in between", -1, true},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        COndariumDoc doc;
        doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{1.0f, 1.0f}));
        TestedView v(doc);
        DelayingRelay relay(doc, v, c.delayed);
        v.Frame();

        doc.SetMovingExciters(OnePoint(2.0f, 0.5f));
        v.Frame();
        doc.MoveMovingExciters(0.5f, 0.5f);
        if (!c.moveWithoutFrame)
            v.Frame();
        doc.DropMovingExciters();
        v.Settle();
        ExpectSameField(v.Total(), FullRecomputation(doc));
        {
            std::lock_guard lock(doc.SceneLock());
            ASSERT_EQ(doc.GetExciters().size(), 2u);
        }

        // The next placement starts from the right static field too.
        doc.SetMovingExciters(OnePoint(3.0f, 1.5f));
        v.Settle();
        doc.DropMovingExciters();
        v.Settle();
        ExpectSameField(v.Total(), FullRecomputation(doc));
    }
}

TEST(FieldAgreement, AnEditInPlaceDuringARecomputationCountsOnce)
{
    // The edit arrives while the recomputation is between exciters: before
    // the first, in the middle, before the last.
    for (int editAtCall : {1, 2, 3}) {
        SCOPED_TRACE(editAtCall);
        COndariumDoc doc;
        Erreger* edited = nullptr;
        for (float x : {0.5f, 1.5f, 2.5f})
            edited = doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{x, 1.0f}));
        TestedView v(doc);
        DelayingRelay relay(doc, v, -1);
        v.observer->hook = [&](int call) {
            if (call != editAtCall)
                return;
            // As a property dialog does: a copy, the change under the lock,
            // then the document is told.
            std::unique_ptr<Erreger> old;
            {
                std::lock_guard lock(doc.SceneLock());
                old = edited->Clone();
                edited->amplitude = 3.0f;
                edited->phaseShift = 1.0f;
            }
            doc.ReplaceExciter(*old, *edited);
        };
        v.Frame();
        v.observer->hook = nullptr;
        v.Settle();
        ExpectSameField(v.Total(), FullRecomputation(doc));
    }
}

// --- An observer's marker after its window closed --------------------------

int GreenPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qGreen(p) > 200 && qRed(p) < 80 && qBlue(p) < 80)
                ++count;
        }
    return count;
}

bool WaitFor(const std::function<bool()>& done)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(ObserverClose, NoViewShowsTheObserverAfterItsWindowClosed)
{
    COndariumDoc doc; // stopped: the worker paints only when woken
    StubWindow mainWindow(160, 80);
    CFieldView2D main(doc, mainWindow, CFieldView2D::Kind::Main);
    main.AttachToDocument();
    main.OnResize(160, 80);
    main.OnDraw();

    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        Beobachter* observer = doc.AddObserver(
            std::make_unique<BeobachterRechteck>(ScenePoint{0.5f, 0.3f}, ScenePoint{2.5f, 1.3f}),
            ObserverViewKind::View2D);
        auto window = std::make_unique<StubWindow>(40, 20);
        auto section = std::make_unique<CFieldView2D>(doc, *window, CFieldView2D::Kind::Section);
        ASSERT_EQ(section->AttachObserver(observer), observer);
        section->AttachToDocument();
        section->OnDraw();
        ASSERT_TRUE(WaitFor([&] { return GreenPixels(mainWindow.LastFrame()) > 0; })) << "the marker shows";

        // Closing the window: the worker may be painting the main view at
        // this very moment, with the observer still in the scene.
        section->OnDestroy();
        EXPECT_EQ(GreenPixels(mainWindow.LastFrame()), 0) << "right after the close";
        section.reset();
    }
}

// Opens a section view for a placed observer, as the application does.
class OpeningShell : public Shell {
public:
    void OpenObserverView(COndariumDoc& doc, Beobachter* observer, ObserverViewKind) override
    {
        section = std::make_unique<CFieldView2D>(doc, window, CFieldView2D::Kind::Section);
        section->AttachObserver(observer);
        section->AttachToDocument();
        section->OnDraw(); // the window shows
    }
    StubWindow window{40, 20};
    std::unique_ptr<CFieldView2D> section;
};

TEST(ObserverOpen, TheNewWindowsFieldIsComputedByTheWorkerNotByThePlacingThread)
{
    OpeningShell shell;
    Shell* previous = SetShell(&shell);
    {
        COndariumDoc doc;
        doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{1.0f, 1.0f}));
        const std::thread::id placing = std::this_thread::get_id();
        std::atomic<bool> computedHere{false};
        auto placed = std::make_unique<HookedRect>(ScenePoint{0, 0}, ScenePoint{4, 2});
        placed->hook = [&](int) {
            if (std::this_thread::get_id() == placing)
                computedHere = true;
        };
        HookedRect* observer = placed.get();
        doc.AddObserver(std::move(placed), ObserverViewKind::View2D);
        EXPECT_FALSE(computedHere.load());
        EXPECT_TRUE(WaitFor([&] { return shell.window.PublishedCount() > 0; })) << "the worker shows the field";
        EXPECT_GE(observer->calls.load(), 1);
        shell.section.reset();
    }
    SetShell(previous);
}

} // namespace
} // namespace ond
