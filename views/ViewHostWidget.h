#pragma once
// The Qt window of a view that draws through its back buffer. Frames run on
// whichever thread the document chose (mostly the frame worker); a finished
// frame is handed over with PublishFrame, which keeps the image under a small
// lock and schedules a repaint on the user-interface thread, where paintEvent
// draws the last image and nothing else.
//
// The widget owns its view. It creates nothing itself: the creator makes the
// view with this widget as its window and hands it over with SetView.
// Destroying the widget destroys the view first, whose teardown waits for a
// running frame and gives the view's observer back to the document.
//
// A paint request reaches the view (OnDraw: repaint and wake the worker) only
// when the window is shown or resized, never for the repaints that published
// frames cause, which would otherwise keep a stopped animation busy.
//
// Derived widgets (the 2D views) add their mouse handling; the hooks below
// leave the default processing to QWidget.

#include <QImage>
#include <QWidget>

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/ViewWindow.h"

namespace ond {

class CAnimationView;

class ViewHostWidget : public QWidget, public ViewWindow {
    Q_OBJECT
public:
    explicit ViewHostWidget(QWidget* parent = nullptr);
    ~ViewHostWidget() override;

    // Takes the view (made with this widget as its window) and adds it to its
    // document's broadcast list.
    void SetView(std::unique_ptr<CAnimationView> view);
    CAnimationView* GetView() const { return view_.get(); }

    // --- ViewWindow (any thread) ---
    ClientRect GetClientRect() const override;
    int GetDisplayDepth() const override { return depth_.load(); }
    void PublishFrame(const QImage& image) override;
    void SetCursor(CursorKind kind) override;

    // The last published frame and how many there were; for tests.
    QImage LastFrame() const;
    int PublishedCount() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<CAnimationView> view_;
    std::atomic<int> width_{0};
    std::atomic<int> height_{0};
    std::atomic<int> depth_{32};
    mutable std::mutex frameLock_;
    QImage frame_;
    int published_ = 0;
    std::atomic<bool> repaintQueued_{false};
};

} // namespace ond
