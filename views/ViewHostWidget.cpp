#include "views/ViewHostWidget.h"

#include "engine/CAnimationView.h"

#include <QCursor>
#include <QMetaObject>
#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QThread>

#include <cstring>

namespace ond {

namespace {

Qt::CursorShape ShapeOf(CursorKind kind)
{
    switch (kind) {
    case CursorKind::Cross: return Qt::CrossCursor;
    case CursorKind::SizeAll: return Qt::SizeAllCursor;
    // The program's zoom cursor belongs to the application's resources; a
    // plain view shows the nearest system shape.
    case CursorKind::Zoom: return Qt::CrossCursor;
    case CursorKind::Arrow:
    default: return Qt::ArrowCursor;
    }
}

} // namespace

ViewHostWidget::ViewHostWidget(QWidget* parent) : QWidget(parent)
{
    // The published frame covers the whole client area: no background erase.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    width_ = width();
    height_ = height();
    // 16-bit displays get 16-bit back buffers; everything else is drawn at 32.
    depth_ = depth() == 16 ? 16 : 32;
}

ViewHostWidget::~ViewHostWidget() { DestroyView(); }

void ViewHostWidget::DestroyView()
{
    if (!view_)
        return;
    // Teardown before destruction: no frame runs on the view (or reaches this
    // window) once its destructors begin.
    view_->OnDestroy();
    view_.reset();
}

void ViewHostWidget::SetView(std::unique_ptr<CAnimationView> view)
{
    view_ = std::move(view);
    if (view_)
        view_->AttachToDocument();
}

ClientRect ViewHostWidget::GetClientRect() const { return ClientRectNow(); }

void ViewHostWidget::PublishFrame(const QImage& image) { Publish(image); }

void ViewHostWidget::Publish(const QImage& image)
{
    {
        std::lock_guard lock(frameLock_);
        // A copy, as the view goes on drawing into its back buffer; into the
        // image kept from the last frame, so that a running animation does
        // not allocate (and fault in) a full-window image per frame. bits()
        // detaches first if someone still holds the last frame.
        if (!frame_.isNull() && frame_.size() == image.size() && frame_.format() == image.format() &&
            frame_.bytesPerLine() == image.bytesPerLine()) {
            std::memcpy(frame_.bits(), image.constBits(), static_cast<std::size_t>(image.sizeInBytes()));
        } else {
            frame_ = image.copy();
        }
        ++published_;
    }
    // One queued repaint at a time is enough; it shows the latest frame.
    if (!repaintQueued_.exchange(true))
        QMetaObject::invokeMethod(
            this,
            [this] {
                repaintQueued_ = false;
                update();
            },
            Qt::QueuedConnection);
}

void ViewHostWidget::SetCursor(CursorKind kind)
{
    if (QThread::currentThread() == thread())
        setCursor(ShapeOf(kind));
    else
        QMetaObject::invokeMethod(this, [this, kind] { setCursor(ShapeOf(kind)); }, Qt::QueuedConnection);
}

QImage ViewHostWidget::LastFrame() const
{
    std::lock_guard lock(frameLock_);
    return frame_;
}

int ViewHostWidget::PublishedCount() const
{
    std::lock_guard lock(frameLock_);
    return published_;
}

QSize ViewHostWidget::ViewSize(QSize logical) const
{
    const qreal ratio = DeviceRatio();
    if (ratio == 1.0)
        return logical;
    return {qRound(logical.width() * ratio), qRound(logical.height() * ratio)};
}

void ViewHostWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    std::lock_guard lock(frameLock_);
    if (frame_.isNull()) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    const qreal ratio = DeviceRatio();
    QRect shown = frame_.rect();
    if (ratio == 1.0) {
        painter.drawImage(0, 0, frame_);
    } else {
        // One image pixel per device pixel.
        const QRectF target(0.0, 0.0, frame_.width() / ratio, frame_.height() / ratio);
        painter.drawImage(target, frame_, QRectF(frame_.rect()));
        shown = target.toAlignedRect();
    }
    // Parts of a larger window that the last frame does not reach yet.
    const QRegion uncovered = QRegion(event->rect()).subtracted(QRegion(shown));
    for (const QRect& r : uncovered)
        painter.fillRect(r, palette().window());
}

void ViewHostWidget::resizeEvent(QResizeEvent* event)
{
    const QSize size = ViewSize(event->size());
    width_ = size.width();
    height_ = size.height();
    QWidget::resizeEvent(event);
    if (view_) {
        view_->OnSize();
        view_->OnDraw();
    }
}

void ViewHostWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (view_)
        view_->OnDraw();
}

void ViewHostWidget::enterEvent(QEnterEvent* event)
{
    if (view_)
        view_->OnSetCursor();
    QWidget::enterEvent(event);
}

void ViewHostWidget::mouseMoveEvent(QMouseEvent* event)
{
    // The tool (and with it the cursor) may change while the mouse is inside.
    if (view_)
        view_->OnSetCursor();
    QWidget::mouseMoveEvent(event);
}

} // namespace ond
