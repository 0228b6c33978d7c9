#include "app/CWindowPlacement.h"

#include <algorithm>

namespace ond {

namespace {

QRect FitInto(QRect r, const QRect& area)
{
    r.setWidth(std::min(r.width(), area.width()));
    r.setHeight(std::min(r.height(), area.height()));
    r.moveLeft(std::clamp(r.left(), area.left(), area.right() - r.width() + 1));
    r.moveTop(std::clamp(r.top(), area.top(), area.bottom() - r.height() + 1));
    return r;
}

} // namespace

QRect CWindowPlacement::FirstMainRect(const QRect& available, QSize preferred)
{
    const QSize room = (available.size() - kFrameAllowance).expandedTo(QSize(1, 1));
    const QSize size = preferred.boundedTo(room);
    QRect r(QPoint(0, 0), size);
    r.moveCenter(available.center());
    // Centring leaves the frame allowance split round the window; the title
    // bar is above the client area, so keep its share at the top.
    r.moveTop(std::max(r.top(), available.top() + kFrameAllowance.height() - kFrameAllowance.width() / 2));
    if (r.bottom() > available.bottom())
        r.moveBottom(available.bottom());
    return r;
}

QRect CWindowPlacement::ClampToScreens(const QRect& frame, const QList<QRect>& availableAreas)
{
    if (availableAreas.isEmpty() || frame.isEmpty())
        return frame;
    const QRect* best = &availableAreas.first();
    long long bestOverlap = -1;
    for (const QRect& a : availableAreas) {
        const QRect overlap = a.intersected(frame);
        const long long size = overlap.isEmpty() ? 0 : 1LL * overlap.width() * overlap.height();
        if (size > bestOverlap) {
            bestOverlap = size;
            best = &a;
        }
    }
    return FitInto(frame, *best);
}

QRect CWindowPlacement::ObserverRect(int n, QSize wanted, QSize area)
{
    const QRect bounds(QPoint(0, 0), area.expandedTo(QSize(1, 1)));
    QSize size = wanted.boundedTo(bounds.size());
    // Cascade; once a step would push the window out, start again at the top.
    const int roomX = bounds.width() - size.width();
    const int roomY = bounds.height() - size.height();
    // An axis without room stays at 0 while the other one still steps.
    const int steps = std::max(1, std::max(roomX, roomY) / kCascadeStep + 1);
    const int k = (n + 1) % steps;
    const QRect r(QPoint(std::min(k * kCascadeStep, roomX), std::min(k * kCascadeStep, roomY)), size);
    return FitInto(r, bounds);
}

} // namespace ond
