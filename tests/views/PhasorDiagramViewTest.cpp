// The point window's phasor diagram: what a frame computes (the exciters'
// arrows, moving ones included) and what it draws (recorded primitives).

#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <optional>
#include <vector>

#include "model/BeobachterPunkt.h"
#include "model/COndariumDoc.h"
#include "model/ErregerPunkt.h"
#include "model/PhasorDiagram.h"
#include "platform/RecordingCanvas.h"
#include "platform/ViewWindow.h"
#include "views/COndariumView0D.h"
#include "views/PhasorDiagramPainter.h"

namespace ond {
namespace {

// A 0D window in the phasor mode on a document whose wavelength is 1.
class PhasorDiagramViewTest : public ::testing::Test {
protected:
    void Open(ScenePoint at)
    {
        Beobachter* o = doc.AddObserver(std::make_unique<BeobachterPunkt>(at), ObserverViewKind::View0D);
        view.emplace(doc, window);
        ASSERT_EQ(view->AttachObserver(o), o);
        view->AttachToDocument();
        view->SetDisplayMode(DisplayPhasorDiagram);
        view->OnDraw();
    }
    void RunFrame(float time = 0.0f)
    {
        view->SetTimeOverride(time);
        view->OnUpdate(nullptr, HintRedraw, nullptr);
    }
    RecordingCanvas Record()
    {
        RecordingCanvas canvas;
        std::lock_guard lock(view->DrawLock());
        view->Paint(canvas, DisplayPhasorDiagram);
        return canvas;
    }
    // The first line drawn in `pen`: the shaft of that arrow (its barbs follow).
    static std::optional<CanvasOp> Shaft(const RecordingCanvas& canvas, Pen pen)
    {
        for (const CanvasOp& op : canvas.Ops())
            if (op.kind == CanvasOp::Kind::Line && op.pen == pen)
                return op;
        return std::nullopt;
    }
    static double Angle(const CanvasOp& line)
    {
        // Screen y grows downwards; the plane's imaginary axis upwards.
        return std::atan2(-(line.points[1].y - line.points[0].y), line.points[1].x - line.points[0].x);
    }
    Phasor Sum()
    {
        std::lock_guard lock(view->DrawLock());
        return view->GetPhasorDiagram().Sum();
    }
    Phasor Observed()
    {
        std::lock_guard lock(view->DrawLock());
        return view->GetTotalField().front();
    }

    COndariumDoc doc;
    StubWindow window{240, 200};
    std::optional<COndariumView0D> view;
};

const Pen kFirst{PhasorDiagramPainter::kArrowWidth, PhasorDiagramPainter::ArrowColour(0)};
const Pen kSecond{PhasorDiagramPainter::kArrowWidth, PhasorDiagramPainter::ArrowColour(1)};

// Two equal sources half a wavelength apart on the line to the point: at a
// point as far from both the arrows point the same way (a maximum), on the
// line beyond them opposite ways (a minimum).
TEST_F(PhasorDiagramViewTest, TwoSourcesAtAMaximumAndAtAMinimum)
{
    doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{0, 0}));
    doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{0.5f, 0}));
    struct Case {
        const char* name;
        ScenePoint at;
        double angleBetween;
        const char* amplitude;
    } cases[] = {{"maximum", {0.25f, 1.3f}, 0.0, "|A| = 2,000"}, {"minimum", {2.2f, 0}, M_PI, "|A| = 0,000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.reset();
        Open(c.at);
        RunFrame(0.7f);
        const RecordingCanvas canvas = Record();
        const auto first = Shaft(canvas, kFirst);
        const auto second = Shaft(canvas, kSecond);
        ASSERT_TRUE(first && second);
        // Head to tail: the second starts where the first ends.
        EXPECT_EQ(second->points[0], first->points[1]);
        const double between = std::remainder(Angle(*second) - Angle(*first), 2 * M_PI);
        EXPECT_NEAR(std::fabs(between), c.angleBetween, 0.03);

        const auto text = std::find_if(canvas.Ops().begin(), canvas.Ops().end(),
                                       [](const CanvasOp& op) { return op.kind == CanvasOp::Kind::Text; });
        ASSERT_NE(text, canvas.Ops().end());
        EXPECT_EQ(text->text.rfind(c.amplitude, 0), 0u) << text->text;
    }
}

