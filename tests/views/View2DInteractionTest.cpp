// Mouse editing in the 2D views, driven through the widget with synthetic
// events. The widgets stay hidden, so no frame runs and the document is the
// only thing that changes.

#include "model/BeobachterPunkt.h"
#include "model/BeobachterRechteck.h"
#include "model/BeobachterStrecke.h"
#include "model/BeobachterTeilkreis.h"
#include "model/COndariumDoc.h"
#include "model/ErregerAufLinie.h"
#include "model/ErregerLinie.h"
#include "model/ErregerNEck.h"
#include "model/ErregerPunkt.h"
#include "model/ErregerStrecke.h"
#include "model/Gerade.h"
#include "model/ObjektRechteck.h"
#include "views/COndariumView2D.h"
#include "views/View2DWidget.h"

#include "views/View2DTestSupport.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <functional>
#include <memory>
#include <mutex>

namespace ond {
namespace {

using namespace test2d;

// Corners of a scene rectangle as two points. The tests use it both for the area a view shows and
// for the rectangle an observer holds.
struct Rect {
    float x1, y1, x2, y2;
};

// A 400 x 200 main view over (0, 0)-(8, 4): 50 pixels per unit, so pixel
// (50·x, 50·y) is the scene point (x, y).
class View2DFixture : public ::testing::Test {
protected:
    // QApplication must exist before any widget is made, so App() comes first. SetShell installs
    // the recording shell and hands back the one it replaces, which TearDown puts back. The hidden
    // resize delivers its event at once, so the view has its 400 x 200 size and scale before the
    // first mouse event.
    void SetUp() override
    {
        App();
        previous = SetShell(&shell);
        doc = std::make_unique<COndariumDoc>();
        widget.reset(View2DWidget::CreateMain(*doc));
        ResizeHidden(widget.get(), {400, 200});
    }
    // Reverse order of SetUp: the widget was made over the document, so it is destroyed while the
    // document still exists. The previous shell is restored only after both are gone.
    void TearDown() override
    {
        widget.reset();
        doc.reset();
        SetShell(previous);
    }

    // Scene point to pixel at the fixture's 50 pixels per unit, truncating toward zero: At(2, 1)
    // is pixel (100, 50) and At(4, 3) is (200, 150).
    static QPoint At(float x, float y) { return {static_cast<int>(x * 50), static_cast<int>(y * 50)}; }
    COndariumView2D& View() { return *widget->View2D(); }
    // The tool mode lives in the document, so it also applies to the extra widgets some tests make
    // over the same document.
    void Tool(int mode) { doc->SetToolMode(mode); }

    // Reads the scene area the view currently maps onto its window from the view's 2D
    // configuration.
    Rect Shown()
    {
        const Konfiguration2D c = View().MappingConfig();
        return {c.x1, c.y1, c.x2, c.y2};
    }
    // Compares all four corners within 1e-5 scene units, which leaves room for the float
    // arithmetic of zoom and pan.
    void ExpectShown(Rect r)
    {
        const Rect s = Shown();
        EXPECT_NEAR(s.x1, r.x1, 1e-5);
        EXPECT_NEAR(s.y1, r.y1, 1e-5);
        EXPECT_NEAR(s.x2, r.x2, 1e-5);
        EXPECT_NEAR(s.y2, r.y2, 1e-5);
    }
    // Yields the single element of a list, and nullptr when the list is empty or holds more than
    // one. One call thus checks the count and gives access.
    template <class T>
    T* Only(const std::vector<T*>& list)
    {
        return list.size() == 1 ? list.front() : nullptr;
    }
    // The lock guards only the read of the exciter list; the pointer returned is used after the
    // guard is gone.
    Erreger* OnlyExciter()
    {
        std::lock_guard lock(doc->SceneLock());
        return Only(doc->GetExciters());
    }
    // Like OnlyExciter, but for the exciters a gesture is still moving, which the document keeps
    // apart from the placed ones.
    Erreger* OnlyMoving()
    {
        std::lock_guard lock(doc->SceneLock());
        return Only(doc->GetMovingExciters());
    }
    // Adds a point exciter with amplitude 1 and phase 0 at (x, y) and returns the document's
    // pointer to it.
    Erreger* AddPoint(float x, float y)
    {
        return doc->AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{x, y}));
    }

    // Installed as the application's shell for each test; its counters and its list of opened
    // windows record what the views ask of it.
    RecordingShell shell;
    // The shell that was active before SetUp, put back in TearDown.
    Shell* previous = nullptr;
    std::unique_ptr<COndariumDoc> doc;
    std::unique_ptr<View2DWidget> widget;
};

