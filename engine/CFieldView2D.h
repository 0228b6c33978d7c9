#pragma once
// A view of the wave field over a rectangle of the plane, one sample per
// pixel. Two kinds: the section view shows a rectangle observer of the scene
// (the first one announced after its creation); the main view owns a private
// rectangle observer that never enters the scene, with the scene origin at
// the window's top-left corner and 50 pixels per scene unit to begin with.
// Resizing keeps the scale and the top-left scene point.
//
// The desktop windows and the headless renderer both host this class; it
// needs no widget.

#include "engine/CAnimationView.h"
#include "model/Konfiguration.h"

namespace ond {


class CFieldView2D : public CAnimationView {
public:
    enum class Kind { Section, Main };

    // Pixels per scene unit of a new main view.
    static constexpr float kInitialPixelsPerUnit = 50.0f;

    CFieldView2D(COndariumDoc& document, ViewWindow& window, Kind kind);
    ~CFieldView2D() override;

    Beobachter* AttachObserver(Beobachter* object) override;
    bool IsUpToDate() override;

    // The window was resized to cx × cy: fits the observer's rectangle to the
    // new size at the same scale, then interrupts a running recomputation.
    void OnResize(int cx, int cy);
    // A section's window got its first size cx × cy: the observer's rectangle
    // is widened along one side to the window's aspect, so that it stays
    // whole in view and one scene unit is as many pixels across as down.
    // From then on OnResize keeps that scale.
    void FitSectionToFirstSize(int cx, int cy);
    // Shows the given rectangle (its corners become the observer's); the main
    // view makes its observer if it has none yet.
    void SetShownRectangle(float x1, float y1, float x2, float y2);

    // Radius of the object markers and of the mouse's reach around them, in
    // the view's pixels: a view drawn at device resolution on a scaled screen
    // makes it larger, so that both keep their size on the screen.
    void SetMarkerRadius(int pixels) { markerRadius = pixels; }
    int GetMarkerRadius() const { return markerRadius.load(); }

    Kind GetKind() const { return kind; }
    // The target configuration; read it under DrawLock() or while no frame runs.
    const Konfiguration2D& GetTarget2D() const;
    // For mapping between pixels and scene points on the user-interface
    // thread without waiting for a frame: the window's client size and the
    // observer's rectangle as they are now (only these fields are set).
    Konfiguration2D MappingConfig() const;

protected:
    void DrawState(DrawContext& context) override { Render(context); }
    void DrawAmplitude(DrawContext& context) override { Render(context); }
    void DrawIntensity(DrawContext& context) override { Render(context); }
    void DrawPhaseShift(DrawContext& context) override { Render(context); }

private:
    void Render(DrawContext& context);
    // The main view's observer, made on first need; any thread.
    Beobachter* EnsureOwnObserver(float x1, float y1, float x2, float y2);

    const Kind kind;
    // Client width the observer's rectangle was last fitted to.
    std::atomic<int> shownWidth{0};
    std::atomic<int> markerRadius{Konfiguration2D{}.markerRadius};
};

} // namespace ond
