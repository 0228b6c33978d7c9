// The GIF writer encodes every pixel with its own colour: with one palette
// when all colours fit, with a first overlay image when the still pixels add
// colours beyond 256, and refuses pictures it cannot show exactly.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

#include "GifFrames.h"
#include "engine/GifWriter.h"
#include "engine/StateAnimation.h"

namespace ond {
namespace {

// Frame k: a moving ramp of `levels` blues, and a still black and red bar.
QImage Picture(int k, int levels, bool overlay)
{
    QImage image(64, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x) {
            const int level = (x + 64 * y + 7 * k) % levels;
            image.setPixel(x, y, qRgb(level % 256, level / 256, 255));
        }
    if (overlay)
        for (int x = 5; x < 30; ++x) {
            image.setPixel(x, 30, qRgb(0, 0, 0));
            image.setPixel(x, 31, qRgb(255, 0, 0));
        }
    return image;
}

TEST(GifWriter, FramesComeBackPixelForPixel)
{
    const struct {
        int levels;
        bool overlay;
        int images; // per 5 frames
    } cases[] = {
        {200, true, 5},  // everything fits one palette
        {255, true, 6},  // the overlay's two colours need an image of their own
        {256, false, 5}, // exactly 256 colours
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels);
        const std::vector<int> delays = {7, 6, 7, 6, 7};
        std::string error;
        auto bytes = GifWriter::Encode(
            64, 40, delays,
            [&](int k, QImage& out) {
                out = Picture(k, c.levels, c.overlay);
                return true;
            },
            &error);
        ASSERT_TRUE(bytes) << error;
        const QString path = dir.filePath("t.gif");
        std::ofstream(path.toStdString(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        const test::GifFrames gif = test::ReadGif(path);
        ASSERT_TRUE(gif.ok);
        EXPECT_TRUE(gif.loops);
        EXPECT_EQ(gif.images, c.images);
        const auto frames = test::LastFrames(gif, 5);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(frames[k], Picture(k, c.levels, c.overlay)) << "frame " << k;
        int total = 0;
        for (int d : gif.delays)
            total += d;
        EXPECT_EQ(total, 33);
    }
}

TEST(GifWriter, RefusesWhatItCannotShowAndStopsWhenCancelled)
{
    std::string error;
    auto many = GifWriter::Encode(
        64, 40, {5, 5},
        [](int k, QImage& out) {
            out = Picture(k, 300, false);
            return true;
        },
        &error);
    EXPECT_FALSE(many);
    EXPECT_FALSE(error.empty());

    int asked = 0;
    auto cancelled = GifWriter::Encode(
        64, 40, {5, 5, 5},
        [&](int k, QImage& out) {
            out = Picture(k, 10, false);
            return ++asked < 4;
        },
        &error);
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(error.empty());
}

TEST(StateAnimation, OnePeriodAtTheScenesFrequencyOrTwoSecondsWhenSlow)
{
    const struct {
        float frequency;
        int frames;
        int total;
    } cases[] = {{0.5f, 32, 200}, {0.1f, 32, 200}, {2.0f, 32, 64}, {1.0f, 7, 100}, {4.0f, 8, 25}};
    for (const auto& c : cases) {
        const std::vector<int> delays = StateAnimation::FrameDelays(c.frequency, c.frames);
        ASSERT_EQ(static_cast<int>(delays.size()), c.frames);
        int total = 0;
        for (int d : delays) {
            total += d;
            EXPECT_GE(d, GifWriter::kShortestDelay);
        }
        EXPECT_EQ(total, c.total) << c.frequency;
    }
}

} // namespace
} // namespace ond
