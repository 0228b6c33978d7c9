// Scene document: defaults, the editing operations with their lists, hints and
// events, selection bookkeeping and ownership.

#include <gtest/gtest.h>

#include <algorithm>

#include "DocumentTestFakes.h"

using namespace ond;
using namespace ond::test;

namespace {

// Compares addresses through const void*, so one helper serves lists of Objekt*, Erreger* or
// Beobachter*.
bool Contains(const auto& list, const void* p)
{
    return std::find(list.begin(), list.end(), p) != list.end();
}

// Each test gets a fresh document with one recording view attached. FakeShell receives the
// document's calls to open views and dialogs, which tests read from shell.
class DocumentTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // Global flag set up by the fakes, cleared so no earlier test's value carries over.
        g_objectDestroyed = false;
        doc = std::make_unique<COndariumDoc>();
        view = std::make_unique<RecordingView>(*doc);
        // From here every broadcast of the document is recorded by the view.
        doc->AddView(view.get());
    }
    void TearDown() override
    {
        // The view goes before the document it watches. The live counts are read only after the
        // document is gone, so every exciter and observer it owned must have been destroyed
        // exactly once.
        view.reset();
        doc.reset();
        EXPECT_EQ(CountedPunkt::live, 0) << "exciters leaked or destroyed twice";
        EXPECT_EQ(TestObserver::live, 0) << "observers leaked or destroyed twice";
    }

    Erreger* AddPoint(float x, float y, bool selected = false, float amp = 1.0f, float phase = 0.0f)
    {
        // selected is passed as 1 or 0. The document owns the new point; the returned pointer is
        // only a handle to it.
        Erreger* e = doc->AddExciter(std::make_unique<CountedPunkt>(x, y, selected ? 1 : 0, amp, phase));
        return e;
    }
    Beobachter* AddObserver()
    {
        return doc->AddObserver(std::make_unique<TestObserver>(), ObserverViewKind::View0D);
    }
    // A fresh list of points on y = 0, handed over whole to SetMovingExciters.
    std::vector<std::unique_ptr<Erreger>> Points(std::initializer_list<float> xs)
    {
        std::vector<std::unique_ptr<Erreger>> list;
        for (float x : xs)
            list.push_back(std::make_unique<CountedPunkt>(x, 0.0f));
        return list;
    }
    // The broadcasts of the calling thread: the worker's first pass of a new
    // document may reach the view at any moment of a test.
    template <class Records>
    static Records OnCaller(Records seen)
    {
        // Keeps only the records made on the calling thread, in their order.
        seen.erase(std::remove_if(seen.begin(), seen.end(), [](const auto& s) { return s.onWorker; }), seen.end());
        return seen;
    }
    // Counts the objects flagged selected, to compare with selectedCount.
    int FlaggedSelected()
    {
        // The lock keeps a running frame from changing the object list while it is counted.
        std::lock_guard lock(doc->SceneLock());
        return static_cast<int>(std::count_if(doc->GetObjects().begin(), doc->GetObjects().end(),
                                              [](const Objekt* o) { return o->selected != 0; }));
    }

    FakeShell shell;
    std::unique_ptr<COndariumDoc> doc;
    std::unique_ptr<RecordingView> view;
};

TEST_F(DocumentTest, NewDocumentHasTheDefaultsAndAWaitingWorker)
{
    EXPECT_FLOAT_EQ(doc->GetWavelength(), 1.0f);
    EXPECT_FLOAT_EQ(doc->GetFrequency(), 0.5f);
    EXPECT_EQ(doc->GetTime(), 0.0f);
    EXPECT_EQ(doc->GetDamping(), 0);
    EXPECT_EQ(doc->GetToolMode(), PlacePointExciter);
    EXPECT_TRUE(doc->IsStopped());
    EXPECT_EQ(doc->GetDirection(), 1.0f);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetSelectedCount(), 0);
    EXPECT_TRUE(doc->GetObjects().empty());
    EXPECT_GT(doc->GetFrameCounterFrequency(), 0);
    // Waiting: after its first pass (which may or may not have seen the view
    // attached) nothing reaches the view without a wake.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // At most the worker's initial pass, depending on whether it already saw the view.
    EXPECT_LE(view->Take().size(), 1u);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Without a wake, nothing more reaches the view.
    EXPECT_TRUE(view->Take().empty());
}

