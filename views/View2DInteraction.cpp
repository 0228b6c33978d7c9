/*
 * Turns left and right mouse gestures on a 2D view into document operations, driven by the tool
 * read at the left press. A press snaps its point through a mapping copied from the view and then
 * does one of four things: starts a moving exciter, adds a point observer, picks an object, or
 * takes mouse capture. Moves rebuild the moving exciter, drag the lifted selection, or pan. The
 * release drops, places, selects or zooms. The fields gestureTool, capture, pressPoint, lastPoint,
 * dragged, lifted and hitObject carry one gesture from press to release, so presses are ignored
 * while a gesture runs.
 */
#include "views/View2DInteraction.h"

#include "engine/CFieldView2D.h"
#include "model/BeobachterPunkt.h"
#include "model/BeobachterRechteck.h"
#include "model/BeobachterStrecke.h"
#include "model/BeobachterTeilkreis.h"
#include "model/COndariumDoc.h"
#include "model/ErregerAufLinie.h"
#include "model/ErregerLinie.h"
#include "model/ErregerNEck.h"
#include "model/ErregerPunkt.h"
#include "model/ErregerStrecke.h"
#include "model/Objekt.h"
#include "model/Shell.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace ond {

namespace {

// New exciters: amplitude 1, no phase shift, not selected.
constexpr std::int32_t kNotSelected = 0;
constexpr float kAmplitude = 1.0f;
constexpr float kPhaseShift = 0.0f;

// Relies on the placing tools lying contiguously from PlacePointExciter to PlaceNGonExciter.
bool IsPlacingExciter(int tool) { return tool >= PlacePointExciter && tool <= PlaceNGonExciter; }

// The subtraction is done in double and then narrowed with ClampToFloat.
ScenePoint Difference(ScenePoint a, ScenePoint b)
{
    return {ClampToFloat(static_cast<double>(a.x) - b.x), ClampToFloat(static_cast<double>(a.y) - b.y)};
}

} // namespace

View2DInteraction::View2DInteraction(CFieldView2D& v) : view(v) {}

COndariumDoc& View2DInteraction::Doc() const { return view.GetDocument(); }

ScenePoint View2DInteraction::SnapToGrid(ScenePoint p)
{
    const Shell& shell = GetShell();
    if (!shell.SnapToGrid())
        return p;
    const double g = shell.GridSpacing();
    // The options dialog keeps the spacing positive; anything else leaves the
    // point where it is rather than producing infinities.
    if (!(g > 0.0) || !std::isfinite(g))
        return p;
    const double inverse = 1.0 / g;
    // This rounds to the nearest grid line, with halves rounding up. With g = 0.5, x = 1.3 gives
    // floor(3.1) = 3, which is 1.5; x = −0.3 gives floor(−0.1) = −1, which is −0.5.
    const auto snap = [g, inverse](float v) { return ClampToFloat(g * std::floor(v * inverse + 0.5)); };
    return {snap(p.x), snap(p.y)};
}

ScenePoint View2DInteraction::GesturePoint(PixelPoint p) const { return SnapToGrid(dragConfig.PixelToScene(p.x, p.y)); }

void View2DInteraction::UpdateDragged(PixelPoint p)
{
    const double dx = static_cast<double>(p.x) - pressPoint.x;
    const double dy = static_cast<double>(p.y) - pressPoint.y;
    // The distance is truncated to whole pixels before the comparison. With a marker radius of 5,
    // a pointer 5 across and 3 down (√34 ≈ 5.83 → 5) is not yet dragged, but one 6 across is.
    const auto distance = static_cast<long long>(std::sqrt(dx * dx + dy * dy));
    if (distance > dragConfig.markerRadius)
        dragged = true;
}

void View2DInteraction::TakeCapture(Capture kind)
{
    capture = kind;
    view.GetWindow().CaptureMouse();
}

void View2DInteraction::GiveBackCapture()
{
    // Returning early keeps ReleaseMouse paired with an earlier CaptureMouse.
    if (capture == Capture::None)
        return;
    capture = Capture::None;
    view.GetWindow().ReleaseMouse();
}

std::unique_ptr<Erreger> View2DInteraction::MakeExciter(int tool, ScenePoint a, ScenePoint b) const
{
    const Shell& shell = GetShell();
    switch (tool) {
    // The point exciter uses only b, the current pointer; the other shapes span from a to b.
    case PlacePointExciter: return std::make_unique<ErregerPunkt>(kNotSelected, kAmplitude, kPhaseShift, b);
    case PlaceExcitersOnLine:
        // The exciter count per line and the n-gon corner count are read from the shell's options
        // on every call.
        return std::make_unique<ErregerAufLinie>(kNotSelected, kAmplitude, kPhaseShift, a, b, shell.ExcitersPerLine());
    case PlaceLineExciter: return std::make_unique<ErregerLinie>(kNotSelected, kAmplitude, kPhaseShift, a, b);
    case PlaceSegmentExciter:
        return std::make_unique<ErregerStrecke>(kNotSelected, kAmplitude, kPhaseShift, a, b,
                                                ErregerStrecke::kDefaultInterpolation);
    case PlaceNGonExciter:
        return std::make_unique<ErregerNEck>(kNotSelected, kAmplitude, kPhaseShift, a, b, shell.NGonCorners());
    default: return nullptr;
    }
}

