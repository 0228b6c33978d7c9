#pragma once
// Rectangle observer: samples the field on a grid over an axis-parallel
// rectangle, for the 2D views (one sample per pixel) and the 3D view.

#include "model/Beobachter.h"
#include "model/ObjektRechteck.h"

namespace ond {

class BeobachterRechteck : public Beobachter, public ObjektRechteck {
public:
    BeobachterRechteck(ScenePoint p1, ScenePoint p2) : ObjektRechteck(kObserverColor, kObserverSelectedColor, p1, p2) {}

    // Not part of the scene file.
    void Serialize(Archive&) override {}
    void Draw(Canvas& canvas, const Konfiguration2D& config) const override;
    void Draw3D(Gl3D& gl, const Konfiguration3D& config) const override;
    float Distance(ScenePoint p) const override;

    // The grid comes from the configuration alone (GetGridSize, GetSampleStep,
    // GetLastSamplePosition): sample (column c, row r), stored at
    // r·columns + c, lies at last - ((columns-1-c)·dx, (rows-1-r)·dy). Each
    // row is a strip.
    bool SumsFieldStrips() const override { return true; }
    std::int32_t FieldStrips(const Konfiguration& config) const override;
    void SumFieldStrip(const WaveSources& sources, std::int32_t strip, Phasor* out, const Phasor* base,
                       const Konfiguration& config) const override;
};

} // namespace ond