// Both ends of a two-point exciter are read through its Gerade base. The ASSERT ends only this
// helper, not the calling test.
void ExpectTwoPoints(const Erreger* e, ScenePoint a, ScenePoint b)
{
    const auto* g = dynamic_cast<const Gerade*>(e);
    ASSERT_NE(g, nullptr);
    EXPECT_FLOAT_EQ(g->x1, a.x);
    EXPECT_FLOAT_EQ(g->y1, a.y);
    EXPECT_FLOAT_EQ(g->x2, b.x);
    EXPECT_FLOAT_EQ(g->y2, b.y);
}

// --- Placing exciters -----------------------------------------------------------------

struct PlaceCase {
    // One exciter tool, a name for the trace, and a predicate that checks the placed object's type
    // and, for some tools, a setting.
    int tool;
    const char* name;
    std::function<bool(const Erreger*)> isKind;
};

// The row and n-gon predicates expect the counts 7 and 5 that the first test puts into the shell.
// The second test keeps the shell's defaults and never calls these predicates.
const PlaceCase kPlaceCases[] = {
    {PlacePointExciter, "point", [](const Erreger* e) { return dynamic_cast<const ErregerPunkt*>(e) != nullptr; }},
    {PlaceExcitersOnLine, "row",
     [](const Erreger* e) {
         const auto* g = dynamic_cast<const ErregerAufLinie*>(e);
         return g != nullptr && g->count == 7 && g->amplitude == 1.0f;
     }},
    {PlaceLineExciter, "line", [](const Erreger* e) { return dynamic_cast<const ErregerLinie*>(e) != nullptr; }},
    {PlaceSegmentExciter, "segment",
     [](const Erreger* e) {
         const auto* s = dynamic_cast<const ErregerStrecke*>(e);
         return s != nullptr && s->interpolation == 10;
     }},
    {PlaceNGonExciter, "n-gon",
     [](const Erreger* e) {
         const auto* n = dynamic_cast<const ErregerNEck*>(e);
         return n != nullptr && n->corners == 5;
     }},
};

// Each tool goes through a press, two moves and a release. The press makes a moving exciter that
// is unselected, has amplitude 1 and phase 0, and stays outside the exciter list. The moves update
// it, and the release ends the capture and moves it into the scene. A point exciter follows the
// pointer; the two-point kinds keep the press point as first end and take the pointer as second.
// No exciter tool asks the shell to open a window.
TEST_F(View2DFixture, EachExciterToolPlacesAMovingExciterThatJoinsTheSceneOnRelease)
{
    shell.perLine = 7;
    shell.corners = 5;
    for (const PlaceCase& c : kPlaceCases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case placed, so that OnlyExciter and OnlyMoving see just this
        // case's object.
        doc->SelectAll();
        doc->DeleteSelection();
        Tool(c.tool);

        Press(widget.get(), At(2, 1));
        EXPECT_TRUE(View().Interaction().IsCaptured());
        Erreger* moving = OnlyMoving();
        ASSERT_TRUE(c.isKind(moving));
        EXPECT_EQ(moving->amplitude, 1.0f);
        EXPECT_EQ(moving->phaseShift, 0.0f);
        EXPECT_EQ(moving->selected, 0);
        EXPECT_EQ(OnlyExciter(), nullptr) << "nothing joins the scene before the release";

        Move(widget.get(), At(3, 2));
        Move(widget.get(), At(4, 3));
        moving = OnlyMoving();
        ASSERT_TRUE(c.isKind(moving));
        if (c.tool == PlacePointExciter)
            EXPECT_EQ(moving->GetReferencePoint(), (ScenePoint{4, 3}));
        else
            ExpectTwoPoints(moving, {2, 1}, {4, 3});

        Release(widget.get(), At(4, 3));
        EXPECT_FALSE(View().Interaction().IsCaptured());
        EXPECT_EQ(OnlyMoving(), nullptr);
        Erreger* placed = OnlyExciter();
        ASSERT_TRUE(c.isKind(placed));
        if (c.tool != PlacePointExciter)
            ExpectTwoPoints(placed, {2, 1}, {4, 3});
    }
    EXPECT_TRUE(shell.opened.empty());
}