// Every operation: the hints it broadcasts on the calling thread, with the
// modified flag already set where it marks the document, the interrupt and
// the wake both after the broadcasts, and the worker's repaint after the wake.
struct SignalCase {
    // name labels the test instance. act is the operation under test. hints lists the broadcasts
    // expected on the calling thread, in order. modified is the flag expected both during each
    // broadcast and afterwards. interrupt says whether the interrupt event must end up set.
    const char* name;
    std::function<void(DocumentTest&, COndariumDoc&)> act;
    std::vector<int> hints;
    bool modified;
    bool interrupt;
};

// Parameterised on the ordinary fixture, so every case starts from a fresh document and view.
class DocumentSignalTest : public DocumentTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(DocumentSignalTest, BroadcastsThenInterruptsThenWakes)
{
    const SignalCase& c = GetParam();
    // One selected exciter, one unselected exciter and one moving exciter give every operation
    // something to act on. The modified flag is then cleared so each case's effect on it shows.
    AddPoint(1, 1, true);
    AddPoint(2, 2, false);
    doc->SetMovingExciters(Points({5}));
    doc->SetModified(false);

    // Hold the worker inside a repaint so that it cannot clear the events.
    view->HoldWorker();
    // The worker wakes, enters a repaint and blocks there. While it is held, it cannot clear or
    // consume the events set by the operation.
    doc->WakeEvent().Set();
    ASSERT_TRUE(view->WaitUntilHeld());
    // Drops the records made so far, then clears both events so that only the operation can set
    // them again.
    view->Take();
    doc->InterruptEvent().Reset();
    doc->WakeEvent().Reset();

    c.act(*this, *doc);

    const std::vector<Seen> seen = view->Take();
    std::vector<int> hints;
    for (const Seen& s : seen) {
        // With the worker held, every recorded broadcast must come from the calling thread.
        EXPECT_FALSE(s.onWorker);
        hints.push_back(s.hint);
        EXPECT_EQ(s.modified, c.modified) << "hint " << s.hint;
        EXPECT_FALSE(s.interruptSet) << "interrupt before hint " << s.hint;
        EXPECT_FALSE(s.wakeSet) << "wake before hint " << s.hint;
    }
    EXPECT_EQ(hints, c.hints);
    EXPECT_EQ(doc->IsModified(), c.modified);
    EXPECT_EQ(doc->InterruptEvent().IsSet(), c.interrupt);
    // Every operation, even one that broadcasts nothing, ends by setting the wake.
    EXPECT_TRUE(doc->WakeEvent().IsSet());

