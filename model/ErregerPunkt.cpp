/*
 * Single point exciter. Its record is selected, amplitude, phase shift, x, y, and drawing and
 * distance go to ObjektPunkt. PrepareWave caches 2π/wavelength for the field computation.
 */
#include "model/ErregerPunkt.h"

#include "model/Konfiguration.h"
#include "model/Shell.h"
#include "platform/Archive.h"

namespace ond {

ErregerPunkt::ErregerPunkt(Archive& ar) : Erreger(ar), ObjektPunkt(kExciterColor, kExciterSelectedColor, ar) {}

void ErregerPunkt::Serialize(Archive& ar)
{
    if (!ar.IsStoring())
        return;
    ar.WriteString(ClassName());
    WriteCommon(ar);
    ObjektPunkt::Serialize(ar);
}

void ErregerPunkt::Draw(Canvas& canvas, const Konfiguration2D& config) const
{
    ObjektPunkt::Draw(canvas, config, selected);
}

void ErregerPunkt::Draw3D(Gl3D& gl, const Konfiguration3D& config) const
{
    ObjektPunkt::Draw3D(gl, config, selected, phaseShift);
}

float ErregerPunkt::Distance(ScenePoint p) const { return ObjektPunkt::Distance(p); }

std::unique_ptr<Erreger> ErregerPunkt::Clone() const
{
    // Only the stored fields are copied; waveNumber stays 0 on the copy until PrepareWave runs on
    // it.
    return std::make_unique<ErregerPunkt>(selected, amplitude, phaseShift, ScenePoint{x, y});
}

bool ErregerPunkt::EditProperties(COndariumDoc& doc) { return GetShell().EditPointExciter(doc, *this); }

void ErregerPunkt::MoveBy(float dx, float dy)
{
    x += dx;
    y += dy;
}

// A wavelength change leaves this value stale until the next call.
void ErregerPunkt::PrepareWave(const Konfiguration& config) { waveNumber = kTwoPi / config.wavelength; }

} // namespace ond
