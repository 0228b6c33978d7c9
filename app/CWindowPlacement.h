#pragma once
// Where windows open: the main window at its preferred size where that fits
// the screen's available area and shrunk into it otherwise; a restored main
// window pulled back onto a screen that exists; observer windows cascading
// inside the visible part of the scene area. Plain geometry, in logical
// pixels (Qt's device-independent units), so it is the same at any scale.

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

namespace ond {

class CWindowPlacement {
public:
    // The size the main window asks for on a screen with room for it.
    static constexpr QSize kMainPreferred{1024, 768};
    // Room left around the client size for the window frame and title bar.
    static constexpr QSize kFrameAllowance{16, 48};
    // The allowance split round the client area, the title bar's share on top.
    static QMargins FrameMargins()
    {
        const int side = kFrameAllowance.width() / 2;
        return {side, kFrameAllowance.height() - side, side, side};
    }
    // Step between cascading observer windows (one title bar).
    static constexpr int kCascadeStep = 28;

    // The main window's client rectangle for a first start: the preferred
    // size bounded by the available area (less the frame), centred in it.
    static QRect FirstMainRect(const QRect& available, QSize preferred = kMainPreferred);

    // A restored window's frame rectangle moved and shrunk so that it lies
    // wholly on one of the available areas (the one it overlaps most, or the
    // first one when it overlaps none). Unchanged when it already fits.
    static QRect ClampToScreens(const QRect& frame, const QList<QRect>& availableAreas);

    // The n-th observer window (n from 0) of the wanted size in an area of
    // `area` size: cascading from the top-left corner, shrunk to the area
    // when it is smaller, and moved back so that no part lies outside.
    static QRect ObserverRect(int n, QSize wanted, QSize area);
};

} // namespace ond
