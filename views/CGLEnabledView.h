#pragma once
// Base of the views drawn with OpenGL 1.1 (fixed function) instead of the
// back buffer. The view itself holds no window-system objects: the hosting
// widget (GLViewWidget) owns the context and calls in with it current on the
// user-interface thread: OnContextCreated once, OnResizeGL after each resize
// and PaintGL for every repaint. The frame worker never touches OpenGL; a
// frame prepares what PaintGL draws and then asks the window to repaint.
//
// Pixel format. The request (double-buffered RGBA, 32 colour bits, 32 depth
// bits) becomes the widget's QSurfaceFormat; the window system picks the
// closest format it offers. There is no colour palette: on Linux the X server
// runs in true colour, so the palette that an 8-bit display would need never
// applies.

#include <atomic>

#include "engine/CAnimationView.h"

class QSurfaceFormat;

namespace ond {

class CGLEnabledView : public CAnimationView {
public:
    struct PixelFormatRequest {
        int colourMode = 2; // 0..3: 32 colour bits, otherwise 24
        int depthMode = 0;  // 0..1: 32 depth bits, otherwise 16
        bool doubleBuffer = true;
    };

    CGLEnabledView(COndariumDoc& document, ViewWindow& window, std::unique_ptr<Konfiguration> target,
                   std::unique_ptr<Konfiguration> computed);
    ~CGLEnabledView() override;

    virtual PixelFormatRequest RequestPixelFormat() const { return {}; }
    // The surface format that carries a request: RGBA with its colour and
    // depth bits, compatibility profile (the views use the fixed pipeline).
    static QSurfaceFormat SurfaceFormatFor(const PixelFormatRequest& request);

    // --- Called by the hosting widget, with the context current ---
    void OnContextCreated();
    // The context is about to go; nothing may draw until a new one exists.
    void OnContextLost();
    // Viewport and projection for a client area of cx × cy device pixels.
    // A zero width or height (minimised) keeps the last projection.
    void OnResizeGL(int cx, int cy);
    // The repaint: the default clears and draws the coordinate axes.
    virtual void PaintGL();

    // Mouse input from the hosting widget (client coordinates).
    virtual void OnLButtonDown(int, int) {}
    virtual void OnMouseMove(int, int) {}
    virtual void OnLButtonUp() {}

    bool HasContext() const { return contextReady.load(); }
    double GetAspectRatio() const { return aspectRatio.load(); }
    // The cursor shown over every OpenGL view: the four-headed arrow.
    static constexpr CursorKind kMoveCursor = CursorKind::SizeAll;

protected:
    // Once per new context: depth test on, black clear colour, clear depth 1.
    virtual void SetUpScene();
    // Viewport and a 40° perspective looking at the model 4 units ahead,
    // with y flipped so that scene y grows downwards as in the 2D views.
    virtual void SetUpProjection(int cx, int cy);
    // The coordinate axes from the origin: x red, y green, z blue, each with
    // two arrow strokes.
    virtual void RenderScene();

    // Set once the context exists and the scene is set up.
    std::atomic<bool> contextReady{false};

private:
    // Only the user-interface thread sets and reads it; atomic for the tests
    // and for readers on other threads.
    std::atomic<double> aspectRatio{1.0};
};

} // namespace ond
