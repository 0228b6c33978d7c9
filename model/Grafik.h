#pragma once
// Drawable shapes: the geometry and colours every scene object is made of,
// with their 2D drawing on a Canvas and 3D markers on a Gl3D sink.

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
    void SetMaterial(Gl3D& gl, std::int32_t selected) const;

    // OpenGL primitives all markers are built from.
    static void DrawSphere(Gl3D& gl, float cx, float cy, float z, float radius, int segments);
    static void DrawTube(Gl3D& gl, ScenePoint a, ScenePoint b, float z, float radius, int segments);
    static void DrawWall(Gl3D& gl, ScenePoint a, ScenePoint b, float z1, float z2);
    static void DrawArcWall(Gl3D& gl, ScenePoint centre, ScenePoint rim, float opening, float z1, float z2,
                            int segments);

    // The disc of a point marker at pixel p: 1-pixel black outline, fill `fill`.
    static void DrawDisc(Canvas& canvas, PixelPoint p, int markerRadius, ColorRef fill);

protected:
    Grafik(const Grafik&) = default;
    Grafik& operator=(const Grafik&) = default;
};

class ObjektPunkt : public Grafik {
public:
    ObjektPunkt(ColorRef col, ColorRef selCol, float px, float py) : Grafik(col, selCol), x(px), y(py) {}
    ObjektPunkt(ColorRef col, ColorRef selCol, Archive& ar);

    float x;
    float y;

    virtual void Serialize(Archive& ar);
    void Draw(Canvas& canvas, const Konfiguration2D& config, std::int32_t selected) const;
    // Observer marker: a sphere at height 2 / longerExtent.
    void Draw3D(Gl3D& gl, const Konfiguration3D& config, std::int32_t selected) const;
    // Exciter marker: height follows the phase in state mode.
    void Draw3D(Gl3D& gl, const Konfiguration3D& config, std::int32_t selected, float phaseShift) const;
    float Distance(ScenePoint p) const;
};

class ObjektLinie : public Grafik {
public:
    ObjektLinie(ColorRef col, ColorRef selCol, ScenePoint p1, ScenePoint p2)
        : Grafik(col, selCol), x1(p1.x), y1(p1.y), x2(p2.x), y2(p2.y)
    {
    }
    ObjektLinie(ColorRef col, ColorRef selCol, Archive& ar);

    float x1, y1, x2, y2;

    virtual void Serialize(Archive& ar);
};

class ObjektRechteck : public Grafik {
public:
    ObjektRechteck(ColorRef col, ColorRef selCol, ScenePoint p1, ScenePoint p2)
        : Grafik(col, selCol), x1(p1.x), y1(p1.y), x2(p2.x), y2(p2.y)
    {
    }
    ObjektRechteck(ColorRef col, ColorRef selCol, Archive& ar);

    float x1, y1, x2, y2;

    virtual void Serialize(Archive& ar);
    void Draw(Canvas& canvas, const Konfiguration2D& config, std::int32_t selected) const;
    void Draw3D(Gl3D& gl, const Konfiguration3D& config, std::int32_t selected) const;
    // Distance to the nearest edge (also from inside).
    float Distance(ScenePoint p) const;
};

} // namespace ond
