/*
 * Paints the toolbar pictures, the program icon and the zoom cursor with QPainter instead of
 * loading image files. Pixmap checks HasImage, then hands a transparent antialiased pixmap to
 * Draw, whose switch paints one picture per command from small helpers; Icon wraps the result and
 * returns a null icon where there is no picture. Drawing coordinates cover about 16 by 15 units,
 * with exciter tools in red, observer tools in green and display modes mostly in blue.
 */
#include "app/CToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

#include "app/CommandIds.h"

namespace ond {

namespace {

using namespace cmd;

const QColor kRed(220, 0, 0);
const QColor kGreen(0, 150, 0);
const QColor kBlue(0, 60, 200);
const QColor kInk(30, 30, 30);

// Filled circle without outline; r is both radii.
void Dot(QPainter& p, QPointF c, double r, const QColor& col)
{
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawEllipse(c, r, r);
}

// Filled triangle pointing right or left; the left one is the right one mirrored about x = 8, so
// the tip at 12 becomes 4.
void Arrow(QPainter& p, bool right, const QColor& col)
{
    QPolygonF tri;
    if (right)
        tri << QPointF(5, 2) << QPointF(12, 7.5) << QPointF(5, 13);
    else
        tri << QPointF(11, 2) << QPointF(4, 7.5) << QPointF(11, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPolygon(tri);
}

// Polyline through 15 points, x from 1 to 15, with y = 7.5 - amp * sin((x - 1) * 0.9); the phase
// runs to 12.6, about two periods. Since y grows downward, amp 5 stays within 2.5 to 12.5 and the
// first crest goes up.
void Wave(QPainter& p, const QColor& col, double amp)
{
    QPainterPath path;
    for (int x = 1; x <= 15; ++x) {
        const double y = 7.5 - amp * std::sin((x - 1) * 0.9);
        if (x == 1)
            path.moveTo(x, y);
        else
            path.lineTo(x, y);
    }
    p.setPen(QPen(col, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// A sheet with its top right corner cut off, outlined in ink and filled white.
void DrawPage(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    QPolygonF page;
    page << QPointF(3.5, 1.5) << QPointF(10.5, 1.5) << QPointF(12.5, 3.5) << QPointF(12.5, 13.5) << QPointF(3.5, 13.5);
    p.drawPolygon(page);
}

// A half turn with an arrowhead: pointing left for undo, mirrored for redo.
void DrawTurnArrow(QPainter& p, bool mirrored)
{
    // x maps to 16 - x, so the arrowhead tip at (1, 5.5) lands at (15, 5.5); the painter is new
    // for each pixmap, so the transform reaches no other picture.
    if (mirrored) {
        p.translate(16, 0);
        p.scale(-1, 1);
    }
    QPainterPath arc;
    arc.moveTo(5, 5.5);
    arc.cubicTo(QPointF(11, 5.5), QPointF(14, 7), QPointF(13.5, 10));
    arc.cubicTo(QPointF(13, 12.5), QPointF(10, 13), QPointF(7, 13));
    p.setPen(QPen(kBlue, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    // Arrowhead at the open end of the arc at (5, 5.5), pointing left.
    p.drawPolygon(QPolygonF() << QPointF(1, 5.5) << QPointF(6, 1.5) << QPointF(6, 9.5));
}

// HasImage lists exactly the ids handled here; a case added here also needs an entry there, or
// Pixmap returns no picture for it.
void Draw(QPainter& p, int id)
{
    switch (id) {
    case FileNew:
        DrawPage(p);
        break;
    case FileOpen:
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(QRectF(1.5, 4.5, 12, 8));
        p.setBrush(QColor(250, 225, 120));
        p.drawPolygon(QPolygonF() << QPointF(3.5, 7.5) << QPointF(15.5, 7.5) << QPointF(13.5, 12.5) << QPointF(1.5, 12.5));
        break;
    case FileSave:
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(60, 90, 170));
        p.drawRect(QRectF(1.5, 1.5, 12, 12));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 6, 5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(3.5, 9.5, 8, 4));
        break;
    case ToolSelect: {
        QPolygonF arrow;
        arrow << QPointF(4, 1) << QPointF(4, 12) << QPointF(6.5, 9.5) << QPointF(8.5, 14) << QPointF(10, 13.3)
              << QPointF(8, 9) << QPointF(11.5, 9);
        p.setPen(QPen(kInk, 1));
        p.setBrush(Qt::white);
        p.drawPolygon(arrow);
        break;
    }
    case ToolPan:
        p.setPen(QPen(kInk, 1.5));
        p.drawLine(QPointF(8, 1.5), QPointF(8, 13.5));
        p.drawLine(QPointF(1.5, 7.5), QPointF(14.5, 7.5));
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF() << QPointF(8, 0.5) << QPointF(5.5, 3.5) << QPointF(10.5, 3.5));
        p.drawPolygon(QPolygonF() << QPointF(8, 14.5) << QPointF(5.5, 11.5) << QPointF(10.5, 11.5));
        p.drawPolygon(QPolygonF() << QPointF(0.5, 7.5) << QPointF(3.5, 5) << QPointF(3.5, 10));
        p.drawPolygon(QPolygonF() << QPointF(15.5, 7.5) << QPointF(12.5, 5) << QPointF(12.5, 10));
        break;
    case ToolZoom:
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(QPointF(6.5, 6), 4.5, 4.5);
        p.setPen(QPen(kInk, 2.5));
        p.drawLine(QPointF(10, 9.5), QPointF(14.5, 14));
        break;
    case EditCopyPicture:
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(120, 160, 255));
        p.drawRect(QRectF(1.5, 1.5, 9, 8));
        p.setBrush(QColor(180, 200, 255));
        p.drawRect(QRectF(5.5, 5.5, 9, 8));
        break;
    case ToolPointExciter:
        Dot(p, {8, 7.5}, 3.5, kRed);
        break;
    case ToolExcitersOnLine:
        p.setPen(QPen(kRed, 1));
        p.drawLine(QPointF(1.5, 12.5), QPointF(14.5, 2.5));
        // Four dots stepping (3.7, -2.9) from (2.5, 11.7) to about (13.6, 3.0), along the line
        // drawn under them.
        for (int i = 0; i < 4; ++i)
            Dot(p, {2.5 + i * 3.7, 11.7 - i * 2.9}, 1.6, kRed);
        break;
    case ToolNGonExciter:
        for (int i = 0; i < 5; ++i) {
            // Five corners at 72-degree steps on a circle of radius 5.5 around (8, 8), starting
            // straight up: i = 0 gives (8, 2.5).
            const double a = -M_PI / 2 + i * 2 * M_PI / 5;
            Dot(p, {8 + 5.5 * std::cos(a), 8 + 5.5 * std::sin(a)}, 1.7, kRed);
        }
        break;
    case ToolLineExciter:
        p.setPen(QPen(kRed, 2));
        p.drawLine(QPointF(0, 14), QPointF(16, 1));
        break;
    case ToolSegmentExciter:
        p.setPen(QPen(kRed, 2));
        p.drawLine(QPointF(3, 12), QPointF(13, 3));
        Dot(p, {3, 12}, 1.8, kRed);
        Dot(p, {13, 3}, 1.8, kRed);
        break;
    case ToolPointObserver:
        p.setPen(QPen(kGreen, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(8, 7.5), 4.5, 4.5);
        Dot(p, {8, 7.5}, 1.5, kGreen);
        break;
    case ToolSegmentObserver:
        p.setPen(QPen(kGreen, 2));
        p.drawLine(QPointF(2, 7.5), QPointF(14, 7.5));
        p.drawLine(QPointF(2, 4.5), QPointF(2, 10.5));
        p.drawLine(QPointF(14, 4.5), QPointF(14, 10.5));
        break;
    case ToolHalfCircleScreen:
        p.setPen(QPen(kGreen, 2));
        p.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree, so 0 to 180 * 16 is the upper half of an ellipse
        // centred at (8, 13), running from y 13 up to 2.
        p.drawArc(QRectF(2, 2, 12, 22), 0, 180 * 16);
        break;
    case Tool2DObserver:
        p.setPen(QPen(kGreen, 1.5));
        p.setBrush(QColor(200, 240, 200));
        p.drawRect(QRectF(2, 3, 12, 9));
        break;
    case Tool3DObserver:
        p.setPen(QPen(kGreen, 1.2));
        p.setBrush(QColor(200, 240, 200));
        p.drawPolygon(QPolygonF() << QPointF(1, 12) << QPointF(5, 5) << QPointF(15, 5) << QPointF(11, 12));
        p.setPen(QPen(kBlue, 1.2));
        p.drawLine(QPointF(3, 9), QPointF(13, 9));
        p.drawLine(QPointF(6, 6), QPointF(4.5, 11));
        break;
    case RunForward:
        Arrow(p, true, kInk);
        break;
    case RunBackward:
        Arrow(p, false, kInk);
        break;
    case Stop:
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawRect(QRectF(4, 3.5, 8, 8));
        break;
    case DisplayState:
        Wave(p, kBlue, 5);
        break;
    case DisplayAmplitude:
        p.setPen(QPen(kBlue, 1.5));
        p.drawLine(QPointF(1, 3), QPointF(15, 3));
        p.drawLine(QPointF(1, 12), QPointF(15, 12));
        Wave(p, QColor(120, 150, 230), 4.5);
        break;
    case DisplayIntensity: {
        // Runs from blue at x = 0 to white at x = 16, across the whole rectangle.
        QLinearGradient g(0, 0, 16, 0);
        g.setColorAt(0, QColor(0, 0, 255));
        g.setColorAt(1, Qt::white);
        p.setPen(QPen(kInk, 1));
        p.setBrush(g);
        p.drawRect(QRectF(1.5, 3.5, 13, 8));
        break;
    }
    case DisplayPhase:
        p.setPen(QPen(kBlue, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(8, 7.5), 5.5, 5.5);
        p.drawLine(QPointF(8, 7.5), QPointF(12, 3.5));
        break;
    case DisplayPhasorDiagram:
        // Two arrows head to tail and their sum.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kRed, 1.5));
        p.drawLine(QPointF(2, 13), QPointF(9, 10));
        p.setPen(QPen(kGreen, 1.5));
        p.drawLine(QPointF(9, 10), QPointF(13, 3));
        // The two short strokes from (13, 3) form the head of the green arrow.
        p.drawLine(QPointF(13, 3), QPointF(10.5, 5));
        p.drawLine(QPointF(13, 3), QPointF(13.5, 6.5));
        p.setPen(QPen(kInk, 2));
        // The sum joins the first tail (2, 13) to near the second head (13, 3), drawn thicker in
        // ink.
        p.drawLine(QPointF(2, 13), QPointF(12, 4));
        break;
    case EditSettings:
        Wave(p, kRed, 3);
        p.setPen(QPen(kInk, 1));
        p.drawLine(QPointF(1, 13.5), QPointF(15, 13.5));
        break;
    case GlobalOptions:
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(190, 190, 190));
        p.drawEllipse(QPointF(8, 7.5), 5.5, 5.5);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 7.5), 2, 2);
        break;
    case AppAbout:
        p.setPen(QPen(kBlue, 1));
        p.setBrush(QColor(220, 230, 255));
        p.drawEllipse(QPointF(8, 7.5), 6.5, 6.5);
        p.setPen(QPen(kBlue, 2));
        p.drawLine(QPointF(8, 6.5), QPointF(8, 11.5));
        p.drawPoint(QPointF(8, 4));
        break;
    case EditUndo:
    case EditRedo:
        DrawTurnArrow(p, id == EditRedo);
        break;
    case UpdateFps:
        p.setPen(QPen(kInk, 1));
        p.setFont(QFont(QStringLiteral("Sans"), 5));
        p.drawText(QRectF(0, 0, 16, 15), Qt::AlignCenter, QStringLiteral("fps"));
        break;
    default:
        break;
    }
}

bool HasImage(int id)
{
    // A linear search over 31 ids, each of which has a case in Draw.
    for (int t : {FileNew, FileOpen, FileSave, ToolSelect, ToolPan, ToolZoom, EditCopyPicture, ToolPointExciter,
                  ToolExcitersOnLine, ToolNGonExciter, ToolLineExciter, ToolSegmentExciter, ToolPointObserver,
                  ToolSegmentObserver, ToolHalfCircleScreen, Tool2DObserver, Tool3DObserver, RunForward, Stop,
                  RunBackward, DisplayState, DisplayAmplitude, DisplayIntensity, DisplayPhase, DisplayPhasorDiagram, EditSettings,
                  GlobalOptions, AppAbout, UpdateFps, EditUndo, EditRedo})
        if (t == id)
            return true;
    return false;
}

} // namespace

QPixmap CToolbarIcons::Pixmap(int commandId)
{
    if (!HasImage(commandId))
        return {};
    // Transparent fill, so the toolbar background shows around the drawing.
    QPixmap pm(kWidth, kHeight);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    Draw(p, commandId);
    return pm;
}

QIcon CToolbarIcons::Icon(int commandId)
{
    QPixmap pm = Pixmap(commandId);
    // A null pixmap becomes a null icon, which callers can test with isNull.
    return pm.isNull() ? QIcon() : QIcon(pm);
}

QIcon CToolbarIcons::ApplicationIcon()
{
    QIcon icon(QStringLiteral(":/ondarium/ondarium.svg"));
    // The icon counts as usable if it reports sizes or can render a 32 by 32 pixmap; otherwise the
    // drawn picture below is used.
    if (!icon.availableSizes().isEmpty() || !icon.pixmap(32, 32).isNull())
        return icon;
    // Without the image plugin for vector files: concentric waves around a source.
    QPixmap pm(32, 32);
    pm.fill(QColor(40, 70, 200));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // Rings of radius 5, 11, 17 and 23 around the centre; the two outer ones pass the 32-pixel
    // edge and show only as arcs.
    for (int r = 5; r < 24; r += 6) {
        p.setPen(QPen(QColor(200, 220, 255), 2));
        p.drawEllipse(QPointF(16, 16), r, r);
    }
    Dot(p, {16, 16}, 3, kRed);
    return QIcon(pm);
}

QCursor CToolbarIcons::ZoomCursor()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Each shape is stroked twice, first wide in white, then narrow in black, so the cursor keeps
    // a light edge on dark scenes and a dark core on light ones.
    p.setPen(QPen(Qt::white, 4));
    p.drawEllipse(QPointF(12, 12), 8, 8);
    p.drawLine(QPointF(18, 18), QPointF(28, 28));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(QPointF(12, 12), 8, 8);
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(18, 18), QPointF(28, 28));
    // Ends painting before the pixmap is handed to QCursor.
    p.end();
    // The hotspot (12, 12) is the centre of the lens.
    return QCursor(pm, 12, 12);
}

} // namespace ond
