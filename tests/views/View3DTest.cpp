/*
 * Exercises the 3D view without OpenGL: HeadlessView3D sets the context flag its widget would set,
 * StubWindow records mouse capture and published frames, and RecordingGl3D records the primitives
 * the marker code draws. The fixture attaches a 4 x 4 rectangle observer to a view on a 300 x 200
 * window. The tests drive mouse rotation, observer attachment, the markers of exciters and
 * observers, the hints that build the mesh in a frame, and the aspect ratio on resize. Two free
 * tests place 3D observers through the 2D main view by dragging in four directions, and check the
 * pixel format mapping.
 */
#include "engine/DisplayKernels.h"
#include "model/BeobachterPunkt.h"
#include "model/BeobachterRechteck.h"
#include "model/COndariumDoc.h"
#include "model/ErregerPunkt.h"
#include "model/Konfiguration.h"
#include "platform/Gl3D.h"
#include "views/COndariumView3D.h"
#include "views/View2DWidget.h"

#include "views/View2DTestSupport.h"

#include <QSurfaceFormat>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ond {
namespace {

// A 3D view on a stub window that behaves as if its widget had made a
// context, so frames build their mesh without any OpenGL.
class HeadlessView3D : public COndariumView3D {
public:
    using COndariumView3D::COndariumView3D;
    // Sets the flag the widget sets once it has made a context, so OnDraw and frames go ahead.
    void PretendContext() { contextReady = true; }
};

class View3DFixture : public ::testing::Test {
protected:
    // The rectangle is added to the document with the 3D kind before the view is made. Attaching
    // it must return the same pointer, or the test stops here.
    void SetUp() override
    {
        auto rect = std::make_unique<BeobachterRechteck>(ScenePoint{0, 0}, ScenePoint{4, 4});
        own = rect.get();
        doc.AddObserver(std::move(rect), ObserverViewKind::View3D);
        view = std::make_unique<HeadlessView3D>(doc, window);
        ASSERT_EQ(view->AttachObserver(own), own);
    }
    // Ends the view while the document and window it was made over still exist.
    void TearDown() override { view.reset(); }

    void Redraw() { view->OnUpdate(nullptr, HintRedraw, nullptr); }
    // Centre height of each sphere: the mid-point of its lowest and highest vertex.
    static std::vector<float> SphereHeights(const RecordingGl3D& gl)
    {
        std::vector<float> heights;
        const auto& prims = gl.Primitives();
        for (std::size_t i = 0; i + 10 <= prims.size(); i += 10) {
            float lo = 1e9f, hi = -1e9f;
            for (std::size_t j = i; j < i + 10; ++j)
                for (const Gl3DVertex& v : prims[j].vertices) {
                    lo = std::min(lo, v.z);
                    hi = std::max(hi, v.z);
                }
            heights.push_back((lo + hi) / 2);
        }
        return heights;
    }

