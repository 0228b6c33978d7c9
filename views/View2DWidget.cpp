#include "views/View2DWidget.h"

#include "model/Beobachter.h"
#include "model/Konfiguration.h"
#include "model/ObjektRechteck.h"
#include "views/COndariumView2D.h"
#include "views/COndariumView2DH.h"
#include "views/View2DInteraction.h"
#include "platform/Language.h"

#include <QLocale>
#include <QMetaObject>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace ond {

namespace {

std::optional<QCursor>& ZoomCursor()
{
    static std::optional<QCursor> cursor;
    return cursor;
}

// The pointer in the view's pixels (device pixels on a scaled screen).
PixelPoint PixelOf(const QMouseEvent* event, qreal ratio)
{
    const QPoint p = (event->position() * ratio).toPoint();
    return {p.x(), p.y()};
}

int KeyStateOf(const QMouseEvent* event)
{
    int state = 0;
    if (event->modifiers() & Qt::ShiftModifier)
        state |= View2DInteraction::kShift;
    if (event->modifiers() & Qt::ControlModifier)
        state |= View2DInteraction::kControl;
    return state;
}

QCursor CursorOf(CursorKind kind)
{
    switch (kind) {
    case CursorKind::Cross: return QCursor(Qt::CrossCursor);
    case CursorKind::SizeAll: return QCursor(Qt::SizeAllCursor);
    case CursorKind::Zoom: return ZoomCursor().value_or(QCursor(Qt::CrossCursor));
    case CursorKind::Arrow:
    default: return QCursor(Qt::ArrowCursor);
    }
}

} // namespace

View2DWidget* View2DWidget::CreateMain(COndariumDoc& doc, QWidget* parent)
{
    auto* widget = new View2DWidget(parent);
    widget->SetView(std::make_unique<COndariumView2DH>(doc, widget->Window()));
    return widget;
}

View2DWidget* View2DWidget::CreateSection(COndariumDoc& doc, Beobachter* observer, QWidget* parent)
{
    if (dynamic_cast<const ObjektRechteck*>(observer) == nullptr)
        return nullptr;
    auto* widget = new View2DWidget(parent);
    auto view = std::make_unique<COndariumView2D>(doc, widget->Window());
    if (view->AttachObserver(observer) != observer) {
        // The view must not hand back an observer it never adopted.
        view.reset();
        delete widget;
        return nullptr;
    }
    widget->SetView(std::move(view));
    return widget;
}

View2DWidget::View2DWidget(QWidget* parent) : ViewHostWidget(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    // The field and its markers are drawn sharp on scaled screens.
    SetDeviceResolution(true);
}

View2DWidget::~View2DWidget()
{
    // A frame still running must not reach this class's overrides while
    // they are being destroyed.
    DestroyView();
}

COndariumView2D* View2DWidget::View2D() const { return static_cast<COndariumView2D*>(GetView()); }

void View2DWidget::SetZoomCursor(const QCursor& cursor) { ZoomCursor() = cursor; }

void View2DWidget::SetCursor(CursorKind kind)
{
    if (QThread::currentThread() == thread())
        setCursor(CursorOf(kind));
    else
        QMetaObject::invokeMethod(this, [this, kind] { setCursor(CursorOf(kind)); }, Qt::QueuedConnection);
}

void View2DWidget::mousePressEvent(QMouseEvent* event)
{
    COndariumView2D* view = View2D();
    if (view == nullptr)
        return ViewHostWidget::mousePressEvent(event);
    const bool leftHeld = (event->buttons() & Qt::LeftButton) != 0;
    const bool rightHeld = (event->buttons() & Qt::RightButton) != 0;
    if (event->button() == Qt::LeftButton) {
        // A left press means the previous left gesture's release never came.
        view->Interaction().EndGesturesWithoutButtons(false, rightHeld);
        view->OnLButtonDown(PixelOf(event, DeviceRatio()), KeyStateOf(event));
    } else if (event->button() == Qt::RightButton) {
        view->Interaction().EndGesturesWithoutButtons(leftHeld, false);
        view->OnRButtonDown(PixelOf(event, DeviceRatio()));
    }
    event->accept();
}

void View2DWidget::mouseMoveEvent(QMouseEvent* event)
{
    // The base shows the current tool's cursor.
    ViewHostWidget::mouseMoveEvent(event);
    if (COndariumView2D* view = View2D()) {
        view->OnMouseMove(PixelOf(event, DeviceRatio()));
        emit ReadoutChanged(ReadoutText(FieldReadout::At(*view, PixelOf(event, DeviceRatio()))));
    }
    event->accept();
}

void View2DWidget::mouseReleaseEvent(QMouseEvent* event)
{
    COndariumView2D* view = View2D();
    if (view == nullptr)
        return ViewHostWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        view->OnLButtonUp(PixelOf(event, DeviceRatio()));
    else if (event->button() == Qt::RightButton)
        view->OnRButtonUp(PixelOf(event, DeviceRatio()));
    event->accept();
}

