#pragma once
// Axis-parallel rectangle given by two opposite corners in any order: the
// geometry of the 2D and 3D observers.

#include "model/Grafik.h"

namespace ond {

class ObjektRechteck : public Grafik {
public:
    ObjektRechteck(ColorRef col, ColorRef selCol, ScenePoint p1, ScenePoint p2)
        : Grafik(col, selCol), x1(p1.x), y1(p1.y), x2(p2.x), y2(p2.y)
    {
    }
    ObjektRechteck(ColorRef col, ColorRef selCol, Archive& ar);

    float x1, y1, x2, y2;

    // Writes x1, y1, x2, y2 (only when storing); part of the owner's record.
    virtual void Serialize(Archive& ar);
    // Outline band with black border and discs at both corners.
    void Draw(Canvas& canvas, const Konfiguration2D& config, std::int32_t selected) const;
    // Four vertical walls along the edges.
    void Draw3D(Gl3D& gl, const Konfiguration3D& config, std::int32_t selected) const;
    // Distance to the nearest edge (also from inside).
    float Distance(ScenePoint p) const;
};

} // namespace ond
