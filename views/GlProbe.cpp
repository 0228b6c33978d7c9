/*
 * Decides once per process whether OpenGL works by creating a real context and making it current
 * on an offscreen surface; any failed step gives false.
 */
#include "views/GlProbe.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>

namespace ond {

namespace {

bool Probe()
{
    if (QGuiApplication::instance() == nullptr)
        return false;
    // The offscreen and minimal platforms offer no window-system GL here.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid())
        return false;
    // Making the context current is the actual test; it is released at once so the probe leaves no
    // context current on this thread.
    const bool current = context.makeCurrent(&surface);
    if (current)
        context.doneCurrent();
    return current;
}

} // namespace

bool GlProbe::Available()
{
    // The local static runs Probe only on the first call; later calls return that answer
    // unchanged.
    static const bool available = Probe();
    return available;
}

} // namespace ond