    COndariumDoc doc;
    StubWindow window{300, 200};
    BeobachterRechteck* own = nullptr;
    std::unique_ptr<HeadlessView3D> view;
};

TEST_F(View3DFixture, ThirtySixPixelsOfDragTiltByTenDegrees)
{
    // Dragging 18 pixels turns by 5 degrees, so 36 pixels down tilt by 10 degrees about X and 18
    // pixels left turn by −5 degrees about Z.
    view->OnMouseMove(50, 90); // no button: nothing turns
    EXPECT_EQ(view->GetRotationX(), 0.0f);

    view->OnLButtonDown(100, 100);
    EXPECT_TRUE(window.Captured());
    view->OnMouseMove(100, 118);
    view->OnMouseMove(100, 136);
    EXPECT_NEAR(view->GetRotationX(), 10.0f, 1e-5f);
    EXPECT_EQ(view->GetRotationZ(), 0.0f);
    view->OnMouseMove(82, 136); // 18 pixels to the left turn by −5°
    EXPECT_NEAR(view->GetRotationZ(), -5.0f, 1e-5f);
    EXPECT_TRUE(view->IsRedrawNeeded());

    // Released outside the window: the capture still ends the drag.
    view->OnLButtonUp();
    EXPECT_FALSE(window.Captured());
    EXPECT_FALSE(view->HasCapture());
    view->OnMouseMove(0, 0);
    EXPECT_NEAR(view->GetRotationX(), 10.0f, 1e-5f);
}

TEST_F(View3DFixture, TakesOnlyRectangleObservers)
{
    // A second view on the same window rejects a point observer with nullptr. The fixture's view
    // already holds a rectangle and returns that one for any other.
    HeadlessView3D other(doc, window);
    BeobachterPunkt point(ScenePoint{1, 1});
    EXPECT_EQ(other.AttachObserver(&point), nullptr);
    BeobachterRechteck second(ScenePoint{0, 0}, ScenePoint{1, 1});
    EXPECT_EQ(view->AttachObserver(&second), own) << "an attached observer is never replaced";
}

TEST_F(View3DFixture, MarkersOfExcitersAndOtherObservers)
{
    // Two exciters half a turn apart, one outside the section.
    doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, kHalfPi, ScenePoint{1, 2}));
    doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, -kHalfPi, ScenePoint{3, 2}));
    doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{9, 2}));
    doc.AddObserver(std::make_unique<BeobachterPunkt>(ScenePoint{2, 3}), ObserverViewKind::View0D);
    view->IsUpToDate(); // reads the observer's rectangle into the target configuration

    RecordingGl3D gl;
    view->DrawSceneObjects(gl);
    const std::vector<float> heights = SphereHeights(gl);
    ASSERT_EQ(gl.Primitives().size(), 30u) << "three spheres: no sphere outside, no walls of the own rectangle";
    for (const Gl3DPrimitive& p : gl.Primitives())
        EXPECT_EQ(p.kind, Gl3DPrimitive::Kind::QuadStrip);
    // State mode at time 0: −2 sin(phase) / longerExtent.
    EXPECT_NEAR(heights[0], -0.5f, 1e-5f);
    EXPECT_NEAR(heights[1], 0.5f, 1e-5f);
    EXPECT_NEAR(heights[2], 0.5f, 1e-5f) << "observer sphere at 2 / longerExtent";
    EXPECT_NEAR(gl.Primitives()[20].material[1], 1.0f, 1e-6f) << "observers are green";

    // A second 3D observer is drawn as walls.
    doc.AddObserver(std::make_unique<BeobachterRechteck>(ScenePoint{1, 1}, ScenePoint{2, 2}),
                    ObserverViewKind::View3D);
    gl.Clear();
    view->DrawSceneObjects(gl);
    EXPECT_EQ(std::count_if(gl.Primitives().begin(), gl.Primitives().end(),
                            [](const Gl3DPrimitive& p) { return p.kind == Gl3DPrimitive::Kind::Quads; }),
              4);
}

TEST_F(View3DFixture, FrameBuildsTheMeshAfterTheRecomputationInTheSameFrame)
{
    view->PretendContext();
    // No mesh is built before OnDraw has asked for a paint. After that, one HintRedraw builds one
    // frame and publishes it once.
    Redraw();
    EXPECT_EQ(view->BuiltFrames(), 0) << "nothing before the first paint request";

    view->OnDraw();
    view->SetDisplayMode(DisplayAmplitude);
    Redraw();
    ASSERT_EQ(view->BuiltFrames(), 1);
    EXPECT_EQ(window.PublishedCount(), 1);
    EXPECT_EQ(view->GetComputedConfig().invalid, 0);
    // No exciters: flat at −h in amplitude mode.
    MeshBuilder3D mesh = view->ShownMesh();
    // 203 x 203 vertices of three floats each. Index 3 · (101 · 203 + 101) + 2 is the z of the
    // middle vertex, −0.5 with no exciters.
    ASSERT_EQ(mesh.Vertices().size(), 203u * 203u * 3u);
    EXPECT_FLOAT_EQ(mesh.Vertices()[3 * (101 * 203 + 101) + 2], -0.5f);

    // One exciter: the next frame recomputes and shows the field at once.
    const float h = 0.5f;
    ExciterList added;
    // The document adds the exciter to its lists before it announces it.
    added.push_back(doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{2, 2})));
    view->OnUpdate(nullptr, HintAddExciters, &added);
    EXPECT_EQ(view->BuiltFrames(), 1) << "the hint's thread builds nothing; the frame worker does";
    EXPECT_TRUE(view->IsRedrawNeeded());
    // The hint only marked a redraw; this HintRedraw recomputes and builds frame 2, whose highest
    // vertex reaches h.
    Redraw();
    EXPECT_EQ(view->BuiltFrames(), 2);
    mesh = view->ShownMesh();
    float top = -1.0f;
    for (std::size_t k = 0; k < 203u * 203u; ++k)
        top = std::max(top, mesh.Vertices()[3 * k + 2]);
    EXPECT_NEAR(top, h, 1e-5f);

    // Same time, amplitude mode: no frame; a frame at the same time in state
    // mode neither.
    view->OnUpdate(nullptr, HintFrame, nullptr);
    EXPECT_EQ(view->BuiltFrames(), 2);
}

TEST_F(View3DFixture, WithoutContextNothingIsBuilt)
{
    // Without PretendContext, OnDraw and HintRedraw build nothing, the mesh stays empty and the
    // redraw stays pending.
    view->OnDraw();
    Redraw();
    EXPECT_EQ(view->BuiltFrames(), 0);
    EXPECT_TRUE(view->ShownMesh().Empty());
    EXPECT_TRUE(view->IsRedrawNeeded());
}