// A press and release at one point with no move gives a zero-length exciter whose two ends both
// sit on the click. The point tool is skipped because it has only one point.
TEST_F(View2DFixture, AClickWithATwoPointToolPlacesBothPointsOnTheClick)
{
    for (const PlaceCase& c : kPlaceCases) {
        if (c.tool == PlacePointExciter)
            continue;
        SCOPED_TRACE(c.name);
        doc->SelectAll();
        doc->DeleteSelection();
        Tool(c.tool);
        Press(widget.get(), At(2, 1));
        Release(widget.get(), At(2, 1));
        Erreger* placed = OnlyExciter();
        ASSERT_NE(placed, nullptr);
        ExpectTwoPoints(placed, {2, 1}, {2, 1});
        // The degenerate exciter is still found by the selection tool.
        Tool(SelectTool);
        Press(widget.get(), At(2, 1));
        Release(widget.get(), At(2, 1));
        // The select click at (2, 1) hits the zero-length exciter and makes it the only selected
        // object.
        EXPECT_EQ(placed->selected, 1);
        EXPECT_EQ(doc->GetSelectedCount(), 1);
    }
}

TEST_F(View2DFixture, PressPointsSnapToTheGridWhileTheOptionIsOn)
{
    // Pixel (100, 100) is the scene point (0.349, -0.251).
    View().SetShownRectangle(0.349f - 2.0f, -0.251f - 2.0f, 0.349f + 6.0f, -0.251f + 2.0f);
    Tool(PlacePointExciter);
    // With the shell's spacing of 0.1, snapping goes to the nearest grid point: 0.349 becomes 0.3
    // and −0.251 becomes −0.3, where rounding toward zero would give −0.2. With snapping off, the
    // pixel's exact scene point is kept.
    for (bool snap : {true, false}) {
        SCOPED_TRACE(snap);
        shell.snap = snap;
        doc->SelectAll();
        doc->DeleteSelection();
        Press(widget.get(), {100, 100});
        Release(widget.get(), {100, 100});
        const Erreger* e = OnlyExciter();
        ASSERT_NE(e, nullptr);
        EXPECT_NEAR(e->GetReferencePoint().x, snap ? 0.3f : 0.349f, 1e-5);
        EXPECT_NEAR(e->GetReferencePoint().y, snap ? -0.3f : -0.251f, 1e-5);
    }
}

// --- Placing observers -----------------------------------------------------------------

struct ObserverCase {
    // drag says whether the pointer moves before the release. kind is the window type the shell
    // must be asked to open, and check tests the observer the document holds last.
    int tool;
    const char* name;
    bool drag;
    ObserverViewKind kind;
    std::function<bool(const Beobachter*)> check;
};

// Compares the corners exactly, so normalising and widening must land on the expected whole-number
// values.
bool IsRect(const Beobachter* o, Rect r)
{
    const auto* rect = dynamic_cast<const BeobachterRechteck*>(o);
    return rect != nullptr && rect->x1 == r.x1 && rect->y1 == r.y1 && rect->x2 == r.x2 && rect->y2 == r.y2;
}

// Clicked 2D and 3D observers take the whole shown area (0, 0)-(8, 4). A dragged 3D observer keeps
// the dragged extent; only the 2D one is widened.
const ObserverCase kObserverCases[] = {
    {PlacePointObserver, "point", false, ObserverViewKind::View0D,
     [](const Beobachter* o) { return dynamic_cast<const BeobachterPunkt*>(o) != nullptr; }},
    {PlaceSegmentObserver, "segment", true, ObserverViewKind::View1D,
     [](const Beobachter* o) {
         const auto* s = dynamic_cast<const BeobachterStrecke*>(o);
         return s != nullptr && s->x1 == 2 && s->y1 == 1 && s->x2 == 4 && s->y2 == 3;
     }},
    {PlaceHalfCircleScreen, "half circle", true, ObserverViewKind::View1D,
     [](const Beobachter* o) { return dynamic_cast<const BeobachterTeilkreis*>(o) != nullptr; }},
    // A drag from (4, 3) to (2, 1): normalised, then widened to 2:1.
    {Place2DObserver, "2D dragged", true, ObserverViewKind::View2D,
     [](const Beobachter* o) { return IsRect(o, {2, 1, 6, 3}); }},
    {Place2DObserver, "2D clicked", false, ObserverViewKind::View2D,
     [](const Beobachter* o) { return IsRect(o, {0, 0, 8, 4}); }},
    {Place3DObserver, "3D dragged", true, ObserverViewKind::View3D,
     [](const Beobachter* o) { return IsRect(o, {2, 1, 4, 3}); }},
    {Place3DObserver, "3D clicked", false, ObserverViewKind::View3D,
     [](const Beobachter* o) { return IsRect(o, {0, 0, 8, 4}); }},
};

