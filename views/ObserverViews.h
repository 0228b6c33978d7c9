#pragma once
// What the application calls to open an observer's window: the widget that
// shows the observer's field, with its view attached to the document.
//
// Contract: the widget owns its view; destroying the widget (closing the
// window) tears the view down, and the teardown hands the observer to the
// document's RemoveObject, so the observer leaves the scene with its window.
// Destroy the widget before the document.

#include <QString>

#include "model/Types.h"

class QWidget;

namespace ond {

class Beobachter;
class CAnimationView;
class COndariumDoc;

// The window for `observer` (which must already be in the document's lists):
// 0D for a point observer, 1D for a segment observer or a half-circle screen,
// 3D for a rectangle observer shown in 3D (an OpenGL window, or a black one
// that shows NoOpenGlMessage() where OpenGL is not available). Returns nullptr for the kinds this library
// does not show (the 2D section view) and when the observer does not fit the
// kind; the caller keeps the observer then.
QWidget* CreateObserverWidget(COndariumDoc& doc, Beobachter* observer, ObserverViewKind kind,
                              QWidget* parent = nullptr);

// What a 3D window without OpenGL says (German, for the user).
QString NoOpenGlMessage();

// The animated view inside a widget made here, for the display-mode
// commands of the window (SetDisplayMode, IsDisplayModeChecked); nullptr for
// other widgets.
CAnimationView* ObserverViewOf(QWidget* widget);

} // namespace ond
