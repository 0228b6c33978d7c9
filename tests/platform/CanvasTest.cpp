#include "platform/QtCanvas.h"
#include "platform/RecordingCanvas.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace ond;

TEST(Canvas, GuardRestoresPenAndBrush)
{
    RecordingCanvas c;
    const Pen before = c.CurrentPen();
    const Brush brushBefore = c.CurrentBrush();
    {
        CanvasStateGuard g(c);
        g.Pen({5, 0});
        g.Pen({3, 0xFF});
        g.Brush({0xFF, false});
        c.Ellipse(0, 0, 10, 10);
    }
    EXPECT_EQ(c.CurrentPen(), before);
    EXPECT_EQ(c.CurrentBrush(), brushBefore);
    ASSERT_EQ(c.Ops().size(), 1u);
    EXPECT_EQ(c.Ops()[0].pen, (Pen{3, 0xFF}));
}

TEST(Canvas, QtCanvasPaintsColourRefsAsRgb)
{
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QtCanvas c(img);
        c.SelectPen({1, MakeRgb(255, 0, 0)});
        c.SelectBrush({MakeRgb(255, 0, 0), false});
        c.Rectangle(2, 2, 10, 10);
        c.SelectPen({1, MakeRgb(0, 0, 255)});
        c.MoveTo(0, 15);
        c.LineTo(19, 15);
    }
    EXPECT_EQ(img.pixel(5, 5) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(img.pixel(10, 15) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(img.pixel(15, 5) & 0xFFFFFF, 0xFFFFFFu);
}