// The 2D tool is dragged from the lower right back to the upper left, so its normalisation is
// exercised; the others go from (2, 1) to (4, 3). Every tool but the point observer captures the
// mouse at the press. Each case adds one observer, asks the shell for one window of its kind and
// leaves no moving exciter. Observers stay in the document, so the final count equals the number
// of cases.
TEST_F(View2DFixture, EachObserverToolAddsOneObserverAndOpensOneWindowOfItsKind)
{
    for (const ObserverCase& c : kObserverCases) {
        SCOPED_TRACE(c.name);
        shell.opened.clear();
        Tool(c.tool);
        const QPoint from = c.tool == Place2DObserver ? At(4, 3) : At(2, 1);
        const QPoint to = c.tool == Place2DObserver ? At(2, 1) : At(4, 3);
        Press(widget.get(), from);
        EXPECT_EQ(View().Interaction().IsCaptured(), c.tool != PlacePointObserver);
        if (c.drag) {
            // The midpoint of the two pixels comes first, then the end point.
            Move(widget.get(), (from + to) / 2);
            Move(widget.get(), to);
        }
        Release(widget.get(), c.drag ? to : from);
        ASSERT_EQ(shell.opened.size(), 1u);
        EXPECT_EQ(shell.opened.front(), c.kind);
        // The guard is scoped to this iteration, so it is released before the next case sends its
        // events.
        std::lock_guard lock(doc->SceneLock());
        ASSERT_FALSE(doc->GetObservers().empty());
        EXPECT_TRUE(c.check(doc->GetObservers().back()));
        EXPECT_TRUE(doc->GetMovingExciters().empty());
    }
    std::lock_guard lock(doc->SceneLock());
    EXPECT_EQ(doc->GetObservers().size(), std::size(kObserverCases));
}

// --- Pan and zoom ----------------------------------------------------------------------

struct ZoomCase {
    // from equal to to means a click, otherwise a drag; expected is the shown area afterwards.
    const char* name;
    Qt::MouseButton button;
    QPoint from, to;
    Rect expected;
};

// Worked values from (0, 0)-(8, 4): a left click at (2, 1) halves both extents and centres the
// view on that point, giving (0, 0)-(4, 2). A right click doubles them about the same point,
// giving (−6, −3)-(10, 5). The 1 x 2 rectangle from (1, 1) to (2, 3) is widened to the window's
// 2:1 with its height and corner kept, giving (1, 1)-(5, 3). Dragged the other way with the right
// button, it is normalised to the same area.
TEST_F(View2DFixture, ZoomByClickRightClickAndRectangle)
{
    const ZoomCase cases[] = {
        {"click zooms in about the point", Qt::LeftButton, At(2, 1), At(2, 1), {0, 0, 4, 2}},
        {"right click zooms out", Qt::RightButton, At(2, 1), At(2, 1), {-6, -3, 10, 5}},
        {"rectangle widened to the window", Qt::LeftButton, At(1, 1), At(2, 3), {1, 1, 5, 3}},
        {"right-button rectangle", Qt::RightButton, At(2, 3), At(1, 1), {1, 1, 5, 3}},
    };
    Tool(ZoomTool);
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the fixture's area, not from the previous case's result.
        View().SetShownRectangle(0, 0, 8, 4);
        if (c.from == c.to) {
            Press(widget.get(), c.from, c.button);
            Release(widget.get(), c.to, c.button);
        } else {
            Drag(widget.get(), c.from, c.to, 4, c.button);
        }
        ExpectShown(c.expected);
        EXPECT_FALSE(View().Interaction().IsCaptured());
    }
}

// The drag shifts (0, 0)-(8, 4) one unit the other way, to (−1, 0)-(7, 4). The click at (2, 1)
// keeps the 8 x 4 size and puts (2, 1) in the middle, giving (−2, −1)-(6, 3).
TEST_F(View2DFixture, PanDragFollowsThePointerAndPanClickCentres)
{
    Tool(PanTool);
    // 50 pixels to the right at 50 pixels per unit: the plane moves one unit.
    Drag(widget.get(), {100, 100}, {150, 100}, 10);
    ExpectShown({-1, 0, 7, 4});

    // A click centres the view on the clicked point at the same scale.
    View().SetShownRectangle(0, 0, 8, 4);
    Press(widget.get(), At(2, 1));
    Release(widget.get(), At(2, 1));
    ExpectShown({-2, -1, 6, 3});
}

// --- Selection -------------------------------------------------------------------------