// The whole diagram turns with the scene's time as e^(−it); the thin line
// carries the resultant's height, the state the bar shows, to the vertical axis.
TEST_F(PhasorDiagramViewTest, TurnsWithTheTimeAndShowsTheState)
{
    doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{0, 0}));
    Open({0.3f, 0.1f});
    const auto layout = PhasorDiagramPainter::Place(240, 200, RecordingCanvas::kTextHeight);
    for (const float t : {0.0f, 2.0f}) {
        SCOPED_TRACE(t);
        RunFrame(t);
        const Phasor a = Sum();
        const double phi = std::atan2(a.im, a.re);
        const RecordingCanvas canvas = Record();
        const auto shaft = Shaft(canvas, kFirst);
        ASSERT_TRUE(shaft);
        EXPECT_EQ(shaft->points[0], (PixelPoint{layout.originX, layout.originY}));
        EXPECT_NEAR(std::remainder(Angle(*shaft) - (phi - t), 2 * M_PI), 0.0, 0.03);

        // One source: the resultant is the arrow, |A| = 1 is the circle's radius.
        const Pen thin{0, PhasorDiagramPainter::kProjection};
        const auto projection = Shaft(canvas, thin);
        ASSERT_TRUE(projection);
        const double state = std::sin(phi - t);
        EXPECT_NEAR(projection->points[1].y, layout.originY - state * layout.radius, 1.0);
        EXPECT_EQ(projection->points[1].x, layout.originX);
    }
}

// Arrows of the exciters being dragged come from the same pass as the field,
// so the arrows still add up to the observer's value; a selected exciter's
// arrow is drawn wider.
TEST_F(PhasorDiagramViewTest, DraggedExcitersAndTheSelection)
{
    doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{0, 0}));
    Erreger* second = doc.AddExciter(std::make_unique<ErregerPunkt>(0, 0.5f, 0.3f, ScenePoint{0.4f, 0.2f}));
    Open({1.1f, 0.7f});
    RunFrame();
    for (int step = 0; step < 3; ++step) {
        std::vector<std::unique_ptr<Erreger>> moving;
        moving.push_back(std::make_unique<ErregerPunkt>(1, 2.0f, 0.0f, ScenePoint{-0.3f + 0.17f * step, 0.5f}));
        doc.SetMovingExciters(std::move(moving));
        RunFrame();
        SCOPED_TRACE(step);
        {
            std::lock_guard lock(view->DrawLock());
            EXPECT_EQ(view->GetPhasorDiagram().ExciterCount(), 3);
        }
        const Phasor sum = Sum();
        const Phasor observed = Observed();
        EXPECT_NEAR(sum.re, observed.re, 3.5e-5);
        EXPECT_NEAR(sum.im, observed.im, 3.5e-5);
    }
    const Pen wideThird{PhasorDiagramPainter::kSelectedArrowWidth, PhasorDiagramPainter::ArrowColour(2)};
    EXPECT_TRUE(Shaft(Record(), wideThird)) << "the dragged exciter is selected";
    doc.DropMovingExciters();
    RunFrame();

    doc.SelectObject(second, false);
    RunFrame();
    const RecordingCanvas canvas = Record();
    EXPECT_TRUE(Shaft(canvas, kFirst));
    EXPECT_TRUE(Shaft(canvas, {PhasorDiagramPainter::kSelectedArrowWidth, PhasorDiagramPainter::ArrowColour(1)}));
    EXPECT_FALSE(Shaft(canvas, wideThird));
    std::lock_guard lock(view->DrawLock());
    EXPECT_EQ(view->GetPhasorDiagram().ExciterCount(), 3);
}

TEST(PhasorDiagramCaptionTest, GermanFigures)
{
    EXPECT_EQ(PhasorDiagramPainter::Caption({0.0f, -1.5f}), "|A| = 1,500   Phase = 270,0°   Intensität |A|² = 2,250");
    EXPECT_EQ(PhasorDiagramPainter::Caption({0.0f, 0.0f}), "|A| = 0,000   Phase = 0,0°   Intensität |A|² = 0,000");
}

} // namespace
} // namespace ond
