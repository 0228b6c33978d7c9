#pragma once
// The markers' drawing sink on the current OpenGL context (immediate mode,
// as the markers are a few hundred vertices). Replay() plays back what a
// RecordingGl3D captured, which is how the 3D view draws the markers a frame
// collected on the frame worker.

#include "platform/Gl3D.h"

namespace ond {

class GlSink3D : public Gl3D {
public:
    void SetMaterial(float r, float g, float b, float a) override;
    void BeginQuadStrip() override;
    void BeginQuads() override;
    void End() override;
    void Normal(float x, float y, float z) override;
    void Vertex(float x, float y, float z) override;

    // Draws the recorded primitives with their materials and normals.
    void Replay(const RecordingGl3D& recording);
};

} // namespace ond