TEST_F(View2DFixture, SelectionClicksWithAndWithoutModifiers)
{
    // The two exciters are 200 pixels apart at this scale, so each click hits only one.
    Erreger* a = AddPoint(2, 1);
    Erreger* b = AddPoint(6, 3);
    Tool(SelectTool);

    // An unselected exciter is selected alone at the press.
    doc->SelectObject(b, false);
    // The press itself changes the selection: a becomes selected and b's earlier selection is
    // dropped before any release.
    Press(widget.get(), At(2, 1));
    EXPECT_EQ(a->selected, 1);
    EXPECT_EQ(b->selected, 0);
    Release(widget.get(), At(2, 1));
    EXPECT_EQ(a->selected, 1);
    // The release keeps what the press chose.
    EXPECT_EQ(doc->GetSelectedCount(), 1);

    // Shift adds another one.
    Press(widget.get(), At(6, 3), Qt::LeftButton, Qt::ShiftModifier);
    Release(widget.get(), At(6, 3));
    EXPECT_EQ(b->selected, 1);
    EXPECT_EQ(doc->GetSelectedCount(), 2);

    // Ctrl on a selected exciter deselects it.
    Press(widget.get(), At(2, 1), Qt::LeftButton, Qt::ControlModifier);
    Release(widget.get(), At(2, 1));
    EXPECT_EQ(a->selected, 0);
    EXPECT_EQ(doc->GetSelectedCount(), 1);

    // A click on empty space clears the selection.
    Press(widget.get(), At(4, 2));
    Release(widget.get(), At(4, 2));
    EXPECT_EQ(b->selected, 0);
    EXPECT_EQ(doc->GetSelectedCount(), 0);
}

// Only the 4 pixel offset hits, so the pick radius is at least 4 and less than 6 pixels. Snapping
// is off because at 0.1 spacing both 2.08 and 2.12 would round to 2.1, 5 pixels from the exciter,
// and both offsets would test the same point.
TEST_F(View2DFixture, HitTestUsesThePickRadiusInPixels)
{
    shell.snap = false;
    Erreger* a = AddPoint(2, 1);
    Tool(SelectTool);
    for (auto [dx, hit] : {std::pair{4, true}, std::pair{6, false}}) {
        SCOPED_TRACE(dx);
        // Clears the selection so that a miss reads 0 even after an earlier hit.
        doc->SelectNone();
        Press(widget.get(), At(2, 1) + QPoint(dx, 0));
        Release(widget.get(), At(2, 1) + QPoint(dx, 0));
        EXPECT_EQ(a->selected, hit ? 1 : 0);
    }
}

// A press on an exciter selects it, so the first gesture leaves it selected in place. In the
// second, the first 6 pixel move takes it from the exciter list into the moving list, shifted by
// the pointer's offset: 2 + 6 / 50 = 2.12. Pressing at At(2, 1) and dropping at At(3, 2) adds (1,
// 1), so it lands at (3, 2) and is the one selected object.
TEST_F(View2DFixture, DraggingASelectionStartsBeyondTheThresholdAndFollowsThePointer)
{
    shell.snap = false;
    AddPoint(2, 1);
    Tool(SelectTool);

    // 4 pixels: not a drag; the exciter stays and stays selected.
    Press(widget.get(), At(2, 1));
    Move(widget.get(), At(2, 1) + QPoint(4, 0));
    EXPECT_EQ(OnlyMoving(), nullptr);
    Release(widget.get(), At(2, 1) + QPoint(4, 0));
    ASSERT_NE(OnlyExciter(), nullptr);
    EXPECT_EQ(OnlyExciter()->GetReferencePoint(), (ScenePoint{2, 1}));
    EXPECT_EQ(OnlyExciter()->selected, 1);

    // 6 pixels: the first such move lifts the selection under the pointer.
    Press(widget.get(), At(2, 1));
    Move(widget.get(), At(2, 1) + QPoint(6, 0));
    Erreger* moving = OnlyMoving();
    ASSERT_NE(moving, nullptr);
    EXPECT_EQ(OnlyExciter(), nullptr);
    EXPECT_NEAR(moving->GetReferencePoint().x, 2.12f, 1e-5);
    Move(widget.get(), At(3, 2));
    Release(widget.get(), At(3, 2));
    EXPECT_EQ(OnlyMoving(), nullptr);
    Erreger* dropped = OnlyExciter();
    ASSERT_NE(dropped, nullptr);
    EXPECT_NEAR(dropped->GetReferencePoint().x, 3.0f, 1e-5);
    EXPECT_NEAR(dropped->GetReferencePoint().y, 2.0f, 1e-5);
    EXPECT_EQ(dropped->selected, 1);
    EXPECT_EQ(doc->GetSelectedCount(), 1);
}

