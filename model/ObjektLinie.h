#pragma once
// Two-point shape: base of the straight line (Gerade) and the half circle
// (Teilkreis).

#include "model/Grafik.h"

namespace ond {

class ObjektLinie : public Grafik {
public:
    ObjektLinie(ColorRef col, ColorRef selCol, ScenePoint p1, ScenePoint p2)
        : Grafik(col, selCol), x1(p1.x), y1(p1.y), x2(p2.x), y2(p2.y)
    {
    }
    ObjektLinie(ColorRef col, ColorRef selCol, Archive& ar);

    float x1, y1, x2, y2;

    ScenePoint P1() const { return {x1, y1}; }
    ScenePoint P2() const { return {x2, y2}; }

    // Writes x1, y1, x2, y2 (only when storing); part of the owner's record.
    virtual void Serialize(Archive& ar);
};

} // namespace ond
