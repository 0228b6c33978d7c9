#pragma once
// Driving the whole program as a user would, inside the test process.
//
// Why in-process and not the program as a child process: the checks need the
// scene's pixels and the documents' state at exact moments (after a frame
// settled, before and after a reopen), and a child process would have to be
// driven blind through window-system input with timing guesses. Here the
// real application object (the same one main() makes, with the real views
// installed) runs on the real X platform (xcb on the Xvfb server that the
// test runs under, not the offscreen platform ctest sets for the other
// suites), and every action goes in as the window system would deliver it:
// mouse presses, moves and releases on the 2D view and on the toolbar
// buttons, key presses in the dialog fields. The file dialogs are the one
// stand-in: the program asks its prompt interface for file names, and the
// test answers there, as native file dialogs cannot be driven reliably.
//
// Without an X display the tests skip.

#include <QApplication>
#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>

class QWidget;

namespace ond {
class COndariumApp;
class View2DWidget;
class ViewHostWidget;
} // namespace ond

namespace ond::e2e {

// The QApplication on xcb (made once); false without an X display.
bool EnsureXApplication();
// A temporary folder for the process (settings, saved scenes).
QString TempDir();

// Processes events until `done` holds or `ms` milliseconds passed.
bool WaitUntil(const std::function<bool()>& done, int ms = 20000);
void Pause(int ms);

// Mouse input as the window system delivers it.
void Press(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton);
void MoveHeld(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton);
void Release(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton);
void Click(QWidget* w, QPoint p);
void DragMouse(QWidget* w, QPoint from, QPoint to, int steps = 6);
// Clicks the toolbar button of a command (a real press and release on it).
void ClickToolbar(COndariumApp& app, int commandId);
// Types into a line edit: selects its text and replaces it key by key.
void TypeInto(QWidget* edit, const QString& text);

// The scene's main 2D window content.
View2DWidget* MainView(COndariumApp& app);
// The last picture the window showed once its frames stopped changing
// (nothing published for `quietMs`) and covered the window; a null image on
// time-out.
QImage SettledFrame(ViewHostWidget* w, int quietMs = 400, int timeoutMs = 30000);

} // namespace ond::e2e