// The press on empty space clears the earlier selection. The drag that follows lifts and moves
// nothing: a stays at (2, 1) as the only exciter.
TEST_F(View2DFixture, DraggingFromEmptySpaceMovesNothing)
{
    Erreger* a = AddPoint(2, 1);
    doc->SelectObject(a, false);
    Tool(SelectTool);
    Drag(widget.get(), At(5, 2), At(6, 3));
    EXPECT_EQ(OnlyExciter(), a);
    EXPECT_EQ(a->GetReferencePoint(), (ScenePoint{2, 1}));
    EXPECT_EQ(doc->GetSelectedCount(), 0);
}

// A right click with nothing selected asks for no edit. With a selected, each of the three tools
// asks the shell for one edit. The right button changes the shown area with none of them, not even
// the pan tool.
TEST_F(View2DFixture, RightButtonOpensThePropertiesOfASelection)
{
    Erreger* a = AddPoint(2, 1);
    Tool(SelectTool);
    Press(widget.get(), At(4, 2), Qt::RightButton);
    Release(widget.get(), At(4, 2), Qt::RightButton);
    EXPECT_EQ(shell.edits, 0) << "nothing selected";

    doc->SelectObject(a, false);
    for (int tool : {SelectTool, PlacePointExciter, PanTool}) {
        Tool(tool);
        Press(widget.get(), At(4, 2), Qt::RightButton);
        Release(widget.get(), At(4, 2), Qt::RightButton);
    }
    EXPECT_EQ(shell.edits, 3);
    ExpectShown({0, 0, 8, 4});
}

// --- Cursors -----------------------------------------------------------------------------

TEST_F(View2DFixture, EachToolShowsItsCursor)
{
    // A move with no button held is enough for the widget to set the tool's cursor. The zoom
    // cursor is set from a pixmap, so it reports the bitmap shape rather than a standard one.
    const std::pair<int, Qt::CursorShape> cases[] = {
        {PlacePointExciter, Qt::CrossCursor}, {Place3DObserver, Qt::CrossCursor},
        {SelectTool, Qt::ArrowCursor},        {PanTool, Qt::SizeAllCursor},
    };
    for (auto [tool, shape] : cases) {
        Tool(tool);
        Move(widget.get(), {10, 10}, Qt::NoButton);
        EXPECT_EQ(widget->cursor().shape(), shape) << tool;
    }
    View2DWidget::SetZoomCursor(QCursor(QPixmap(16, 16), 8, 8));
    Tool(ZoomTool);
    Move(widget.get(), {10, 10}, Qt::NoButton);
    EXPECT_EQ(widget->cursor().shape(), Qt::BitmapCursor);
}

TEST_F(View2DFixture, MovesWithoutAGestureChangeNothing)
{
    // A plain move with the placing tool makes no moving exciter.
    Tool(PlacePointExciter);
    Move(widget.get(), At(2, 1), Qt::NoButton);
    EXPECT_EQ(OnlyMoving(), nullptr);
    // A release without a press in this view places nothing.
    Release(widget.get(), At(2, 1));
    EXPECT_EQ(OnlyExciter(), nullptr);
}

TEST_F(View2DFixture, ALostReleaseDoesNotLeaveTheViewDeaf)
{
    // The move to (3, 1) carries the moving point exciter there. The second press finishes it at
    // (3, 1) before starting the one at (5, 2), so the finished one comes first in the list and
    // nothing is left moving.
    Tool(PlacePointExciter);
    Press(widget.get(), At(2, 1));
    Move(widget.get(), At(3, 1));
    // The release never arrives; the next press finishes the placement first.
    Press(widget.get(), At(5, 2));
    Release(widget.get(), At(5, 2));
    std::lock_guard lock(doc->SceneLock());
    ASSERT_EQ(doc->GetExciters().size(), 2u);
    EXPECT_EQ(doc->GetExciters()[0]->GetReferencePoint(), (ScenePoint{3, 1}));
    EXPECT_EQ(doc->GetExciters()[1]->GetReferencePoint(), (ScenePoint{5, 2}));
    EXPECT_TRUE(doc->GetMovingExciters().empty());
}

TEST_F(View2DFixture, TheOtherButtonDuringAGestureStartsNothing)
{
    // The right press is built by hand because Press reports only its own button as held, while
    // here both are held. The zoom gesture of the left button ignores the right press and release.
    // Only the left release zooms in about (2, 1), to (0, 0)-(4, 2).
    Tool(ZoomTool);
    Press(widget.get(), At(2, 1));
    // Right press and release while the left button is held.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(At(6, 3)), widget->mapToGlobal(QPointF(At(6, 3))),
                      Qt::RightButton, Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(widget.get(), &press);
    Release(widget.get(), At(6, 3), Qt::RightButton);
    ExpectShown({0, 0, 8, 4});
    Release(widget.get(), At(2, 1));
    ExpectShown({0, 0, 4, 2});
}