QSize View2DWidget::sizeHint() const
{
    // A section opens with a picture of its rectangle's aspect.
    const COndariumView2D* view = View2D();
    if (view != nullptr && view->GetKind() == CFieldView2D::Kind::Section) {
        const Konfiguration2D c = view->MappingConfig();
        const double w = std::abs(static_cast<double>(c.x2) - c.x1);
        const double h = std::abs(static_cast<double>(c.y2) - c.y1);
        if (w > 0.0 && std::isfinite(w) && std::isfinite(h)) {
            constexpr int kWidth = 472;
            const double height = std::clamp(kWidth * h / w, 120.0, 720.0);
            return {kWidth, static_cast<int>(std::lround(height))};
        }
    }
    return ViewHostWidget::sizeHint();
}

void View2DWidget::resizeEvent(QResizeEvent* event)
{
    COndariumView2D* view = View2D();
    const QSize size = ViewSize(event->size());
    const bool first = !sized_ && !size.isEmpty();
    if (view != nullptr)
        view->SetMarkerRadius(qRound(Konfiguration2D{}.markerRadius * DeviceRatio()));
    // Both kinds fit their rectangle before the base wakes the worker, so
    // that no frame sees the new size with the old rectangle (the main view
    // would make a default observer of its own; a section would be drawn
    // with different scales across and down).
    if (view != nullptr) {
        if (view->GetKind() == CFieldView2D::Kind::Main)
            view->OnResize(size.width(), size.height());
        else if (first)
            view->FitSectionToFirstSize(size.width(), size.height());
        else if (sized_)
            view->OnResize(size.width(), size.height());
    }
    // The window's size reaches the view (client rectangle, interrupt, repaint).
    ViewHostWidget::resizeEvent(event);
    if (view != nullptr && first) {
        sized_ = true;
        const Konfiguration2D shown = view->MappingConfig();
        const bool section = view->GetKind() == CFieldView2D::Kind::Section;
        const qreal ratio = DeviceRatio();
        homeX_ = section ? shown.x1 : 0.0f;
        homeY_ = section ? shown.y1 : 0.0f;
        // Kept per logical pixel, the unit of the window's size.
        homePixelsPerUnit_ =
            section ? static_cast<float>(shown.PixelsPerUnit() / ratio) : CFieldView2D::kInitialPixelsPerUnit;
        // The main view starts at 50 logical pixels per unit whatever the
        // screen's scale, so zoom, snapping and the mouse feel the same.
        if (!section && ratio != 1.0)
            ShowHomeAt(event->size());
    }
}

void View2DWidget::leaveEvent(QEvent* event)
{
    emit ReadoutChanged(QString());
    ViewHostWidget::leaveEvent(event);
}

void View2DWidget::ShowHome() { ShowHomeAt(size()); }

void View2DWidget::ShowHomeAt(QSize logical)
{
    COndariumView2D* view = View2D();
    if (view == nullptr || logical.isEmpty())
        return;
    float scale = homePixelsPerUnit_;
    if (!(scale > 0.0f) || !std::isfinite(scale))
        scale = CFieldView2D::kInitialPixelsPerUnit;
    view->SetShownRectangle(homeX_, homeY_, homeX_ + static_cast<float>(logical.width()) / scale,
                            homeY_ + static_cast<float>(logical.height()) / scale);
}

QString View2DWidget::ReadoutText(const FieldReadout& r)
{
    // Numbers as the language of the user interface writes them.
    const QLocale locale = Language::Current() == QLatin1String("en") ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                                      : QLocale(QLocale::German, QLocale::Germany);
    // As many decimals as one pixel can tell apart.
    const int decimals =
        r.pixelsPerUnit > 1.0f ? std::clamp(static_cast<int>(std::ceil(std::log10(r.pixelsPerUnit))), 0, 6) : 0;
    QString text = QStringLiteral("x: %1  y: %2")
                       .arg(locale.toString(r.point.x, 'f', decimals), locale.toString(r.point.y, 'f', decimals));
    if (!r.hasField)
        return text;
    auto number = [&locale](float v) { return locale.toString(v, 'g', 4); };
    const QString amplitude = tr("Amplitude: %1").arg(number(r.amplitude));
    const QString phase = tr("Phase: %1°").arg(locale.toString(r.phase * kRadToDeg, 'f', 1));
    QStringList parts;
    switch (r.displayMode) {
    case DisplayAmplitude: parts = {amplitude, phase}; break;
    case DisplayIntensity: parts = {tr("Intensität: %1").arg(number(r.intensity)), amplitude}; break;
    case DisplayPhase:
        parts = {tr("Phasenverschiebung: %1°").arg(locale.toString(r.phase * kRadToDeg, 'f', 1)),
                 amplitude};
        break;
    case DisplayState:
    default: parts = {tr("Auslenkung: %1").arg(number(r.momentary)), amplitude, phase}; break;
    }
    return text + QStringLiteral("    ") + parts.join(QStringLiteral("  "));
}

} // namespace ond
