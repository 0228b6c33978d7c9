#pragma once
// Point shape: the geometry of point exciters and point observers.

#include "model/Grafik.h"

namespace ond {

class ObjektPunkt : public Grafik {
public:
    ObjektPunkt(ColorRef col, ColorRef selCol, float px, float py) : Grafik(col, selCol), x(px), y(py) {}
    ObjektPunkt(ColorRef col, ColorRef selCol, Archive& ar);

    float x;
    float y;

    // Writes x, y (only when storing); part of the owner's record.
    virtual void Serialize(Archive& ar);
    void Draw(Canvas& canvas, const Konfiguration2D& config, std::int32_t selected) const;
    // Observer marker: a sphere at height 2 / longerExtent.
    void Draw3D(Gl3D& gl, const Konfiguration3D& config, std::int32_t selected) const;
    // Exciter marker: height follows the phase in state mode.
    void Draw3D(Gl3D& gl, const Konfiguration3D& config, std::int32_t selected, float phaseShift) const;
    float Distance(ScenePoint p) const;
};

} // namespace ond