// --- Window sizes ------------------------------------------------------------------------

TEST_F(View2DFixture, MainViewKeepsOriginAndScaleWhenResized)
{
    // A second main widget on the same document. At 50 pixels per unit from (0, 0), 400 x 300
    // shows (0, 0)-(8, 6) and 600 x 300 shows (0, 0)-(12, 6). The click at pixel (300, 150), scene
    // (6, 3), halves 12 x 6 about that point to (3, 1.5)-(9, 4.5), which is 100 pixels per unit.
    // Shrinking to 400 x 200 keeps that corner and scale, leaving 4 x 2 units. A zero size leaves
    // the mapping as it was.
    auto main = std::unique_ptr<View2DWidget>(View2DWidget::CreateMain(*doc));
    ResizeHidden(main.get(), {400, 300});
    Konfiguration2D c = main->View2D()->MappingConfig();
    EXPECT_FLOAT_EQ(c.x1, 0);
    EXPECT_FLOAT_EQ(c.y1, 0);
    EXPECT_FLOAT_EQ(c.x2, 8);
    EXPECT_FLOAT_EQ(c.y2, 6);
    ResizeHidden(main.get(), {600, 300});
    c = main->View2D()->MappingConfig();
    EXPECT_FLOAT_EQ(c.x2, 12);
    EXPECT_FLOAT_EQ(c.y2, 6);
    // Zoomed in by 2 about (6, 3), then resized: still 100 pixels per unit.
    Tool(ZoomTool);
    Press(main.get(), {300, 150});
    Release(main.get(), {300, 150});
    ResizeHidden(main.get(), {400, 200});
    c = main->View2D()->MappingConfig();
    EXPECT_FLOAT_EQ(c.x1, 3);
    EXPECT_FLOAT_EQ(c.y1, 1.5f);
    EXPECT_FLOAT_EQ(c.x2, 7);
    EXPECT_FLOAT_EQ(c.y2, 3.5f);
    // Minimised: nothing changes.
    ResizeHidden(main.get(), {0, 0});
    c = main->View2D()->MappingConfig();
    EXPECT_FLOAT_EQ(c.x2, 7);
    EXPECT_FLOAT_EQ(c.y2, 3.5f);
    std::lock_guard lock(doc->SceneLock());
    EXPECT_TRUE(doc->GetObjects().empty()) << "the main view's observer is its own";
}

TEST_F(View2DFixture, SectionViewShowsThePlacedRectangleThenKeepsCornerAndScale)
{
    // The 4 x 2 rectangle matches the 400 x 200 window, so it fills it at 100 pixels per unit. At
    // 600 x 300 the corner (1, 1) and the scale stay, and the far corner grows to (7, 4). The zoom
    // click at pixel (300, 150) is scene (4, 2.5); halving the 6-unit width about it gives x from
    // 2.5 to 5.5.
    Beobachter* placed = doc->AddObserver(std::make_unique<BeobachterRechteck>(ScenePoint{1, 1}, ScenePoint{5, 3}),
                                          ObserverViewKind::View2D);
    auto section = std::unique_ptr<View2DWidget>(View2DWidget::CreateSection(*doc, placed));
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->View2D()->GetObserver(), placed);
    // The window gets its size after it was made: the rectangle fills it.
    ResizeHidden(section.get(), {400, 200});
    // The section edits the placed observer's rectangle, so its fields are read anew after each
    // step.
    const auto* rect = dynamic_cast<const ObjektRechteck*>(placed);
    EXPECT_FLOAT_EQ(rect->x1, 1);
    EXPECT_FLOAT_EQ(rect->x2, 5);
    EXPECT_FLOAT_EQ(rect->y2, 3);
    ResizeHidden(section.get(), {600, 300});
    EXPECT_FLOAT_EQ(rect->x1, 1);
    EXPECT_FLOAT_EQ(rect->y1, 1);
    EXPECT_FLOAT_EQ(rect->x2, 7);
    EXPECT_FLOAT_EQ(rect->y2, 4);

    // Zooming in the section moves the section itself.
    doc->SetToolMode(ZoomTool);
    Press(section.get(), {300, 150});
    Release(section.get(), {300, 150});
    EXPECT_FLOAT_EQ(rect->x1, 2.5f);
    EXPECT_FLOAT_EQ(rect->x2, 5.5f);

    // Closing the window takes the observer out of the scene.
    section.reset();
    std::lock_guard lock(doc->SceneLock());
    EXPECT_TRUE(doc->GetObservers().empty());
}

