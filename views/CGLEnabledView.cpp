#include "views/CGLEnabledView.h"

#include "model/Konfiguration.h"

#include <QSurfaceFormat>

#include <GL/gl.h>
#include <GL/glu.h>

namespace ond {

CGLEnabledView::CGLEnabledView(COndariumDoc& document, ViewWindow& win, std::unique_ptr<Konfiguration> target,
                               std::unique_ptr<Konfiguration> computed)
    : CAnimationView(document, win, std::move(target), std::move(computed))
{
}

CGLEnabledView::~CGLEnabledView() = default;

QSurfaceFormat CGLEnabledView::SurfaceFormatFor(const PixelFormatRequest& request)
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(request.doubleBuffer ? QSurfaceFormat::DoubleBuffer : QSurfaceFormat::SingleBuffer);
    // 32 colour bits are RGBA with 8 bits each; 24 are RGB.
    const bool colour32 = request.colourMode >= 0 && request.colourMode <= 3;
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(colour32 ? 8 : 0);
    // The window system settles for the deepest buffer it has (24 bits on
    // most drivers) when 32 are not offered.
    format.setDepthBufferSize(request.depthMode == 0 || request.depthMode == 1 ? 32 : 16);
    return format;
}

void CGLEnabledView::OnContextCreated()
{
    SetUpScene();
    contextReady = true;
}

void CGLEnabledView::OnContextLost() { contextReady = false; }

void CGLEnabledView::OnResizeGL(int cx, int cy)
{
    // Projection and drawing both run on the user-interface thread with the
    // widget's context, so a frame can never see half a projection change and
    // drawLock is not needed here.
    if (cx > 0 && cy > 0) {
        aspectRatio = static_cast<double>(cx) / static_cast<double>(cy);
        if (contextReady)
            SetUpProjection(cx, cy);
    }
    OnSize();
}

void CGLEnabledView::PaintGL()
{
    // Paints run one at a time: the widget only paints on the user-interface
    // thread.
    if (!contextReady)
        return;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    RenderScene();
    glFinish();
}

void CGLEnabledView::SetUpScene()
{
    glEnable(GL_DEPTH_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepth(1.0);
}

void CGLEnabledView::SetUpProjection(int cx, int cy)
{
    glViewport(0, 0, cx, cy);
    glPushMatrix();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(40.0, aspectRatio.load(), static_cast<double>(0.1f), 100.0);
    glScalef(1.0f, -1.0f, 1.0f);
    glTranslatef(0.0f, 0.0f, -4.0f);
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

void CGLEnabledView::RenderScene()
{
    glBegin(GL_LINES);
    glColor3f(1.0f, 0.0f, 0.0f);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(1.0f, 0.0f, 0.0f);
    glVertex3f(1.0f, 0.0f, 0.0f);
    glVertex3f(0.9f, 0.1f, 0.0f);
    glVertex3f(1.0f, 0.0f, 0.0f);
    glVertex3f(0.9f, -0.1f, 0.0f);

    glColor3f(0.0f, 1.0f, 0.0f);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(0.0f, 1.0f, 0.0f);
    glVertex3f(0.0f, 1.0f, 0.0f);
    glVertex3f(0.1f, 0.9f, 0.0f);
    glVertex3f(0.0f, 1.0f, 0.0f);
    glVertex3f(-0.1f, 0.9f, 0.0f);

    glColor3f(0.0f, 0.0f, 1.0f);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(0.0f, 0.0f, 1.0f);
    glVertex3f(0.0f, 0.0f, 1.0f);
    glVertex3f(0.0f, 0.1f, 0.9f);
    glVertex3f(0.0f, 0.0f, 1.0f);
    glVertex3f(0.0f, -0.1f, 0.9f);
    glEnd();
}

} // namespace ond
