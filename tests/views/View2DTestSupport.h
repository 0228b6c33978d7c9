#pragma once
// Shared pieces of the 2D view tests: the application object, a shell that
// records what the views ask of the application, and synthetic mouse input
// (events sent straight to the widget, as the window system would deliver them).

#include "model/COndariumDoc.h"
#include "model/Shell.h"

#include <QApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWidget>

#include <vector>

namespace ond::test2d {

// Made once and never destroyed; shared with the other widget tests of this
// executable if one of them made it first.
inline QApplication& App()
{
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *existing;
    static int argc = 1;
    static char name[] = "test_views";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class RecordingShell : public Shell {
public:
    bool EditPointExciter(COndariumDoc&, ErregerPunkt&) override { return ++edits, false; }
    bool EditLineExciter(COndariumDoc&, ErregerLinie&) override { return ++edits, false; }
    bool EditSegmentExciter(COndariumDoc&, ErregerStrecke&) override { return ++edits, false; }
    bool EditExcitersOnLine(COndariumDoc&, ErregerAufLinie&) override { return ++edits, false; }
    bool EditNGonExciter(COndariumDoc&, ErregerNEck&) override { return ++edits, false; }
    void EditCommonProperties(COndariumDoc&, float, float) override { ++edits; }
    void OpenObserverView(COndariumDoc&, Beobachter*, ObserverViewKind kind) override { opened.push_back(kind); }
    int ExcitersPerLine() const override { return perLine; }
    int NGonCorners() const override { return corners; }
    bool SnapToGrid() const override { return snap; }
    float GridSpacing() const override { return spacing; }

    int edits = 0;
    std::vector<ObserverViewKind> opened;
    int perLine = 10;
    int corners = 3;
    bool snap = true;
    float spacing = 0.1f;
};

inline void Press(QWidget* w, QPoint p, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(p), w->mapToGlobal(QPointF(p)), button, button, modifiers);
    QApplication::sendEvent(w, &event);
}

inline void Release(QWidget* w, QPoint p, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent event(QEvent::MouseButtonRelease, QPointF(p), w->mapToGlobal(QPointF(p)), button, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// A move with the given buttons held, delivered like the window system's.
inline void Move(QWidget* w, QPoint p, Qt::MouseButtons held = Qt::LeftButton)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// A drag from `from` to `to` in `steps` moves, released at `to`.
inline void Drag(QWidget* w, QPoint from, QPoint to, int steps = 5, Qt::MouseButton button = Qt::LeftButton)
{
    Press(w, from, button);
    for (int i = 1; i <= steps; ++i)
        Move(w, from + (to - from) * i / steps, button);
    Release(w, to, button);
}

// Resizes a hidden widget and hands it the resize event at once (a hidden
// widget would otherwise get it only when shown).
inline void ResizeHidden(QWidget* w, QSize size)
{
    const QSize old = w->size();
    w->resize(size);
    QResizeEvent event(size, old);
    QApplication::sendEvent(w, &event);
}

} // namespace ond::test2d
