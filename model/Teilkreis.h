#pragma once
// Half circle around a centre (x1, y1), facing the rim point (x2, y2): the
// geometry of the half-circle screen observer. A radius of 0 draws only the
// two discs in 2D and a zero-width strip in 3D; the distance stays finite.

#include "model/ObjektLinie.h"

namespace ond {

class Teilkreis : public ObjektLinie {
public:
    Teilkreis(ColorRef col, ColorRef selCol, ScenePoint centre, ScenePoint rim)
        : ObjektLinie(col, selCol, centre, rim)
    {
    }
    Teilkreis(ColorRef col, ColorRef selCol, Archive& ar) : ObjektLinie(col, selCol, ar) {}

    void Draw(Canvas& canvas, const Konfiguration2D& config, std::int32_t selected) const;
    // A vertical half-cylinder wall.
    void Draw3D(Gl3D& gl, const Konfiguration3D& config, std::int32_t selected) const;
    // Distance to the full circle through the rim point.
    float Distance(ScenePoint q) const;
};

} // namespace ond
