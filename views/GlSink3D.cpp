/*
 * Forwards each Gl3D call straight to fixed-function OpenGL immediate mode on the current context;
 * Replay walks a recording and issues the same calls, so markers collected on another thread are
 * drawn here.
 */
#include "views/GlSink3D.h"

#include <GL/gl.h>

namespace ond {

void GlSink3D::SetMaterial(float r, float g, float b, float a)
{
    const GLfloat colour[4] = {r, g, b, a};
    // One colour serves as both ambient and diffuse, on front and back faces alike.
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, colour);
}

void GlSink3D::BeginQuadStrip() { glBegin(GL_QUAD_STRIP); }

void GlSink3D::BeginQuads() { glBegin(GL_QUADS); }

void GlSink3D::End() { glEnd(); }

void GlSink3D::Normal(float x, float y, float z) { glNormal3f(x, y, z); }

void GlSink3D::Vertex(float x, float y, float z) { glVertex3f(x, y, z); }

void GlSink3D::Replay(const RecordingGl3D& recording)
{
    for (const Gl3DPrimitive& prim : recording.Primitives()) {
        SetMaterial(prim.material[0], prim.material[1], prim.material[2], prim.material[3]);
        if (prim.kind == Gl3DPrimitive::Kind::QuadStrip)
            BeginQuadStrip();
        else
            BeginQuads();
        for (const Gl3DVertex& v : prim.vertices) {
            // The normal is set before its vertex because glVertex takes whatever normal is
            // current when it is issued.
            Normal(v.nx, v.ny, v.nz);
            Vertex(v.x, v.y, v.z);
        }
        End();
    }
}

} // namespace ond