// Each call replaces the document's moving list with one fresh exciter. A placement drag therefore
// rebuilds the exciter from the press to the pointer instead of moving it.
void View2DInteraction::SetMoving(std::unique_ptr<Erreger> exciter)
{
    std::vector<std::unique_ptr<Erreger>> list;
    list.push_back(std::move(exciter));
    Doc().SetMovingExciters(std::move(list));
}

Objekt* View2DInteraction::HitTest(ScenePoint p, const Konfiguration2D& config) const
{
    const double s = config.PixelsPerUnit();
    COndariumDoc& doc = Doc();
    // Objects are walked under the scene lock, and the first one within markerRadius pixels wins.
    // Overlapping objects are therefore resolved by list order.
    std::lock_guard lock(doc.SceneLock());
    for (Objekt* o : doc.GetObjects())
        if (static_cast<double>(o->Distance(p)) * s < config.markerRadius)
            return o;
    return nullptr;
}

void View2DInteraction::EndGesturesWithoutButtons(bool leftHeld, bool rightHeld)
{
    // An open left gesture is finished at the last seen point through the normal release path,
    // unless a right zoom holds the capture.
    if (gestureTool >= 0 && capture != Capture::Right && !leftHeld)
        LeftButtonUp(lastPoint);
    if (capture == Capture::Right && !rightHeld)
        GiveBackCapture();
}

// --- Left button --------------------------------------------------------------------

void View2DInteraction::LeftButtonDown(PixelPoint p, int keyState)
{
    // A second button during a gesture does not start another one.
    if (capture != Capture::None || gestureTool >= 0)
        return;
    COndariumDoc& doc = Doc();
    const int tool = doc.GetToolMode();
    // gestureTool ≥ 0 marks a running left gesture, even for a point observer, which takes no
    // capture.
    gestureTool = tool;
    lastPoint = p;
    pressPoint = p;
    dragged = false;
    lifted = false;
    dragConfig = view.MappingConfig();
    const ScenePoint P = SnapToGrid(dragConfig.PixelToScene(p.x, p.y));

    if (IsPlacingExciter(tool)) {
        // The exciter starts with zero extent at the press point and is rebuilt on each move.
        SetMoving(MakeExciter(tool, P, P));
        TakeCapture(Capture::Left);
        return;
    }
    switch (tool) {
    case PlacePointObserver:
        doc.AddObserver(std::make_unique<BeobachterPunkt>(P), ObserverViewKind::View0D);
        break;
    case SelectTool: {
        TakeCapture(Capture::Left);
        hitObject = nullptr;
        // Only Shift and Control are kept. If either is held, the release calls SelectObject with
        // true instead of false.
        modifiers = keyState & (kShift | kControl);
        hitObject = HitTest(P, dragConfig);
        bool unselected = false;
        if (hitObject != nullptr) {
            std::lock_guard lock(doc.SceneLock());
            unselected = hitObject->selected == 0;
        }
        // An unselected object pressed without modifiers is selected already at the press, so a
        // drag that follows lifts it.
        if (hitObject != nullptr && modifiers == 0 && unselected)
            doc.SelectObject(hitObject, false);
        break;
    }
    default: // the other observers, pan and zoom
        TakeCapture(Capture::Left);
        break;
    }
}

