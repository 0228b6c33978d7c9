#pragma once
// Segment exciter: a source of finite length between two points whose
// directivity is sampled at `interpolation` points along it.
//
// Coinciding points: PrepareWave sets `degenerate`, segmentLength 0, normal
// (0, 0) and normalAngle 0. Every directivity argument is then 0, so the
// segment acts as a point source at its midpoint with directivity 1 (times the
// damping factor of the midpoint when damping is on). All caches stay finite.

#include <memory>

#include "model/Erreger.h"
#include "model/Gerade.h"

namespace ond {

class ErregerStrecke : public Erreger, public Gerade {
public:
    static const char* ClassName() { return "ErregerStrecke"; }
    static constexpr std::int32_t kDefaultInterpolation = 10;

    ErregerStrecke(std::int32_t sel, float amp, float phase, ScenePoint p1, ScenePoint p2,
                   std::int32_t interp = kDefaultInterpolation)
        : Erreger(sel, amp, phase), Gerade(kExciterColor, kExciterSelectedColor, 0, p1, p2), interpolation(interp)
    {
    }
    // Reads the record body: selected, amplitude, phaseShift, x1, y1, x2, y2,
    // infinite, interpolation.
    explicit ErregerStrecke(Archive& ar);

    // Number of points along the segment that sample the directivity (1..100
    // through the dialog; below 1 the segment contributes nothing).
    std::int32_t interpolation;

    // Caches written by PrepareWave.
    float segmentLength = 0.0f;
    float normalX = 0.0f;
    float normalY = 0.0f;
    float midX = 0.0f;
    float midY = 0.0f;
    float waveNumber = 0.0f;
    float normalAngle = 0.0f; // atan2(normalY, normalX)
    float inverseWavelength = 0.0f;
    // Both points coincide: a point source at the midpoint, directivity 1.
    bool degenerate = false;

    // Working values of the field computation (one computation at a time).
    float memberWeight = 0.0f;
    float directivity = 0.0f;

    // Class name, then the body: 51 bytes.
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
