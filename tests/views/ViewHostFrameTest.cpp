// The host window's copy of published frames: one image kept and refilled
// while the size stays, never shared with the view's back buffer, and a
// frame someone still holds is left as it was.

#include <gtest/gtest.h>

#include <QImage>

#include "View2DTestSupport.h"
#include "views/ViewHostWidget.h"

namespace ond {
namespace {

QImage Filled(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(ViewHostFrame, FramesOfOneSizeRefillTheKeptImage)
{
    test2d::App();
    ViewHostWidget host;
    QImage back = Filled({64, 48}, qRgb(10, 20, 30));
    host.PublishFrame(back);
    const uchar* kept = host.LastFrame().constBits();

    back.fill(qRgb(200, 100, 50));
    host.PublishFrame(back);
    EXPECT_EQ(host.LastFrame().constBits(), kept) << "no new image per frame";
    EXPECT_EQ(host.LastFrame(), back);
    EXPECT_NE(host.LastFrame().constBits(), back.constBits()) << "a copy, not the back buffer";

    // A frame held elsewhere keeps its pixels when the next one arrives.
    const QImage held = host.LastFrame();
    back.fill(qRgb(1, 2, 3));
    host.PublishFrame(back);
    EXPECT_EQ(held, Filled({64, 48}, qRgb(200, 100, 50)));
    EXPECT_EQ(host.LastFrame(), back);

    // A new size or depth brings a new image.
    const QImage bigger = Filled({80, 48}, qRgb(9, 9, 9));
    host.PublishFrame(bigger);
    EXPECT_EQ(host.LastFrame(), bigger);
    QImage sixteen(80, 48, QImage::Format_RGB16);
    sixteen.fill(Qt::red);
    host.PublishFrame(sixteen);
    EXPECT_EQ(host.LastFrame(), sixteen);
    EXPECT_EQ(host.PublishedCount(), 5);
}

} // namespace
} // namespace ond