TEST_F(View2DFixture, SectionWindowOpenedInAnMdiAreaHasOneScaleAcrossAndDown)
{
    // As the application opens it: made first, then put in a sub-window that
    // gets its size and is shown. The frame either asks the section for its
    // size (as the application does) or gets one of another aspect.
    QMainWindow main;
    // Unlike the other tests, the main window is shown here, so each sub-window gets real resize
    // and show events.
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    main.resize(900, 700);
    main.show();
    struct Case {
        const char* name;
        Rect placed;
        QSize frameSize; // empty: the frame's size hint
        bool keepsRectangle;
    };
    const Case cases[] = {
        {"dragged 2:1, sized by the view", {1, 1, 5, 3}, {}, true},
        {"clicked (the main view's 2:1), sized by the view", {0, 0, 8, 4}, {}, true},
        {"4:3, sized by the view", {1, 1, 5, 4}, {}, true},
        {"2:1 in a 480 x 360 frame", {1, 1, 5, 3}, {480, 360}, false},
        {"2:1 in a tall frame", {1, 1, 5, 3}, {300, 500}, false},
    };
    // Each rectangle's section is sized either by the frame's size hint or by a fixed size. The
    // test checks that pixels per unit are equal across and down within 1%, that the corner stays,
    // and that the shown area is the observer's rectangle. With the size hint the rectangle is
    // kept within 1%; in a frame of another aspect it is only widened.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Beobachter* placed = doc->AddObserver(
            std::make_unique<BeobachterRechteck>(ScenePoint{c.placed.x1, c.placed.y1},
                                                 ScenePoint{c.placed.x2, c.placed.y2}),
            ObserverViewKind::View2D);
        View2DWidget* section = View2DWidget::CreateSection(*doc, placed);
        ASSERT_NE(section, nullptr);
        auto* frame = new QMdiSubWindow;
        frame->setWidget(section);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        area->addSubWindow(frame);
        frame->resize(c.frameSize.isEmpty() ? frame->sizeHint() : c.frameSize);
        frame->show();
        // Delivers the pending resize and show events, so the mapping reflects the frame's final
        // size.
        QApplication::processEvents();

        const Konfiguration2D shown = section->View2D()->MappingConfig();
        ASSERT_GT(shown.width, 0);
        ASSERT_GT(shown.height, 0);
        // Pixels per scene unit in each direction, computed in double so that float rounding of
        // the extents does not blur the ratio.
        const double across = shown.width / (static_cast<double>(shown.x2) - shown.x1);
        const double down = shown.height / (static_cast<double>(shown.y2) - shown.y1);
        EXPECT_NEAR(across / down, 1.0, 0.01) << across << " px/unit across, " << down << " down";
        // The view shows the observer's rectangle itself, so the outline in
        // the main view is what the section shows; the corner stays.
        const auto* rect = dynamic_cast<const ObjektRechteck*>(placed);
        EXPECT_FLOAT_EQ(rect->x1, c.placed.x1);
        EXPECT_FLOAT_EQ(rect->y1, c.placed.y1);
        EXPECT_FLOAT_EQ(rect->x2, shown.x2);
        if (c.keepsRectangle) {
            EXPECT_NEAR(rect->x2, c.placed.x2, 0.01 * (c.placed.x2 - c.placed.x1));
            EXPECT_NEAR(rect->y2, c.placed.y2, 0.01 * (c.placed.y2 - c.placed.y1));
        } else {
            // Widened, never cut: the placed rectangle stays whole in view.
            EXPECT_GE(rect->x2, c.placed.x2 - 1e-4f);
            EXPECT_GE(rect->y2, c.placed.y2 - 1e-4f);
        }
        // setWidget made the frame the section's parent, so deleting the frame deletes the section
        // too. That takes the observer out of the document.
        delete frame;
        std::lock_guard lock(doc->SceneLock());
        EXPECT_TRUE(doc->GetObservers().empty());
    }
}

TEST_F(View2DFixture, OnlyRectangleObserversGetASectionView)
{
    // The point observer is never added to the document; the unique_ptr owns it, and CreateSection
    // must return nullptr for it.
    auto point = std::make_unique<BeobachterPunkt>(ScenePoint{1, 1});
    EXPECT_EQ(View2DWidget::CreateSection(*doc, point.get()), nullptr);
}

} // namespace
} // namespace ond