void View2DInteraction::MouseMove(PixelPoint p)
{
    if (capture == Capture::None)
        return;
    COndariumDoc& doc = Doc();
    // D is the snapped step since the last event, used once a drag is under way; S is the snapped
    // press point.
    const ScenePoint S = GesturePoint(pressPoint);
    const ScenePoint Q = GesturePoint(p);
    const ScenePoint L = GesturePoint(lastPoint);
    lastPoint = p;
    const ScenePoint D = Difference(Q, L);

    // A right-button gesture exists only with the zoom tool.
    const int tool = capture == Capture::Right ? static_cast<int>(ZoomTool) : gestureTool;
    if (IsPlacingExciter(tool)) {
        // Because S is the press point, the exciter always spans from the press to the pointer.
        SetMoving(MakeExciter(tool, S, Q));
        return;
    }
    switch (tool) {
    case PlaceSegmentObserver:
    case PlaceHalfCircleScreen:
    case Place2DObserver:
    case Place3DObserver:
    case ZoomTool: UpdateDragged(p); break;
    case SelectTool:
        if (hitObject == nullptr)
            break;
        UpdateDragged(p);
        if (!dragged)
            break;
        if (!lifted) {
            // The lifted copies start where the pointer is now, measured from
            // the press, so the selection stays under the pointer.
            lifted = true;
            doc.LiftSelection(Difference(Q, S).x, Difference(Q, S).y);
        } else {
            // After lifting, the copies follow the pointer step by step using the snapped
            // difference D.
            doc.MoveMovingExciters(D.x, D.y);
        }
        break;
    case PanTool: {
        // The plane starts to follow once the pointer leaves the pick radius,
        // and then from where it was pressed, so it stays under the pointer.
        const bool wasDragged = dragged;
        UpdateDragged(p);
        if (dragged)
            Pan(wasDragged ? D : Difference(Q, S));
        break;
    }
    default: break;
    }
}

void View2DInteraction::LeftButtonUp(PixelPoint p)
{
    // A release with no left gesture, or during a right zoom, is ignored.
    if (gestureTool < 0 || capture == Capture::Right)
        return;
    const int tool = gestureTool;
    // The gesture is closed and the capture returned before any branch below, so the next press is
    // accepted whatever that branch does.
    gestureTool = -1;
    GiveBackCapture();
    COndariumDoc& doc = Doc();
    const ScenePoint S = GesturePoint(pressPoint);
    const ScenePoint R = GesturePoint(p);
    const ScenePoint L = GesturePoint(lastPoint);

    if (IsPlacingExciter(tool)) {
        // The moving exciter already has its shape from the last move, so the release point is not
        // used here.
        doc.DropMovingExciters();
        return;
    }
    switch (tool) {
    case PlaceSegmentObserver:
    case PlaceHalfCircleScreen:
    case Place2DObserver:
    case Place3DObserver: PlaceObserver(tool, S, R); break;
    case SelectTool: {
        Objekt* hit = hitObject;
        hitObject = nullptr;
        // A press on empty space clears the selection, and a lifted drag drops the moved copies.
        // Otherwise the hit object is selected, with true passed when Shift or Control was held.
        if (hit == nullptr)
            doc.SelectNone();
        else if (lifted)
            doc.DropMovingExciters();
        else if (modifiers != 0)
            doc.SelectObject(hit, true);
        else
            doc.SelectObject(hit, false);
        break;
    }
    case PanTool: {
        const bool wasDragged = dragged;
        UpdateDragged(p);
        // The pan finishes with the remaining step: from the last move if dragging was already
        // under way, or from the press if this release first crosses the threshold. A click
        // without movement recentres on the last point at an unchanged scale.
        if (dragged)
            Pan(Difference(R, wasDragged ? L : S));
        else
            ZoomAbout(L, 1.0f);
        break;
    }
    case ZoomTool:
        // A dragged zoom fits the spanned rectangle; a click zooms in by 2 about the press point.
        if (dragged)
            ZoomToRectangle(S, R);
        else
            ZoomAbout(S, 2.0f);
        break;
    default: break;
    }
}

void View2DInteraction::PlaceObserver(int tool, ScenePoint s, ScenePoint r)
{
    COndariumDoc& doc = Doc();
    switch (tool) {
    case PlaceSegmentObserver:
        doc.AddObserver(std::make_unique<BeobachterStrecke>(s, r), ObserverViewKind::View1D);
        break;
    case PlaceHalfCircleScreen:
        doc.AddObserver(std::make_unique<BeobachterTeilkreis>(s, r), ObserverViewKind::View1D);
        break;
    case Place2DObserver:
    case Place3DObserver: {
        ScenePoint a = s;
        ScenePoint b = r;
        // A click without a drag takes the whole rectangle shown in the gesture's mapping.
        if (!dragged) {
            a = {dragConfig.x1, dragConfig.y1};
            b = {dragConfig.x2, dragConfig.y2};
        } else {
            // Normalised: whichever corner the drag starts from, the same
            // rectangle (top-left to bottom-right).
            a = {std::min(s.x, r.x), std::min(s.y, r.y)};
            b = {std::max(s.x, r.x), std::max(s.y, r.y)};
        }
        if (dragged && tool == Place2DObserver) {
            // Widened to 2:1 along its short side.
            const double w = static_cast<double>(b.x) - a.x;
            const double h = static_cast<double>(b.y) - a.y;
            // For example, a drag 10 wide and 2 high becomes 10×5, while one 4 wide and 3 high
            // becomes 6×3.
            if (w > 2.0 * h)
                b.y = ClampToFloat(a.y + w * 0.5);
            else
                b.x = ClampToFloat(a.x + 2.0 * h);
        }
        doc.AddObserver(std::make_unique<BeobachterRechteck>(a, b),
                        tool == Place2DObserver ? ObserverViewKind::View2D : ObserverViewKind::View3D);
        break;
    }
    default: break;
    }
}

