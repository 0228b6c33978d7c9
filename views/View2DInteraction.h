#pragma once
// The mouse handling of the 2D views: what a press, a move and a release do
// with the document's current tool. The view never changes the scene itself;
// it builds new objects and hands them to the document's operations. Panning
// and zooming change only the view's own rectangle observer.
//
// Everything here runs on the user-interface thread. The mapping from pixels
// to scene points is taken from the window and the observer as they are at
// the press (not from the frame's configuration, which only the frame thread
// may read without waiting), and kept for the whole gesture so that panning
// during a gesture does not change the mapping of that gesture.
//
// The tool is read at the press and kept until the release: a placement that
// started as one kind of exciter ends as that kind even if the tool changes
// in between.

#include <memory>

#include "model/Konfiguration.h"
#include "model/Types.h"

namespace ond {

class CFieldView2D;
class COndariumDoc;
class Erreger;
class Objekt;

class View2DInteraction {
public:
    // Key-state bits taken at a press of the selection tool.
    static constexpr int kShift = 4;
    static constexpr int kControl = 8;

    explicit View2DInteraction(CFieldView2D& view);

    void LeftButtonDown(PixelPoint p, int keyState);
    void MouseMove(PixelPoint p);
    void LeftButtonUp(PixelPoint p);
    void RightButtonDown(PixelPoint p);
    void RightButtonUp(PixelPoint p);

    // Ends gestures whose button is no longer held although no release
    // arrived (the window system can swallow one, e.g. when another window
    // takes the mouse): an open placement or drag is finished where the
    // pointer was last seen, a right-button zoom is dropped. Without this a
    // lost release would leave the view deaf to every later press.
    void EndGesturesWithoutButtons(bool leftHeld, bool rightHeld);

    // Moves the shown part of the plane so that it follows a pointer moved by d.
    void Pan(ScenePoint d);
    // Shows the rectangle spanned by a and b, enlarged along its short side
    // to the window's aspect ratio.
    void ZoomToRectangle(ScenePoint a, ScenePoint b);
    // Centres the view on p and multiplies the scale by factor.
    void ZoomAbout(ScenePoint p, float factor);

    // Gesture state, for the widget and for tests.
    bool IsCaptured() const { return capture != Capture::None; }
    bool IsDragged() const { return dragged; }
    const Objekt* HitObject() const { return hitObject; }

    // x = g · floor(x / g + 0.5) with g = gridSpacing, likewise y, while the
    // grid option is on.
    static ScenePoint SnapToGrid(ScenePoint p);

private:
    enum class Capture { None, Left, Right };

    COndariumDoc& Doc() const;
    // A pixel as a scene point through the gesture's mapping, snapped.
    ScenePoint GesturePoint(PixelPoint p) const;
    // Sets `dragged` once the pointer is more than markerRadius whole pixels
    // away from the press; it stays set until the next press.
    void UpdateDragged(PixelPoint p);
    void TakeCapture(Capture kind);
    void GiveBackCapture();
    // The new exciter of a placing tool from a to b (a point exciter at b).
    std::unique_ptr<Erreger> MakeExciter(int tool, ScenePoint a, ScenePoint b) const;
    void SetMoving(std::unique_ptr<Erreger> exciter);
    Objekt* HitTest(ScenePoint p, const Konfiguration2D& config) const;
    void PlaceObserver(int tool, ScenePoint s, ScenePoint r);
    // Applies a new rectangle if it has an extent and is finite.
    void Show(double x1, double y1, double x2, double y2);

    CFieldView2D& view;
    Konfiguration2D dragConfig;
    PixelPoint pressPoint;
    PixelPoint lastPoint;
    bool dragged = false;
    int modifiers = 0;
    Objekt* hitObject = nullptr;
    // The tool of the running gesture; -1 outside a left gesture.
    int gestureTool = -1;
    bool lifted = false;
    Capture capture = Capture::None;
};

} // namespace ond
