#pragma once
// A group of point exciters that share one amplitude and phase shift and whose
// positions follow from the group's data. Members are ErregerPunkt values built
// on the stack for one call; a group allocates nothing when it draws, measures
// or is expanded.
//
// A group without members (a count from a file below the valid range) draws
// nothing, contributes nothing and measures the largest float as distance.

#include "model/Erreger.h"
#include "model/ErregerPunkt.h"

namespace ond {

class ErregerGruppe : public Erreger {
public:
    virtual std::int32_t GetMemberCount() const = 0;
    // Position of member i, 0 <= i < GetMemberCount().
    virtual ScenePoint GetMemberPosition(std::int32_t i) const = 0;

    // Member i as a point exciter with the group's selected, amplitude and phaseShift.
    ErregerPunkt GetMember(std::int32_t i) const { return ErregerPunkt(selected, amplitude, phaseShift, GetMemberPosition(i)); }

    // 2π / wavelength for the members, written by PrepareWave.
    float waveNumber = 0.0f;

    // Only the common exciter part, no class name: the first step of the
    // concrete groups' records.
    void Serialize(Archive& ar) override;
    void Draw(Canvas& canvas, const Konfiguration2D& config) const override;
    void Draw3D(Gl3D& gl, const Konfiguration3D& config) const override;
    // The smallest member distance.
    float Distance(ScenePoint p) const override;
    // Groups are expanded into members, which measure from their own positions.
    ScenePoint GetReferencePoint() const override { return {0.0f, 0.0f}; }
    void PrepareWave(const Konfiguration& config) override;

protected:
    ErregerGruppe(std::int32_t sel, float amp, float phase) : Erreger(sel, amp, phase) {}
    explicit ErregerGruppe(Archive& ar) : Erreger(ar) {}
};

} // namespace ond
