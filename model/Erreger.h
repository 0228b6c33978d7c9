#pragma once
// Base of the wave sources.

#include <memory>

#include "model/Objekt.h"

namespace ond {

class COndariumDoc;
class Konfiguration;

class Erreger : public Objekt {
public:
    Erreger() = default;
    Erreger(std::int32_t sel, float amp, float phase) : Objekt(sel), amplitude(amp), phaseShift(phase) {}

    // A new heap copy reproducing every stored field; the caller owns it.
    virtual std::unique_ptr<Erreger> Clone() const = 0;
    // Runs the exciter's modal property dialog; true when confirmed with OK.
    virtual bool EditProperties(COndariumDoc& doc) = 0;
    virtual void MoveBy(float dx, float dy) = 0;
    // The origin the field computation measures sample positions from.
    virtual ScenePoint GetReferencePoint() const = 0;
    // Caches what the field computation needs for the configuration's wavelength.
    virtual void PrepareWave(const Konfiguration& config) = 0;

    float amplitude = 1.0f;
    float phaseShift = 0.0f;

protected:
    // Reads the common exciter part; the archive constructors of the concrete
    // exciters start here, so the fields are read in record order.
    explicit Erreger(Archive& ar) { ReadCommon(ar); }

    // True when q lies closer than markerRadius pixels to the handle h.
    static bool IsNearHandle(ScenePoint q, ScenePoint h, const Konfiguration2D& config);

    // The common exciter part of a record: selected, amplitude, phaseShift.
    void WriteCommon(Archive& ar) const;
    void ReadCommon(Archive& ar);
};

} // namespace ond
