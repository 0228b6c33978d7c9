#pragma once
// The Qt window of a view that draws through its back buffer. Frames run on
// whichever thread the document chose (mostly the frame worker); a finished
// frame is handed over with PublishFrame, which keeps the image under a small
// lock and schedules a repaint on the user-interface thread, where paintEvent
// draws the last image and nothing else.
//
// The widget owns its view. It creates nothing itself: the creator makes the
// view with Window() as its window and hands it over with SetView.
// Destroying the widget tears the view down first (waiting for a running
// frame, giving the view's observer back to the document), then destroys it.
// Window() rather than the widget itself: a frame that is still running while
// the widget's destructors run then calls into an object that is fully intact
// until the view is gone (the widget itself is partly destroyed by then).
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

    // The window to make the hosted view with.
    ViewWindow& Window() { return hostWindow_; }
    // Takes the view (made with Window() as its window) and adds it to its
    // document's broadcast list.
    void SetView(std::unique_ptr<CAnimationView> view);
    CAnimationView* GetView() const { return view_.get(); }
    // Tears the view down and destroys it; the destructor does it at the
    // latest. Derived widgets call it first thing in their destructor.
    void DestroyView();

    // --- ViewWindow (any thread), the same as Window() ---
    ClientRect GetClientRect() const override;
    int GetDisplayDepth() const override { return depth_.load(); }
    void PublishFrame(const QImage& image) override;
    void SetCursor(CursorKind kind) override;

    // The last published frame and how many there were; for tests.
    QImage LastFrame() const;
    int PublishedCount() const;

    // Device pixels per logical pixel while the view draws at device
    // resolution; 1 otherwise.
    qreal DeviceRatio() const { return deviceResolution_ ? devicePixelRatioF() : 1.0; }

protected:
    // The view draws at the screen's device resolution: its client rectangle
    // is counted in device pixels and the published frame is shown at
    // 1/ratio, so that nothing is magnified on a scaled screen. Set it before
    // the first resize.
    void SetDeviceResolution(bool on) { deviceResolution_ = on; }
    // A logical size in the view's pixels.
    QSize ViewSize(QSize logical) const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Forwards to the widget without touching its virtual functions from
    // other threads.
    class HostWindow final : public ViewWindow {
    public:
        explicit HostWindow(ViewHostWidget& host) : host_(host) {}
        ClientRect GetClientRect() const override { return host_.ClientRectNow(); }
        int GetDisplayDepth() const override { return host_.depth_.load(); }
        void PublishFrame(const QImage& image) override { host_.Publish(image); }
        // User-interface thread only.
        void SetCursor(CursorKind kind) override { host_.SetCursor(kind); }
        void CaptureMouse() override { host_.CaptureMouse(); }
        void ReleaseMouse() override { host_.ReleaseMouse(); }

    private:
        ViewHostWidget& host_;
    };

    ClientRect ClientRectNow() const { return {0, 0, width_.load(), height_.load()}; }
    void Publish(const QImage& image);

    std::unique_ptr<CAnimationView> view_;
    std::atomic<int> width_{0};
    std::atomic<int> height_{0};
    std::atomic<int> depth_{32};
    mutable std::mutex frameLock_;
    QImage frame_;
    int published_ = 0;
    std::atomic<bool> repaintQueued_{false};
    bool deviceResolution_ = false;
    HostWindow hostWindow_{*this};
};

} // namespace ond
