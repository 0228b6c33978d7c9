#include "engine/CFieldView2D.h"
#include "model/Beobachter.h"
#include "model/COndariumDoc.h"
#include "model/Konfiguration.h"
#include "model/ObjektRechteck.h"

#include <gtest/gtest.h>

namespace ond {
namespace {

struct Rect {
    float x1, y1, x2, y2;
};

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
    ExpectShows(view, {0, 0, 8, 6});
    EXPECT_TRUE(doc.InterruptEvent().Poll()) << "a resize interrupts";

    window.Resize(600, 300);
    view.OnResize(600, 300);
    ExpectShows(view, {0, 0, 12, 6});

    // Minimised: nothing changes.
    view.OnResize(0, 0);
    ExpectShows(view, {0, 0, 12, 6});

    // Zoomed in by 2 (100 pixels per unit), then resized.
    view.SetShownRectangle(0, 0, 6, 3);
    window.Resize(500, 200);
    view.OnResize(500, 200);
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
    view.IsUpToDate();
    ASSERT_NE(view.GetObserver(), nullptr);
    ExpectShows(view, {0, 0, 8, 4});
    view.OnDraw();
    view.OnUpdate(nullptr, HintRedraw, nullptr);
    EXPECT_EQ(window.PublishedCount(), 1);
    EXPECT_EQ(window.LastFrame().size(), QSize(40, 20));
}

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
    ASSERT_NE(view.GetObserver(), nullptr);
    ExpectShows(view, {1, 1, 5, 3});

    window.Resize(200, 150);
    view.OnResize(200, 150);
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
    EXPECT_NE(view.AttachObserver(placed), placed);
}

} // namespace
} // namespace ond
