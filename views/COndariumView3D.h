#pragma once
// The window of a 3D observer: the field over a rectangle as a lit relief of
// (n + 1)² vertices, turned and tilted with the mouse, with the scene's
// exciters and the other observers drawn into the same space.
//
// Threads. A frame (worker, or the user-interface thread for a redraw hint)
// recomputes under drawLock, builds the mesh and collects the markers into
// its own arrays, then hands them over under handOverLock. PaintGL
// (user-interface thread) takes the newest arrays under that lock and draws
// them after releasing it: three sets of arrays rotate, so neither side ever
// waits for the other's work, whether a recomputation or a slow software
// rasteriser. The mouse handlers change the angles without any lock; a paint
// reads each angle once.

#include <atomic>
#include <mutex>

#include "platform/Gl3D.h"
#include "views/CGLEnabledView.h"
#include "views/MeshBuilder3D.h"

namespace ond {

class Konfiguration3D;

class COndariumView3D : public CGLEnabledView {
public:
    // 18 pixels of drag turn the model by 5°.
    static constexpr float kDegreesPerPixel = 0.2777778f;

    COndariumView3D(COndariumDoc& document, ViewWindow& window);
    ~COndariumView3D() override;

    void OnUpdate(View* sender, int hint, void* object) override;
    // Takes a rectangle observer if the view has none yet.
    Beobachter* AttachObserver(Beobachter* object) override;

    void PaintGL() override;

    void OnLButtonDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnLButtonUp() override;
    float GetRotationX() const { return rotationX.load(); }
    float GetRotationZ() const { return rotationZ.load(); }
    bool HasCapture() const { return capturing.load(); }

    // The markers of the moving clones, the scene's exciters and every other
    // observer (under DrawLock()).
    void DrawSceneObjects(Gl3D& gl);
    const Konfiguration3D& GetTarget3D() const;

    // The newest mesh and markers, handed over or already painted (copies;
    // user-interface thread, for tests).
    MeshBuilder3D ShownMesh() const;
    RecordingGl3D ShownMarkers() const;
    int BuiltFrames() const { return builtFrames.load(); }
    // Paints that drew a mesh.
    int PaintedFrames() const { return paintedFrames.load(); }

protected:
    void SetUpScene() override;
    // The relief replaces the axes.
    void RenderScene() override {}

private:
    void Frame3D();
    void DrawMesh(const MeshBuilder3D& mesh);

    MeshBuilder3D building;      // under drawLock
    RecordingGl3D markersBuilding; // under drawLock
    mutable std::mutex handOverLock;
    MeshBuilder3D handedOver;       // under handOverLock
    RecordingGl3D handedOverMarkers; // under handOverLock
    bool fresh = false;             // under handOverLock: handedOver is newer than painting
    MeshBuilder3D painting;         // user-interface thread
    RecordingGl3D paintingMarkers;  // user-interface thread

    std::atomic<int> lastMouseX{0};
    std::atomic<int> lastMouseY{0};
    std::atomic<float> rotationX{0.0f};
    std::atomic<float> rotationZ{0.0f};
    std::atomic<bool> capturing{false};
    // Set while a frame holds drawLock for its recomputation loop.
    std::atomic<bool> recomputing3D{false};
    std::atomic<int> builtFrames{0};
    std::atomic<int> paintedFrames{0};
};

} // namespace ond
