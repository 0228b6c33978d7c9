#pragma once
// The Qt window of a 2D view (the scene's main view or a section view): it
// hosts the view, hands the mouse to the view's editing and fits the view's
// rectangle to the window when it is resized.
//
// Mouse capture: Qt grabs the mouse for a widget while one of its buttons is
// held, which covers every gesture of the 2D views (each one runs from a
// press to the release of the same button); the view's own capture flag
// decides whether a move belongs to a gesture.
//
// A section view takes the window's size at its first resize as the size its
// rectangle was made for: the window is created before it gets its final
// size. The placed rectangle fills it, widened along one side to the
// window's aspect so that the picture has one scale across and down; the
// window asks for a size of the rectangle's aspect (sizeHint), so normally
// nothing needs widening.

#include <QCursor>

#include <memory>
#include <optional>

#include "engine/FieldReadout.h"
#include "views/ViewHostWidget.h"

namespace ond {

class Beobachter;
class COndariumDoc;
class COndariumView2D;

class View2DWidget : public ViewHostWidget {
    Q_OBJECT
public:
    // The scene's main window content: a COndariumView2DH attached to `doc`.
    static View2DWidget* CreateMain(COndariumDoc& doc, QWidget* parent = nullptr);
    // A section view of `observer` (a rectangle observer in the document's
    // lists); nullptr for any other observer, which then stays the caller's.
    static View2DWidget* CreateSection(COndariumDoc& doc, Beobachter* observer, QWidget* parent = nullptr);

    explicit View2DWidget(QWidget* parent = nullptr);
    ~View2DWidget() override;

    COndariumView2D* View2D() const;

    // Back to the view's first section and scale, fitted to the window: the
    // scene origin at 50 pixels per unit for the main view, the placed
    // rectangle's top-left corner and scale for a section view.
    void ShowHome();

    // The pointer's scene point and the field there, in the language of the
    // user interface, for the bottom bar (empty when the pointer is not over the view).
    static QString ReadoutText(const FieldReadout& readout);

signals:
    // Sent as the pointer moves over the view and leaves it.
    void ReadoutChanged(const QString& text);

public:
    void SetCursor(CursorKind kind) override;
    QSize sizeHint() const override;
    // The cursor of the zoom tool (the application's); until one is set the
    // zoom tool shows a cross.
    static void SetZoomCursor(const QCursor& cursor);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void ShowHomeAt(QSize logical);

    bool sized_ = false;
    // Top-left scene point and scale of the first section.
    float homeX_ = 0.0f;
    float homeY_ = 0.0f;
    float homePixelsPerUnit_ = 0.0f;
};

} // namespace ond
