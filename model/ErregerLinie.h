#pragma once
// Line exciter: an infinitely long straight source through two points that
// sends a plane wave to both sides.
//
// Coinciding points: such a line has no direction. PrepareWave then sets
// `degenerate`, normal (0, 0), and the line contributes nothing to the field
// (the field computation skips it). It is still stored and drawn (its discs).

#include "model/Erreger.h"
#include "model/Gerade.h"

namespace ond {

class ErregerLinie : public Erreger, public Gerade {
public:
    static const char* ClassName() { return "ErregerLinie"; }

    ErregerLinie(std::int32_t sel, float amp, float phase, ScenePoint p1, ScenePoint p2)
        : Erreger(sel, amp, phase), Gerade(kExciterColor, kExciterSelectedColor, 1, p1, p2)
    {
    }
    // Reads the record body: selected, amplitude, phaseShift, x1, y1, x2, y2, infinite.
    explicit ErregerLinie(Archive& ar);

    // Caches written by PrepareWave.
    float normalX = 0.0f;
    float normalY = 0.0f;
    float waveNumber = 0.0f;
    // Both points coincide: no direction, no contribution.
    bool degenerate = false;

    // Class name, then the body: 45 bytes.
    void Serialize(Archive& ar) override;
    void Draw(Canvas& canvas, const Konfiguration2D& config) const override;
    void Draw3D(Gl3D& gl, const Konfiguration3D& config) const override;
    float Distance(ScenePoint p) const override;
    bool HitHandle(ScenePoint p, const Konfiguration2D& config) const override;

    std::unique_ptr<Erreger> Clone() const override;
    bool EditProperties(COndariumDoc& doc) override;
    void MoveBy(float dx, float dy) override;
    ScenePoint GetReferencePoint() const override { return {x1, y1}; }
    void PrepareWave(const Konfiguration& config) override;
};

} // namespace ond