TEST_F(View3DFixture, ResizeSetsTheAspectRatioAndAZeroSizeKeepsIt)
{
    // 800 x 400 gives 2.0; a size with zero width or height keeps the last ratio.
    view->OnResizeGL(800, 400);
    EXPECT_DOUBLE_EQ(view->GetAspectRatio(), 2.0);
    view->OnResizeGL(0, 300); // minimised
    view->OnResizeGL(300, 0);
    EXPECT_DOUBLE_EQ(view->GetAspectRatio(), 2.0);
}

TEST(View3DPlacement, TheSameReliefWhicheverCornerTheDragStartsFrom)
{
    // At 50 pixels per unit, each drag spans (2, 1)-(6, 3) from a different corner. A headless
    // view builds each placed observer's relief, whose interior grid covers 4 GL units across the
    // 4-unit side and 2 down the 2-unit side. Every mesh must equal the first one vertex for
    // vertex. The inner block ends the document and widget before the previous shell is restored.
    test2d::App();
    test2d::RecordingShell shell;
    Shell* previous = SetShell(&shell);
    {
        COndariumDoc doc;
        // Off the centre, so that a relief turned over would differ.
        doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{2.5f, 1.4f}));
        // 50 pixels per unit: the drags cover (2, 1)-(6, 3).
        std::unique_ptr<View2DWidget> main(View2DWidget::CreateMain(doc));
        test2d::ResizeHidden(main.get(), {400, 200});
        doc.SetToolMode(Place3DObserver);
        struct Case {
            const char* name;
            QPoint from, to;
        };
        const Case cases[] = {
            {"to the bottom right", {100, 50}, {300, 150}},
            {"to the top left", {300, 150}, {100, 50}},
            {"to the bottom left", {300, 50}, {100, 150}},
            {"to the top right", {100, 150}, {300, 50}},
        };
        std::vector<float> firstVertices;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            test2d::Drag(main.get(), c.from, c.to);
            Beobachter* placed = nullptr;
            {
                std::lock_guard lock(doc.SceneLock());
                // Each drag adds one observer, so the newest is at the back.
                placed = doc.GetObservers().back();
            }
            StubWindow window(300, 200);
            HeadlessView3D view(doc, window);
            ASSERT_EQ(view.AttachObserver(placed), placed);
            view.PretendContext();
            view.OnDraw();
            view.OnUpdate(nullptr, HintRedraw, nullptr);
            const MeshBuilder3D mesh = view.ShownMesh();
            ASSERT_FALSE(mesh.Empty());
            // The interior vertices span 4 GL units along the longer side.
            const std::vector<float>& v = mesh.Vertices();
            const int r = mesh.RowLength();
            // Vertex (row, col) starts at 3 · (row · RowLength + col), followed by its x, y and z.
            const auto at = [&](int row, int col, int axis) { return v[3 * (row * r + col) + axis]; };
            const int n = mesh.GridCells();
            EXPECT_NEAR(at(1, n + 1, 0) - at(1, 1, 0), 4.0f, 1e-3f);
            EXPECT_NEAR(at(n + 1, 1, 1) - at(1, 1, 1), 2.0f, 1e-3f);
            if (firstVertices.empty())
                firstVertices = v;
            else
                EXPECT_EQ(v, firstVertices) << "another picture than the drag to the bottom right";
            view.OnDestroy(); // hands the observer back to the document
        }
    }
    SetShell(previous);
}

TEST(GLEnabledViewTest, PixelFormatRequestBecomesTheSurfaceFormat)
{
    // The default request of colour mode 2, depth mode 0 and double buffering maps to a
    // compatibility profile with double buffering, 32 colour bits over red, green, blue and alpha,
    // and a 32-bit depth buffer. The request {5, 3, false} gets a 16-bit depth buffer.
    const CGLEnabledView::PixelFormatRequest request;
    EXPECT_EQ(request.colourMode, 2);
    EXPECT_EQ(request.depthMode, 0);
    EXPECT_TRUE(request.doubleBuffer);
    const QSurfaceFormat f = CGLEnabledView::SurfaceFormatFor(request);
    EXPECT_EQ(f.profile(), QSurfaceFormat::CompatibilityProfile);
    EXPECT_EQ(f.swapBehavior(), QSurfaceFormat::DoubleBuffer);
    EXPECT_EQ(f.redBufferSize() + f.greenBufferSize() + f.blueBufferSize() + f.alphaBufferSize(), 32);
    EXPECT_EQ(f.depthBufferSize(), 32);
    EXPECT_EQ(CGLEnabledView::SurfaceFormatFor({5, 3, false}).depthBufferSize(), 16);
}

} // namespace
} // namespace ond
