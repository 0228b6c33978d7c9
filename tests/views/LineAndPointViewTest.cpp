#include "model/BeobachterPunkt.h"
#include "model/BeobachterStrecke.h"
#include "model/COndariumDoc.h"
#include "model/ErregerPunkt.h"
#include "platform/ViewWindow.h"
#include "views/COndariumView0D.h"
#include "views/COndariumView1D.h"

#include <gtest/gtest.h>

#include <QImage>

namespace ond {
namespace {

TEST(LineAndPointViewTest, WhichObserversTheViewsTake)
{
    COndariumDoc doc;
    StubWindow window(10, 10);
    // Each view hands its observer to the document's RemoveObject when it is
    // torn down, which deletes it: both end up attached to one view.
    auto* point = new BeobachterPunkt(ScenePoint{0, 0});
    auto* segment = new BeobachterStrecke(ScenePoint{0, 0}, ScenePoint{1, 0});

    COndariumView0D v0(doc, window);
    EXPECT_EQ(v0.AttachObserver(segment), nullptr);
    EXPECT_EQ(v0.AttachObserver(point), point);

    COndariumView1D v1(doc, window);
    EXPECT_EQ(v1.AttachObserver(point), nullptr) << "a 1D view shows no point observer";
    EXPECT_EQ(v1.AttachObserver(segment), segment);
    EXPECT_EQ(v1.AttachObserver(point), segment) << "an attached observer is never replaced";
}

// Frames of windows without area or 1 pixel high neither crash nor paint
// outside the picture; the 1-pixel state picture is all background.
TEST(LineAndPointViewTest, FlatAndEmptyWindows)
{
    COndariumDoc doc;
    doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{0, 0}));
    for (const auto& [w, h] : {std::pair{30, 0}, std::pair{0, 30}, std::pair{30, 1}}) {
        Beobachter* o = doc.AddObserver(std::make_unique<BeobachterStrecke>(ScenePoint{1, 0}, ScenePoint{2, 0}),
                                        ObserverViewKind::View1D);
        StubWindow window(w, h);
        COndariumView1D view(doc, window);
        ASSERT_EQ(view.AttachObserver(o), o);
        view.OnDraw();
        view.OnUpdate(nullptr, HintRedraw, nullptr);
        EXPECT_EQ(window.PublishedCount(), 1) << w << "x" << h;
        if (w > 0 && h > 0) {
            const QImage picture = window.LastFrame();
            ASSERT_EQ(picture.size(), QSize(w, h));
            for (int x = 0; x < w; ++x)
                EXPECT_EQ(picture.pixel(x, 0) & 0xFFFFFF, 0xFFFFFFu) << x;
        }
    } // each view takes its observer out of the scene
    std::lock_guard lock(doc.SceneLock());
    EXPECT_TRUE(doc.GetObservers().empty());
}

} // namespace
} // namespace ond
