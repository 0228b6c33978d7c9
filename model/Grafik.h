#pragma once
// Drawable shapes: the geometry and colours every scene object is made of,
// with their 2D drawing on a Canvas and 3D markers on a Gl3D sink.
//
// Grafik is the root; the point, line and rectangle shapes have their own
// headers, included at the end so that this header keeps giving all of them.

#include "model/Types.h"
#include "platform/Canvas.h"

namespace ond {

class Archive;
class Gl3D;
class Konfiguration2D;
class Konfiguration3D;

class Grafik {
public:
    Grafik(ColorRef col, ColorRef selCol) : color(col), selectedColor(selCol) {}
    virtual ~Grafik() = default;

    ColorRef color;
    ColorRef selectedColor;

    ColorRef ColorFor(std::int32_t selected) const { return selected ? selectedColor : color; }
    // Ambient and diffuse material of both faces from the colour's bytes.
    void SetMaterial(Gl3D& gl, std::int32_t selected) const;

    // OpenGL primitives all markers are built from. DrawTube and DrawWall need
    // two distinct points: for coinciding ones (a degenerate object) they draw
    // nothing.
    static void DrawSphere(Gl3D& gl, float cx, float cy, float z, float radius, int segments);
    static void DrawTube(Gl3D& gl, ScenePoint a, ScenePoint b, float z, float radius, int segments);
    static void DrawWall(Gl3D& gl, ScenePoint a, ScenePoint b, float z1, float z2);
    static void DrawArcWall(Gl3D& gl, ScenePoint centre, ScenePoint rim, float opening, float z1, float z2,
                            int segments);

    // The disc of a point marker at pixel p: 1-pixel black outline, fill `fill`,
    // bounding box (p - r + 2) to (p + r).
    static void DrawDisc(Canvas& canvas, PixelPoint p, int markerRadius, ColorRef fill);

    // True when a point in OpenGL model coordinates lies inside the section the
    // 3D view shows (border included).
    static bool VisibleIn3D(const Konfiguration3D& config, ScenePoint glPoint);
    // Divides a marker height by the longer extent of the section without ever
    // producing an infinity.
    static float HeightFor(const Konfiguration3D& config, float numerator);

protected:
    Grafik(const Grafik&) = default;
    Grafik& operator=(const Grafik&) = default;
};

} // namespace ond

#include "model/ObjektLinie.h"
#include "model/ObjektPunkt.h"
#include "model/ObjektRechteck.h"
