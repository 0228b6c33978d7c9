// The 2D views on a scaled screen. Runs at 200 % in its own ctest entry
// (QT_SCALE_FACTOR=2); at 100 % there is nothing to see and it skips.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include <memory>
#include <mutex>

#include "View2DTestSupport.h"
#include "model/ErregerPunkt.h"
#include "model/Konfiguration.h"
#include "views/COndariumView2D.h"
#include "views/View2DWidget.h"

namespace ond {
namespace {

using namespace test2d;

TEST(HighDpi, MainViewDrawsAtDeviceResolutionAndKeepsUnitsPerLogicalPixel)
{
    App();
    RecordingShell shell;
    Shell* previous = SetShell(&shell);
    {
        COndariumDoc doc;
        std::unique_ptr<View2DWidget> widget(View2DWidget::CreateMain(doc));
        const qreal ratio = widget->devicePixelRatioF();
        if (ratio == 1.0) {
            widget.reset();
            SetShell(previous);
            GTEST_SKIP() << "needs a scaled screen (QT_SCALE_FACTOR=2)";
        }
        ResizeHidden(widget.get(), {200, 100});
        EXPECT_EQ(widget->GetClientRect().Width(), qRound(200 * ratio));
        EXPECT_EQ(widget->GetClientRect().Height(), qRound(100 * ratio));
        // 50 logical pixels per scene unit as at 100 %: the same part of the plane.
        Konfiguration2D c = widget->View2D()->MappingConfig();
        EXPECT_FLOAT_EQ(c.x1, 0.0f);
        EXPECT_FLOAT_EQ(c.y1, 0.0f);
        EXPECT_FLOAT_EQ(c.x2, 4.0f);
        EXPECT_FLOAT_EQ(c.y2, 2.0f);

        // The mouse places where it points.
        doc.SetToolMode(PlacePointExciter);
        Press(widget.get(), {100, 50});
        Release(widget.get(), {100, 50});
        {
            std::lock_guard lock(doc.SceneLock());
            ASSERT_EQ(doc.GetExciters().size(), 1u);
            const auto* p = dynamic_cast<const ErregerPunkt*>(doc.GetExciters().front());
            ASSERT_NE(p, nullptr);
            EXPECT_FLOAT_EQ(p->x, 2.0f);
            EXPECT_FLOAT_EQ(p->y, 1.0f);
        }

        // Markers, and the mouse's reach around them, keep their size on the screen.
        EXPECT_EQ(widget->View2D()->GetMarkerRadius(), qRound(5 * ratio));
        EXPECT_EQ(widget->View2D()->MappingConfig().markerRadius, qRound(5 * ratio));
        doc.SetToolMode(SelectTool);
        shell.snap = false;
        Press(widget.get(), {103, 53}, Qt::LeftButton);
        Release(widget.get(), {103, 53}, Qt::LeftButton);
        EXPECT_EQ(doc.GetSelectedCount(), 1) << "4 logical pixels away selects, as at 100 %";

        // Back to the start after a zoom: the same section as at first.
        widget->View2D()->SetShownRectangle(1.0f, 1.0f, 2.0f, 1.5f);
        widget->ShowHome();
        c = widget->View2D()->MappingConfig();
        EXPECT_FLOAT_EQ(c.x2, 4.0f);
        EXPECT_FLOAT_EQ(c.y2, 2.0f);

        // The picture has one pixel per device pixel.
        widget->show();
        QElapsedTimer timer;
        timer.start();
        while (widget->LastFrame().size() != QSize(qRound(200 * ratio), qRound(100 * ratio)) &&
               timer.elapsed() < 10000) {
            QApplication::processEvents();
            QThread::msleep(5);
        }
        EXPECT_EQ(widget->LastFrame().size(), QSize(qRound(200 * ratio), qRound(100 * ratio)));
        widget.reset();
    }
    SetShell(previous);
}

} // namespace
} // namespace ond
