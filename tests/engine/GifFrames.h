#pragma once
// Reads an animated GIF back the way a viewer shows it: every image is drawn
// over the canvas (transparent pixels keep what was there) and each image with
// a display time is one frame. Shared by the engine and application tests.

#include <gif_lib.h>

#include <QImage>
#include <QString>

#include <string>

#include <vector>

namespace ond::test {

struct GifFrames {
    bool ok = false;
    bool loops = false;
    int images = 0;
    std::vector<QImage> frames; // the canvas after each image, RGB32
    std::vector<int> delays;    // 1/100 s
};

inline GifFrames ReadGif(const QString& path)
{
    GifFrames result;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.toLocal8Bit().constData(), &error);
    if (!gif)
        return result;
    if (DGifSlurp(gif) != GIF_OK) {
        DGifCloseFile(gif, &error);
        return result;
    }
    QImage canvas(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
    canvas.fill(0);
    result.images = gif->ImageCount;
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        GraphicsControlBlock gcb{};
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif, i, &gcb);
        for (int e = 0; e < image.ExtensionBlockCount; ++e) {
            const ExtensionBlock& b = image.ExtensionBlocks[e];
            if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
                std::string(reinterpret_cast<const char*>(b.Bytes), 11) == "NETSCAPE2.0")
                result.loops = true;
        }
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        const GifImageDesc& d = image.ImageDesc;
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                const int index = image.RasterBits[y * d.Width + x];
                if (index == gcb.TransparentColor)
                    continue;
                const GifColorType c = map->Colors[index];
                canvas.setPixel(d.Left + x, d.Top + y, qRgb(c.Red, c.Green, c.Blue));
            }
        result.frames.push_back(canvas.copy());
        result.delays.push_back(gcb.DelayTime);
    }
    // The loop extension may also sit after the screen descriptor.
    for (int e = 0; e < gif->ExtensionBlockCount; ++e) {
        const ExtensionBlock& b = gif->ExtensionBlocks[e];
        if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
            std::string(reinterpret_cast<const char*>(b.Bytes), 11) == "NETSCAPE2.0")
            result.loops = true;
    }
    DGifCloseFile(gif, &error);
    result.ok = true;
    return result;
}

// The frames of an animation of n pictures: the last n canvases (a first
// image that only draws the overlay is not a frame of its own).
inline std::vector<QImage> LastFrames(const GifFrames& gif, int n)
{
    if (static_cast<int>(gif.frames.size()) < n)
        return {};
    return {gif.frames.end() - n, gif.frames.end()};
}

} // namespace ond::test
