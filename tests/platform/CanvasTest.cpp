/*
 * Checks the drawing surfaces: that the state guard on the recording canvas restores its pen and
 * brush, and that QtCanvas paints colour refs on a QImage as the right RGB. It also checks that
 * QtCanvas draws text only once a Qt application provides fonts.
 */
#include "platform/QtCanvas.h"
#include "platform/RecordingCanvas.h"

#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>

using namespace ond;

TEST(Canvas, GuardRestoresPenAndBrush)
{
    RecordingCanvas c;
    const Pen before = c.CurrentPen();
    const Brush brushBefore = c.CurrentBrush();
    {
        // The guard puts back the pen and brush it found at scope end, however often they changed
        // inside. The ellipse still records the last pen set.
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
        // The canvas ends with this block, before the pixels are read.
        QtCanvas c(img);
        c.SelectPen({1, MakeRgb(255, 0, 0)});
        c.SelectBrush({MakeRgb(255, 0, 0), false});
        c.Rectangle(2, 2, 10, 10);
        c.SelectPen({1, MakeRgb(0, 0, 255)});
        c.MoveTo(0, 15);
        c.LineTo(19, 15);
    }
    // A red colour ref reads back as 0xFF0000 in the image, blue as 0x0000FF, and untouched pixels
    // stay white.
    EXPECT_EQ(img.pixel(5, 5) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(img.pixel(10, 15) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(img.pixel(15, 5) & 0xFFFFFF, 0xFFFFFFu);
}

// A text line lands below and right of its top left corner, within one line
// height, in the pen's colour; without an application (the headless
// renderer) there are no fonts, and nothing is drawn rather than a crash.
TEST(Canvas, QtCanvasTextLine)
{
    auto paint = [](QImage& img) {
        img.fill(Qt::white);
        QtCanvas c(img);
        c.SelectPen({0, MakeRgb(0, 0, 0)});
        c.Text(10, 20, "|A| = 1,000");
        return c.TextHeight();
    };
    QImage img(200, 60, QImage::Format_RGB32);
    // No application may exist yet in this process, so this must run before any code that creates
    // one.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    EXPECT_EQ(paint(img), 0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ASSERT_EQ(img.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu);

    // The offscreen platform lets QGuiApplication start without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "test_platform";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    const int height = paint(img);
    ASSERT_GT(height, 0);
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                ++dark;
                EXPECT_GE(x, 10);
                EXPECT_GE(y, 20);
                EXPECT_LT(y, 20 + height);
            }
    EXPECT_GT(dark, 20);
}
