#pragma once
// Point exciter: a source radiating circular waves from one point. The groups
// build their members as ErregerPunkt values on the stack, so construction
// from values is cheap and allocates nothing.

#include "model/Erreger.h"
#include "model/ObjektPunkt.h"

namespace ond {

class ErregerPunkt : public Erreger, public ObjektPunkt {
public:
    static const char* ClassName() { return "ErregerPunkt"; }

    ErregerPunkt(std::int32_t sel, float amp, float phase, ScenePoint p)
        : Erreger(sel, amp, phase), ObjektPunkt(kExciterColor, kExciterSelectedColor, p.x, p.y)
    {
    }
    // Reads the record body: selected, amplitude, phaseShift, x, y.
    explicit ErregerPunkt(Archive& ar);

    // 2π / wavelength, written by PrepareWave.
    float waveNumber = 0.0f;

    // Class name, then selected, amplitude, phaseShift, x, y: 33 bytes.
    void Serialize(Archive& ar) override;
    void Draw(Canvas& canvas, const Konfiguration2D& config) const override;
    void Draw3D(Gl3D& gl, const Konfiguration3D& config) const override;
    float Distance(ScenePoint p) const override;

    std::unique_ptr<Erreger> Clone() const override;
    bool EditProperties(COndariumDoc& doc) override;
    void MoveBy(float dx, float dy) override;
    ScenePoint GetReferencePoint() const override { return {x, y}; }
    void PrepareWave(const Konfiguration& config) override;
};

} // namespace ond
