#include "views/COndariumView3D.h"

#include "model/BeobachterRechteck.h"
#include "model/COndariumDoc.h"
#include "model/Erreger.h"
#include "model/Konfiguration.h"
#include "views/GlSink3D.h"

#include <QImage>

#include <GL/gl.h>

#include <algorithm>

namespace ond {

COndariumView3D::COndariumView3D(COndariumDoc& document, ViewWindow& win)
    : CGLEnabledView(document, win, std::make_unique<Konfiguration3D>(), std::make_unique<Konfiguration3D>())
{
}

COndariumView3D::~COndariumView3D() { OnDestroy(); }

const Konfiguration3D& COndariumView3D::GetTarget3D() const
{
    return static_cast<const Konfiguration3D&>(GetTargetConfig());
}

Beobachter* COndariumView3D::AttachObserver(Beobachter* object)
{
    // The mesh arrays are sized by the frame that fills them (under drawLock),
    // not here: this runs on the user-interface thread while a frame may be
    // reading them.
    if (dynamic_cast<BeobachterRechteck*>(object) != nullptr) {
        Beobachter* expected = nullptr;
        observer.compare_exchange_strong(expected, object);
    }
    return GetObserver();
}

void COndariumView3D::OnUpdate(View* sender, int hint, void* object)
{
    switch (hint) {
    case HintObserverAdded:
        AttachObserver(static_cast<Beobachter*>(object));
        return;
    case HintAddExciters:
        // Queue the clones as every view does; the frame worker recomputes
        // and builds the mesh, never the thread that sent the hint (the
        // dialogs send several in a row).
        CAnimationView::OnUpdate(sender, hint, object);
        [[fallthrough]];
    case HintRepaint:
        redrawNeeded = true;
        doc.WakeEvent().Set();
        return;
    case HintRedraw:
        redrawNeeded = true;
        [[fallthrough]];
    case HintFrame:
        Frame3D();
        return;
    default:
        CAnimationView::OnUpdate(sender, hint, object);
        return;
    }
}

void COndariumView3D::Frame3D()
{
    if (!painted || GetObserver() == nullptr)
        return;
    std::unique_lock lock(drawLock, std::try_to_lock);
    if (!lock.owns_lock()) {
        // As in every view: the user-interface thread does not wait for a
        // recomputation on the worker. The redraw request stays set and the
        // running frame decides about its repaint only after recomputing.
        if (recomputing3D.load())
            return;
        lock.lock();
    }
    if (!painted)
        return;
    targetConfig->displayMode = GetDisplayMode();
    // Interrupted attempts repeat; completed ones are capped so that edits
    // arriving without pause cannot hold the frame forever.
    int completed = 0;
    recomputing3D = true;
    while (painted && GetObserver() != nullptr && !IsUpToDate()) {
        if (Recompute() && ++completed >= 3)
            break;
    }
    recomputing3D = false;
    if (!painted)
        return;
    targetConfig->time = doc.GetTime();

    // Decided after the recomputation, so a new field shows in this frame.
    const bool timeMoved = !(targetConfig->time == computedConfig->time);
    if (!redrawNeeded.load() && !(timeMoved && targetConfig->displayMode == DisplayState))
        return;
    // Without a context nothing can be shown; the request stays pending.
    if (!contextReady)
        return;
    redrawNeeded = false;

    const Konfiguration3D& config = GetTarget3D();
    const std::size_t n = std::min(displaySamples.size(), static_cast<std::size_t>(std::max(config.GetSampleCount(), 0)));
    building.Build(config, std::span<const DisplaySample>(displaySamples.data(), n), colourScale, config.displayMode,
                   *sineTable);
    markersBuilding.Clear();
    DrawSceneObjects(markersBuilding);
    {
        std::lock_guard handOver(handOverLock);
        handedOver.Swap(building);
        std::swap(handedOverMarkers, markersBuilding);
        fresh = true;
    }
    ++builtFrames;
    // The "copy to the window": the widget repaints with the new arrays.
    window.PublishFrame(QImage());
}

void COndariumView3D::DrawSceneObjects(Gl3D& gl)
{
    const Konfiguration3D& config = GetTarget3D();
    for (const auto& clone : movingClones)
        clone->Draw3D(gl, config);
    std::lock_guard scene(doc.SceneLock());
    for (const Erreger* e : doc.GetExciters())
        e->Draw3D(gl, config);
    const Beobachter* own = GetObserver();
    for (const Beobachter* o : doc.GetObservers())
        if (o != own)
            o->Draw3D(gl, config);
}

MeshBuilder3D COndariumView3D::ShownMesh() const
{
    std::lock_guard lock(handOverLock);
    return fresh ? handedOver : painting;
}

RecordingGl3D COndariumView3D::ShownMarkers() const
{
    std::lock_guard lock(handOverLock);
    return fresh ? handedOverMarkers : paintingMarkers;
}

void COndariumView3D::SetUpScene()
{
    CGLEnabledView::SetUpScene();
    const GLfloat diffuse[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat position[4] = {1.0f, 1.0f, 1.0f, 0.0f};
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glEnable(GL_LIGHT0);
}

void COndariumView3D::PaintGL()
{
    if (!contextReady)
        return;
    {
        std::lock_guard lock(handOverLock);
        if (fresh) {
            painting.Swap(handedOver);
            std::swap(paintingMarkers, handedOverMarkers);
            fresh = false;
        }
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepth(1.0);
    if (painting.Empty()) {
        glFinish();
        return;
    }

    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glRotatef(rotationX.load(), -1.0f, 0.0f, 0.0f);
    glRotatef(rotationZ.load(), 0.0f, 0.0f, -1.0f);

    // Given after the rotations: a directional light along the model's z axis
    // that turns with the model.
    const GLfloat diffuse[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat ambient[4] = {0.3f, 0.3f, 0.3f, 1.0f};
    const GLfloat position[4] = {0.0f, 0.0f, 1.0f, 0.0f};
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, 100.0f);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    const GLfloat material[4] = {0.4f, 0.4f, 1.0f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, material);
    glEnable(GL_LIGHTING);

    DrawMesh(painting);
    GlSink3D sink;
    sink.Replay(paintingMarkers);

    glPopMatrix();
    glFinish();
    ++paintedFrames;
}

void COndariumView3D::DrawMesh(const MeshBuilder3D& mesh)
{
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, mesh.Vertices().data());
    glNormalPointer(GL_FLOAT, 0, mesh.Normals().data());
    glColor3f(0.0f, 0.0f, 1.0f);
    const std::size_t strip = mesh.StripLength();
    const std::uint32_t* indices = mesh.Indices().data();
    for (int j = 0; j < mesh.GridCells(); ++j)
        glDrawElements(GL_QUAD_STRIP, static_cast<GLsizei>(strip), GL_UNSIGNED_INT,
                       indices + static_cast<std::size_t>(j) * strip);
    // The markers are drawn in immediate mode.
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void COndariumView3D::OnLButtonDown(int x, int y)
{
    lastMouseX = x;
    lastMouseY = y;
    capturing = true;
    window.CaptureMouse();
}

void COndariumView3D::OnMouseMove(int x, int y)
{
    if (!capturing)
        return;
    rotationX = rotationX.load() + static_cast<float>(y - lastMouseY.load()) * kDegreesPerPixel;
    rotationZ = rotationZ.load() + static_cast<float>(x - lastMouseX.load()) * kDegreesPerPixel;
    OnDraw();
    lastMouseX = x;
    lastMouseY = y;
}

void COndariumView3D::OnLButtonUp()
{
    lastMouseX = 0;
    lastMouseY = 0;
    capturing = false;
    window.ReleaseMouse();
}

} // namespace ond
