#pragma once
// What a view's display-mode drawing gets: the back buffer as an image (for
// the pixel conversion) and a canvas over it (for the overlay). The canvas is
// made on first use and keeps a painter open on the image until End(), so the
// pixels must be written before the first drawing call.

#include <memory>

class QImage;

namespace ond {

class Canvas;
class QtCanvas;

class DrawContext {
public:
    explicit DrawContext(QImage& image);
    ~DrawContext();
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    QImage& Image() { return image_; }
    Canvas& GetCanvas();
    // Finishes drawing; the image may then be published.
    void End();

private:
    QImage& image_;
    std::unique_ptr<QtCanvas> canvas_;
};

} // namespace ond
