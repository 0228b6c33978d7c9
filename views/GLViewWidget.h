#pragma once
// The Qt window of an OpenGL view: a QOpenGLWidget that owns the context and
// calls the view with it current (initializeGL, resizeGL, paintGL), forwards
// the mouse and shows the four-headed arrow cursor. Frames ask for a repaint
// through PublishFrame (the image is ignored: the view keeps what it draws).
//
// Make it only when GlProbe::Available() says OpenGL works. Make the view
// with Window(), which stays intact until the view is torn down (see
// ViewHostWidget).

#include <QOpenGLWidget>

#include <atomic>
#include <memory>

#include "platform/ViewWindow.h"

namespace ond {

class CGLEnabledView;

class GLViewWidget : public QOpenGLWidget, public ViewWindow {
    Q_OBJECT
public:
    explicit GLViewWidget(QWidget* parent = nullptr);
    ~GLViewWidget() override;

    ViewWindow& Window() { return hostWindow_; }
    // Takes the view (made with Window() as its window), adopts its pixel
    // format and adds the view to its document's broadcast list.
    void SetView(std::unique_ptr<CGLEnabledView> view);
    CGLEnabledView* GetView() const { return view_.get(); }

    // --- ViewWindow (any thread) ---
    ClientRect GetClientRect() const override;
    void PublishFrame(const QImage& image) override;
    int RepaintRequests() const { return requests_.load(); }

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class HostWindow final : public ViewWindow {
    public:
        explicit HostWindow(GLViewWidget& host) : host_(host) {}
        ClientRect GetClientRect() const override { return {0, 0, host_.width_.load(), host_.height_.load()}; }
        void PublishFrame(const QImage&) override { host_.RequestRepaint(); }

    private:
        GLViewWidget& host_;
    };

    void ContextAboutToGo();
    void RequestRepaint();

    std::unique_ptr<CGLEnabledView> view_;
    std::atomic<int> width_{0};
    std::atomic<int> height_{0};
    std::atomic<bool> repaintQueued_{false};
    std::atomic<int> requests_{0};
    HostWindow hostWindow_{*this};
};

} // namespace ond
