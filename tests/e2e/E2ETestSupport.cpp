/*
 * Helpers that run the whole program in-process on the X platform and feed it input the way the
 * window system would deliver it. EnsureXApplication has to come first: it sets the platform, the
 * GL surface format and a settings folder under TempDir before the one QApplication is made.
 * WaitUntil and Pause advance by pumping the event loop in short slices. The mouse helpers send
 * events synchronously and then process whatever those events posted. ClickToolbar, TypeInto and
 * MainView build on these helpers, and SettledFrame polls a view's published-frame count until it
 * stays still.
 */
#include "E2ETestSupport.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSettings>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QThread>
#include <QToolBar>

#include <gtest/gtest.h>

#include "app/CCommandCatalogue.h"
#include "app/CMainFrame.h"
#include "app/COndariumApp.h"
#include "app/InstallViews.h"
#include "views/View2DWidget.h"

namespace ond::e2e {

namespace {
// Created on first use and kept for the rest of the process, so every call returns the same
// folder.
QTemporaryDir* g_dir = nullptr;
}

QString TempDir()
{
    if (!g_dir)
        g_dir = new QTemporaryDir;
    return g_dir->path();
}

bool EnsureXApplication()
{
    // A platform cannot be changed once the application exists, so an existing instance only
    // reports whether it already runs on xcb.
    if (QApplication::instance())
        return QGuiApplication::platformName() == QStringLiteral("xcb");
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    // ctest puts the suites on the offscreen platform; this one wants the X
    // server, with GL for the 3D window.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);
    // Qt reads the default surface format and AA_ShareOpenGLContexts when the application is
    // created, so both are set before the QApplication below.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // as the program does
    // Settings go into the temporary folder, so runs neither read nor change the user's own
    // settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, TempDir() + QStringLiteral("/settings"));
    // QApplication keeps references to argc and argv, so they are static and outlive it.
    static int argc = 1;
    static char name[] = "test_e2e";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Ondarium"));
    QApplication::setApplicationName(QStringLiteral("Ondarium"));
    InstallViews();
    return true;
}

bool WaitUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    // The predicate is tested before any events are processed, so a condition that already holds
    // returns at once. The deadline is checked only after a failed test, so a wait can run past ms
    // by one slice of about 12 ms.
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

void Pause(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

namespace {
// The global position comes from mapToGlobal, and sendEvent delivers the event before returning.
// The processEvents call afterwards runs anything the handler posted.
void SendMouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
    QCoreApplication::processEvents();
}
} // namespace

// Following Qt's convention, held names the buttons down after the event: a press has b both
// pressed and held, a move has no pressed button with b held, and a release has b released with
// nothing held.
void Press(QWidget* w, QPoint p, Qt::MouseButton b) { SendMouse(w, QEvent::MouseButtonPress, p, b, b); }
void MoveHeld(QWidget* w, QPoint p, Qt::MouseButton b) { SendMouse(w, QEvent::MouseMove, p, Qt::NoButton, b); }
void Release(QWidget* w, QPoint p, Qt::MouseButton b)
{
    SendMouse(w, QEvent::MouseButtonRelease, p, b, Qt::NoButton);
}

void Click(QWidget* w, QPoint p)
{
    Press(w, p);
    Release(w, p);
}

// The intermediate points are computed with QPoint arithmetic, which rounds. From (0,0) to (10,0)
// in 6 steps, the moves land at x = 2, 3, 5, 7, 8 and 10, and the last one is always exactly the
// target.
void DragMouse(QWidget* w, QPoint from, QPoint to, int steps)
{
    Press(w, from);
    for (int i = 1; i <= steps; ++i)
        MoveHeld(w, from + (to - from) * i / steps);
    Release(w, to);
}

void ClickToolbar(COndariumApp& app, int commandId)
{
    QAction* action = app.MainFrame()->Commands().Action(commandId);
    QWidget* button = app.MainFrame()->ToolBar()->widgetForAction(action);
    // A command without a toolbar button records a failure and returns without clicking.
    if (!button) {
        ADD_FAILURE() << "no toolbar button for command " << commandId;
        return;
    }
    // The toolbar follows the command states on an idle timer; a user
    // clicks what is shown enabled.
    WaitUntil([&] { return button->isEnabled() && button->isVisible(); }, 10000);
    EXPECT_TRUE(button->isEnabled()) << "command " << commandId;
    Click(button, button->rect().center());
}

void TypeInto(QWidget* edit, const QString& text)
{
    edit->setFocus();
    // Only a QLineEdit has its text selected first, so the keys replace it; other widgets receive
    // the keys on top of their current contents.
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->selectAll();
    for (QChar c : text) {
        // Printable ASCII keys carry their upper-case code as the key.
        const int key = c.toUpper().unicode();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &up);
    }
}

// The scene frame may hold the View2DWidget directly or somewhere inside another widget. Without a
// scene frame, the result is null.
View2DWidget* MainView(COndariumApp& app)
{
    if (!app.SceneFrame())
        return nullptr;
    if (auto* v = qobject_cast<View2DWidget*>(app.SceneFrame()->widget()))
        return v;
    return app.SceneFrame()->findChild<View2DWidget*>();
}

// Each change in the published count restarts the quiet timer. A frame is returned only once at
// least one frame exists, the count has stayed still for quietMs and the frame matches the
// widget's size. For example, with quietMs 400 and the last frame published at t = 100 ms, the
// frame is returned from about 500 ms on.
QImage SettledFrame(ViewHostWidget* w, int quietMs, int timeoutMs)
{
    QElapsedTimer total;
    total.start();
    int last = -1;
    QElapsedTimer quiet;
    quiet.start();
    while (total.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
        const int count = w->PublishedCount();
        if (count != last) {
            last = count;
            quiet.restart();
        } else if (count > 0 && quiet.elapsed() >= quietMs) {
            // A frame of an earlier window size is not the settled picture.
            QImage frame = w->LastFrame();
            // A mismatched size leaves the loop waiting for a newer frame rather than returning.
            if (frame.size() == w->size())
                return frame;
        }
    }
    return {};
}

} // namespace ond::e2e

// Fontconfig and the D-Bus library (which the xcb platform loads for its
// accessibility and theme services) keep their caches for the life of the
// process. Not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus-1\n"; }