// --- Right button -------------------------------------------------------------------

void View2DInteraction::RightButtonDown(PixelPoint p)
{
    if (capture != Capture::None || gestureTool >= 0)
        return;
    COndariumDoc& doc = Doc();
    // Only the zoom tool uses a right-button gesture. With any other tool, a right press opens the
    // properties when something is selected.
    if (doc.GetToolMode() == ZoomTool) {
        pressPoint = p;
        lastPoint = p;
        dragged = false;
        dragConfig = view.MappingConfig();
        TakeCapture(Capture::Right);
        return;
    }
    if (doc.GetSelectedCount() > 0)
        doc.EditSelectionProperties();
}

void View2DInteraction::RightButtonUp(PixelPoint p)
{
    if (capture != Capture::Right)
        return;
    GiveBackCapture();
    // Right-button points come from the view's mapping as it is now, unsnapped.
    const Konfiguration2D config = view.MappingConfig();
    const ScenePoint p0 = config.PixelToScene(pressPoint.x, pressPoint.y);
    const ScenePoint p1 = config.PixelToScene(p.x, p.y);
    if (dragged)
        ZoomToRectangle(p0, p1);
    else
        ZoomAbout(p0, 0.5f);
}

// --- Pan and zoom -------------------------------------------------------------------

void View2DInteraction::Show(double x1, double y1, double x2, double y2)
{
    const bool finite = std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
    if (!finite)
        return;
    const float fx1 = ClampToFloat(x1), fy1 = ClampToFloat(y1);
    const float fx2 = ClampToFloat(x2), fy2 = ClampToFloat(y2);
    // A rectangle that collapsed in float (zoomed in beyond the precision of
    // the coordinates) would show nothing sensible: keep the current one.
    if (!(fx2 > fx1) || !(fy2 > fy1))
        return;
    view.SetShownRectangle(fx1, fy1, fx2, fy2);
    Doc().InterruptEvent().Set();
    Doc().WakeEvent().Set();
}

void View2DInteraction::Pan(ScenePoint d)
{
    const Konfiguration2D c = view.MappingConfig();
    // Subtracting d shifts the rectangle against the pointer, so the plane's content moves with
    // it.
    const double x1 = static_cast<double>(c.x1) - d.x;
    const double y1 = static_cast<double>(c.y1) - d.y;
    const double x2 = static_cast<double>(c.x2) - d.x;
    const double y2 = static_cast<double>(c.y2) - d.y;
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    // A pan keeps the extent, even a degenerate one of a tiny window.
    view.SetShownRectangle(ClampToFloat(x1), ClampToFloat(y1), ClampToFloat(x2), ClampToFloat(y2));
    Doc().InterruptEvent().Set();
    Doc().WakeEvent().Set();
}

void View2DInteraction::ZoomToRectangle(ScenePoint a, ScenePoint b)
{
    const Konfiguration2D c = view.MappingConfig();
    const double W = c.width;
    const double H = c.height;
    // A window without size has no aspect ratio to fit.
    if (!(W > 0.0) || !(H > 0.0))
        return;
    const double x1 = std::min(a.x, b.x);
    const double y1 = std::min(a.y, b.y);
    double x2 = std::max(a.x, b.x);
    double y2 = std::max(a.y, b.y);
    const double w = x2 - x1;
    const double h = y2 - y1;
    // This compares w/h with W/H without dividing: a rectangle relatively wider than the window
    // grows in height, otherwise in width. For a window of 400×200 and a rectangle of 10×2, 800 <
    // 2000, so y2 = y1 + 5, giving 10×5.
    if (W * h < w * H)
        y2 = y1 + w * (H / W);
    else
        x2 = x1 + h * (W / H);
    Show(x1, y1, x2, y2);
}

void View2DInteraction::ZoomAbout(ScenePoint p, float factor)
{
    const Konfiguration2D c = view.MappingConfig();
    const double W = c.width;
    const double H = c.height;
    const double s = c.PixelsPerUnit();
    if (!(W > 0.0) || !(H > 0.0) || !(s > 0.0) || !(factor > 0.0f))
        return;
    // e is half a window pixel in scene units at the new scale, and the rectangle centred on p
    // spans 2eW by 2eH. At 50 pixels per unit with factor 2 and a 400×300 window, e = 0.005,
    // giving 4 by 3 units.
    const double e = 0.5 / (s * factor);
    Show(p.x - e * W, p.y - e * H, p.x + e * W, p.y + e * H);
}

} // namespace ond