    // The pending wake buys exactly one more repaint once the worker goes on.
    view->Release();
    // After release, the worker's repaint for the pending wake arrives. The further 50 ms give
    // time for a second repaint that must not come.
    EXPECT_TRUE(view->WaitFor([](const auto& s) { return CountHint(s, HintRedraw, true) >= 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(view->Count(HintRedraw, true), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, DocumentSignalTest,
    ::testing::Values(
        SignalCase{"AddObserver", [](DocumentTest&, COndariumDoc& d) {
                       // Opening an observer marks the document but does not interrupt the frame.
                       d.AddObserver(std::make_unique<TestObserver>(), ObserverViewKind::View1D);
                   }, {HintObserverAdded, HintRepaint}, true, false},
        SignalCase{"SelectNone", [](DocumentTest&, COndariumDoc& d) { d.SelectNone(); }, {HintRedraw}, false, false},
        SignalCase{"SelectObject", [](DocumentTest&, COndariumDoc& d) {
                       // Object 1 is the unselected exciter, selected exclusively here.
                       d.SelectObject(d.GetObjects()[1], false);
                   }, {HintRedraw}, false, false},
        SignalCase{"SelectAll", [](DocumentTest&, COndariumDoc& d) { d.SelectAll(); }, {HintRedraw}, false, false},
        SignalCase{"SetMovingExciters", [](DocumentTest& t, COndariumDoc& d) {
                       d.SetMovingExciters(t.Points({7, 8}));
                   }, {HintMovingChanged}, true, false},
        SignalCase{"MoveMovingExciters", [](DocumentTest&, COndariumDoc& d) { d.MoveMovingExciters(1, 2); },
                   {HintMovingChanged}, true, false},
        SignalCase{"LiftSelection", [](DocumentTest&, COndariumDoc& d) { d.LiftSelection(1, 0); },
                   {HintAddExciters, HintMovingChanged}, false, true},
        SignalCase{"DropMovingExciters", [](DocumentTest&, COndariumDoc& d) { d.DropMovingExciters(); },
                   {HintMovingCommitted}, false, false},
        SignalCase{"ReplaceExciter", [](DocumentTest&, COndariumDoc& d) {
                       // The edited exciter is sent twice: first the negated old wave, then the
                       // new one, as ReplaceExciterSendsTheNegatedOldWaveThenTheNewOne checks.
                       Erreger* e = d.GetExciters()[0];
                       std::unique_ptr<Erreger> old = e->Clone();
                       e->amplitude = 2.0f;
                       d.ReplaceExciter(*old, *e);
                   }, {HintAddExciters, HintAddExciters}, true, true},
        SignalCase{"NotifySettingsChanged", [](DocumentTest&, COndariumDoc& d) { d.NotifySettingsChanged(); }, {},
                   true, true},
        SignalCase{"DeleteSelection", [](DocumentTest&, COndariumDoc& d) { d.DeleteSelection(); },
                   {HintAddExciters}, true, true},
        SignalCase{"RunForward", [](DocumentTest&, COndariumDoc& d) {
                       // Starting and stopping the animation broadcast nothing and leave the flags
                       // alone.
                       d.RunForward();
                       d.StopAnimation();
                   }, {}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentTest, SetMovingExcitersReplacesBeforeItBroadcastsAndDestroysTheReplaced)
{
    doc->SetMovingExciters(Points({1, 2}));
    EXPECT_EQ(CountedPunkt::live, 2);
    view->Take();
    doc->SetMovingExciters(Points({3}));
    // The first broadcast must already see the one-point list, and the two replaced points are
    // gone by then.
    const auto seen = OnCaller(view->Take());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0].hint, HintMovingChanged);
    EXPECT_EQ(seen[0].movingCount, 1u) << "a frame run for the hint must find the new list";
    EXPECT_EQ(doc->GetMovingExciters().size(), 1u);
    // Two points before, one after: the replaced list was destroyed.
    EXPECT_EQ(CountedPunkt::live, 1);
    // Left over at close: destroyed with the document (checked in TearDown).
}

TEST_F(DocumentTest, ReplaceExciterSendsTheNegatedOldWaveThenTheNewOne)
{
    Erreger* e = AddPoint(0, 0, false, 1.5f);
    std::unique_ptr<Erreger> old = e->Clone();
    e->amplitude = 3.0f;
    doc->ReplaceExciter(*old, *e);
    const auto seen = OnCaller(view->Take());
    ASSERT_GE(seen.size(), 2u);
    // The old clone's amplitude is negated in place, 1.5 → −1.5, and sent first, then the edited
    // exciter with 3.0.
    EXPECT_EQ(seen[0].listAmplitudes, std::vector<float>{-1.5f});
    EXPECT_EQ(seen[1].listAmplitudes, std::vector<float>{3.0f});
    EXPECT_EQ(old->amplitude, -1.5f);
}

TEST_F(DocumentTest, AddObserverOpensItsViewAndRemoveObjectDestroysIt)
{
    Beobachter* o = doc->AddObserver(std::make_unique<TestObserver>(), ObserverViewKind::View3D);
    // The shell was asked once to open a view of the requested kind for this observer.
    EXPECT_EQ(shell.openedViews, 1);
    EXPECT_EQ(shell.openedObserver, o);
    EXPECT_EQ(shell.openedKind, ObserverViewKind::View3D);
    EXPECT_TRUE(Contains(doc->GetObjects(), o));
    EXPECT_TRUE(Contains(doc->GetObservers(), o));
    const auto seen = OnCaller(view->Take());
    ASSERT_FALSE(seen.empty());
    // The first broadcast names the new observer.
    EXPECT_EQ(seen[0].object, o);

    doc->SetModified(false);
    doc->RemoveObject(o);
    EXPECT_TRUE(doc->GetObjects().empty());
    EXPECT_TRUE(doc->GetObservers().empty());
    EXPECT_EQ(TestObserver::live, 0);
    // Removing an observer does not mark the document as modified.
    EXPECT_FALSE(doc->IsModified());
    // Every view repaints without the observer's marker.
    const auto afterRemoval = OnCaller(view->Take());
    ASSERT_EQ(afterRemoval.size(), 1u);
    EXPECT_EQ(afterRemoval[0].hint, HintRepaint);

    // An object in no list is only destroyed.
    doc->RemoveObject(new TestObserver);
    // An object in none of the document's lists is destroyed without any broadcast.
    EXPECT_EQ(TestObserver::live, 0);
    EXPECT_TRUE(OnCaller(view->Take()).empty());
}

TEST_F(DocumentTest, SelectionBookkeeping)
{
    Erreger* a = AddPoint(0, 0);
    Erreger* b = AddPoint(1, 0);
    Beobachter* o = AddObserver();

    struct Step {
        std::function<void()> act;
        int count;
    };
    // Starting from two points and one observer: SelectAll gives 3; two toggles of a give 2, then
    // 3; exclusive b gives 1; exclusive o gives 1; adding b gives 2; SelectNone gives 0; o alone
    // gives 1; removing o gives 0.
    const Step steps[] = {
        {[&] { doc->SelectAll(); }, 3},
        {[&] { doc->SelectObject(a, true); }, 2}, // toggling a selected object
        {[&] { doc->SelectObject(a, true); }, 3},
        {[&] { doc->SelectObject(b, false); }, 1}, // exclusive
        {[&] { doc->SelectObject(o, false); }, 1},
        {[&] { doc->SelectObject(b, true); }, 2},
        {[&] { doc->SelectNone(); }, 0},
        {[&] { doc->SelectObject(o, true); }, 1},
        {[&] { doc->RemoveObject(o); }, 0}, // a closed observer leaves the count
    };
    int i = 0;
    for (const Step& s : steps) {
        s.act();
        // The stored count and the flags on the objects must agree after every step.
        EXPECT_EQ(doc->GetSelectedCount(), s.count) << "step " << i;
        EXPECT_EQ(FlaggedSelected(), s.count) << "step " << i;
        ++i;
    }
}

TEST_F(DocumentTest, DeletingASelectionWithAnObserverKeepsTheObserverSelected)
{
    AddPoint(0, 0, true, 1.0f);
    AddPoint(1, 0, true, 2.0f);
    Erreger* kept = AddPoint(2, 0, false);
    Beobachter* o = AddObserver();
    doc->SelectObject(o, true);
    // Two selected points and the observer make three.
    ASSERT_EQ(doc->GetSelectedCount(), 3);
    doc->SetModified(false);
    view->Take();

    doc->DeleteSelection();

    EXPECT_EQ(doc->GetExciters(), std::vector<Erreger*>{kept});
    // The kept point and the observer remain.
    EXPECT_EQ(doc->GetObjects().size(), 2u);
    EXPECT_TRUE(o->selected);
    EXPECT_EQ(doc->GetSelectedCount(), 1);
    EXPECT_TRUE(doc->IsModified());
    const auto seen = OnCaller(view->Take());
    ASSERT_FALSE(seen.empty());
    // The broadcast lists the amplitudes of the two deleted points, 1 and 2.
    EXPECT_EQ(seen[0].listAmplitudes, (std::vector<float>{1.0f, 2.0f}));
    EXPECT_EQ(CountedPunkt::live, 1);
}

TEST_F(DocumentTest, DraggingASelectionWithAnObserverMovesOnlyTheExciters)
{
    AddPoint(0, 0, true);
    AddPoint(1, 0, true);
    AddPoint(5, 5, false);
    Beobachter* o = AddObserver();
    doc->SelectObject(o, true);
    ASSERT_EQ(doc->GetSelectedCount(), 3);

    // Lifting moves only the two selected exciters into the moving list, already offset by (0.5,
    // 0). The observer stays and remains the one selected object.
    doc->LiftSelection(0.5f, 0.0f);
    EXPECT_EQ(doc->GetExciters().size(), 1u);
    EXPECT_EQ(doc->GetMovingExciters().size(), 2u);
    EXPECT_EQ(doc->GetSelectedCount(), 1);
    // The total offset is (1, 1): (0, 0) moves to (1, 1) and (1, 0) moves to (2, 1).
    doc->MoveMovingExciters(0.5f, 1.0f);
    doc->DropMovingExciters();

    EXPECT_TRUE(doc->GetMovingExciters().empty());
    ASSERT_EQ(doc->GetExciters().size(), 3u);
    // Dropped exciters come back after the one left in place, at positions 1 and 2.
    auto* p0 = dynamic_cast<ErregerPunkt*>(doc->GetExciters()[1]);
    auto* p1 = dynamic_cast<ErregerPunkt*>(doc->GetExciters()[2]);
    ASSERT_TRUE(p0 && p1);
    EXPECT_FLOAT_EQ(p0->x, 1.0f);
    EXPECT_FLOAT_EQ(p0->y, 1.0f);
    EXPECT_FLOAT_EQ(p1->x, 2.0f);
    EXPECT_TRUE(p0->selected && p1->selected);
    EXPECT_TRUE(o->selected);
    // The dropped exciters come back selected and are counted again.
    EXPECT_EQ(doc->GetSelectedCount(), 3);
    EXPECT_EQ(FlaggedSelected(), 3);
    EXPECT_EQ(CountedPunkt::live, 3);
}

TEST_F(DocumentTest, EditSelectionPropertiesByCount)
{
    Erreger* a = AddPoint(0, 0, false, 2.0f, 0.5f);
    Erreger* b = AddPoint(1, 0, false, 1.0f, 0.7f);
    Beobachter* o = AddObserver();

    // With nothing selected, no dialog opens.
    doc->EditSelectionProperties(); // nothing selected
    EXPECT_EQ(shell.pointEdits + shell.commonEdits, 0);

    doc->SelectObject(o, false); // one object, not an exciter
    doc->EditSelectionProperties();
    EXPECT_EQ(shell.pointEdits + shell.commonEdits, 0);

    // A single selected exciter opens the point dialog for that exciter.
    doc->SelectObject(b, false);
    doc->EditSelectionProperties();
    EXPECT_EQ(shell.pointEdits, 1);
    EXPECT_EQ(shell.editedExciter, b);

    // Two exciters open the common dialog. The expected values are the smaller of each pair:
    // amplitude 1.0 of (2.0, 1.0) and phase 0.5 of (0.5, 0.7).
    doc->SelectObject(a, true);
    doc->EditSelectionProperties();
    EXPECT_EQ(shell.commonEdits, 1);
    EXPECT_FLOAT_EQ(shell.commonAmplitude, 1.0f);
    EXPECT_FLOAT_EQ(shell.commonPhaseShift, 0.5f);

    doc->EditSettings();
    EXPECT_EQ(shell.settingsEdits, 1);
}

TEST_F(DocumentTest, ToolCursors)
{
    // Runs from −1 to 13: modes 0..9 expect a cross, PanTool and ZoomTool their own cursors, and
    // all other values the arrow.
    for (int mode = -1; mode <= 13; ++mode) {
        doc->SetToolMode(mode);
        CursorKind want = CursorKind::Arrow;
        if (mode >= 0 && mode <= 9)
            want = CursorKind::Cross;
        else if (mode == PanTool)
            want = CursorKind::SizeAll;
        else if (mode == ZoomTool)
            want = CursorKind::Zoom;
        EXPECT_EQ(doc->ApplyToolCursor(), want) << mode;
    }
}

TEST_F(DocumentTest, ClonesAreTheCallersAndIndependent)
{
    AddPoint(1, 2);
    doc->SetMovingExciters(Points({3}));
    auto clones = doc->CloneExciters();
    auto moving = doc->CloneMovingExciters();
    ASSERT_EQ(clones.size(), 1u);
    ASSERT_EQ(moving.size(), 1u);
    EXPECT_NE(clones[0].get(), doc->GetExciters()[0]);
    // Four live points: the document's exciter, the moving one and one clone of each, which this
    // test owns and frees at its end.
    EXPECT_EQ(CountedPunkt::live, 4);
}

} // namespace
