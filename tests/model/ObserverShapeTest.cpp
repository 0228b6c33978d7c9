// The observers' shapes: green markers (dark green when selected) in 2D and
// 3D, and the distance each one measures for picking.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/BeobachterPunkt.h"
#include "model/BeobachterRechteck.h"
#include "model/BeobachterStrecke.h"
#include "model/BeobachterTeilkreis.h"
#include "model/Konfiguration.h"
#include "platform/Gl3D.h"
#include "platform/RecordingCanvas.h"

namespace ond {
namespace {

// One observer to check: `make` builds a fresh observer for each case, so setting `selected` in
// one case cannot carry into the next.
struct ObserverCase {
    const char* name;
    std::function<std::unique_ptr<Beobachter>()> make;
    ScenePoint probe;
    float distance;
};

// Expected distances: point (1, 1) to (4, 5) is 3-4-5, so 5. Segment (0, 0)-(4, 0): (6, 0) lies 2
// past the end, (2, 3) lies 3 to the side. Half circle of radius 1: (0, 3) is 3 from the centre
// less the radius, so 2. Radius 2 probed at its centre: 2. Rectangle (0, 0)-(8, 4): (3, 1.5) is
// 1.5 from the bottom edge, (10, 2) is 2 beyond the right edge.
const ObserverCase kCases[] = {
    {"point", [] { return std::make_unique<BeobachterPunkt>(ScenePoint{1, 1}); }, {4, 5}, 5.0f},
    {"segment", [] { return std::make_unique<BeobachterStrecke>(ScenePoint{0, 0}, ScenePoint{4, 0}); }, {6, 0}, 2.0f},
    {"segment side", [] { return std::make_unique<BeobachterStrecke>(ScenePoint{0, 0}, ScenePoint{4, 0}); }, {2, 3}, 3.0f},
    {"half circle", [] { return std::make_unique<BeobachterTeilkreis>(ScenePoint{0, 0}, ScenePoint{1, 0}); }, {0, 3}, 2.0f},
    {"half circle centre", [] { return std::make_unique<BeobachterTeilkreis>(ScenePoint{0, 0}, ScenePoint{0, 2}); }, {0, 0}, 2.0f},
    {"rectangle inside", [] { return std::make_unique<BeobachterRechteck>(ScenePoint{0, 0}, ScenePoint{8, 4}); }, {3, 1.5f}, 1.5f},
    {"rectangle outside", [] { return std::make_unique<BeobachterRechteck>(ScenePoint{0, 0}, ScenePoint{8, 4}); }, {10, 2}, 2.0f},
};

TEST(ObserverShape, DistanceColoursAndMarkers)
{
    Konfiguration2D view;
    view.width = 400;
    view.height = 200;
    view.x2 = 8;
    view.y2 = 4;
    Konfiguration3D section;
    section.SetRectangle(-1, -1, 7, 3);
    for (const ObserverCase& c : kCases) {
        auto observer = c.make();
        // A new observer must start unselected.
        EXPECT_EQ(observer->selected, 0) << c.name;
        EXPECT_FLOAT_EQ(observer->Distance(c.probe), c.distance) << c.name;
        // Both states are drawn from the same observer, so the colour must follow the flag each
        // time it changes.
        for (int selected : {0, 1}) {
            observer->selected = selected;
            const ColorRef own = selected ? kObserverSelectedColor : kObserverColor;
            const ColorRef other = selected ? kObserverColor : kObserverSelectedColor;
            RecordingCanvas canvas;
            observer->Draw(canvas, view);
            ASSERT_FALSE(canvas.Ops().empty()) << c.name;
            bool usesOwn = false;
            for (const CanvasOp& op : canvas.Ops()) {
                // A hollow brush's colour does not count, so either a pen or a filled brush in the
                // state's own colour suffices.
                usesOwn |= op.pen.color == own || (!op.brush.hollow && op.brush.color == own);
                // Only pens are checked against the other state's colour.
                EXPECT_NE(op.pen.color, other) << c.name;
            }
            EXPECT_TRUE(usesOwn) << c.name;
            RecordingGl3D gl;
            observer->Draw3D(gl, section);
            ASSERT_FALSE(gl.Primitives().empty()) << c.name;
            // Only the green material is checked, with red and blue exactly zero, for either
            // state.
            EXPECT_EQ(gl.Material()[0], 0.0f) << c.name;
            EXPECT_GT(gl.Material()[1], 0.0f) << c.name;
            EXPECT_EQ(gl.Material()[2], 0.0f) << c.name;
        }
    }
}

} // namespace
} // namespace ond
