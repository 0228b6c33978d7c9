#include "views/GLViewWidget.h"

#include "views/CGLEnabledView.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QResizeEvent>

#include <cmath>

namespace ond {

GLViewWidget::GLViewWidget(QWidget* parent) : QOpenGLWidget(parent)
{
    setCursor(Qt::SizeAllCursor);
    width_ = width();
    height_ = height();
}

GLViewWidget::~GLViewWidget()
{
    // QOpenGLWidget's destructor destroys the context, whose signal would
    // then call ContextAboutToGo on an object that is no GLViewWidget any more.
    if (QOpenGLContext* ctx = context())
        disconnect(ctx, nullptr, this, nullptr);
    // Teardown first: it waits for a running frame, which may still ask this
    // widget for a repaint.
    if (view_) {
        view_->OnContextLost();
        view_->OnDestroy();
    }
    view_.reset();
}

void GLViewWidget::SetView(std::unique_ptr<CGLEnabledView> view)
{
    view_ = std::move(view);
    if (!view_)
        return;
    setFormat(CGLEnabledView::SurfaceFormatFor(view_->RequestPixelFormat()));
    view_->AttachToDocument();
}

ClientRect GLViewWidget::GetClientRect() const { return {0, 0, width_.load(), height_.load()}; }

void GLViewWidget::PublishFrame(const QImage&) { RequestRepaint(); }

void GLViewWidget::RequestRepaint()
{
    ++requests_;
    if (!repaintQueued_.exchange(true))
        QMetaObject::invokeMethod(
            this,
            [this] {
                repaintQueued_ = false;
                update();
            },
            Qt::QueuedConnection);
}

void GLViewWidget::ContextAboutToGo()
{
    if (view_)
        view_->OnContextLost();
}

void GLViewWidget::initializeGL()
{
    if (QOpenGLContext* ctx = context())
        connect(ctx, &QOpenGLContext::aboutToBeDestroyed, this, &GLViewWidget::ContextAboutToGo,
                Qt::UniqueConnection);
    if (view_)
        view_->OnContextCreated();
}

void GLViewWidget::resizeGL(int w, int h)
{
    if (!view_)
        return;
    const qreal ratio = devicePixelRatioF();
    view_->OnResizeGL(static_cast<int>(std::lround(w * ratio)), static_cast<int>(std::lround(h * ratio)));
    // The new size needs a new frame.
    view_->OnDraw();
}

void GLViewWidget::paintGL()
{
    if (view_)
        view_->PaintGL();
}

void GLViewWidget::resizeEvent(QResizeEvent* event)
{
    width_ = event->size().width();
    height_ = event->size().height();
    QOpenGLWidget::resizeEvent(event);
}

void GLViewWidget::showEvent(QShowEvent* event)
{
    QOpenGLWidget::showEvent(event);
    if (view_)
        view_->OnDraw();
}

void GLViewWidget::mousePressEvent(QMouseEvent* event)
{
    // While a button is down Qt sends every move and the release to this
    // widget, even outside it: that is the capture the drag needs.
    if (view_ && event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        view_->OnLButtonDown(p.x(), p.y());
    }
    QOpenGLWidget::mousePressEvent(event);
}

void GLViewWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (view_) {
        const QPoint p = event->position().toPoint();
        view_->OnMouseMove(p.x(), p.y());
    }
    QOpenGLWidget::mouseMoveEvent(event);
}

void GLViewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (view_ && event->button() == Qt::LeftButton)
        view_->OnLButtonUp();
    QOpenGLWidget::mouseReleaseEvent(event);
}

} // namespace ond
