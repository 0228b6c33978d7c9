/*
 * Line exciter. It stores two points and draws and measures through Gerade. PrepareWave caches the
 * unit normal and the wave number for the field computation. These caches go stale after a move or
 * a wavelength change until PrepareWave runs again.
 */
#include "model/ErregerLinie.h"

#include <cmath>

#include "model/Konfiguration.h"
#include "model/Shell.h"
#include "platform/Archive.h"

namespace ond {

ErregerLinie::ErregerLinie(Archive& ar) : Erreger(ar), Gerade(kExciterColor, kExciterSelectedColor, ar) {}

void ErregerLinie::Serialize(Archive& ar)
{
    if (!ar.IsStoring())
        return;
    // The class name comes first so that the reader can choose the constructor. The common part
    // and then the points and infinite flag follow.
    ar.WriteString(ClassName());
    WriteCommon(ar);
    Gerade::Serialize(ar);
}

void ErregerLinie::Draw(Canvas& canvas, const Konfiguration2D& config) const
{
    Gerade::Draw(canvas, config, selected);
}

void ErregerLinie::Draw3D(Gl3D& gl, const Konfiguration3D& config) const { Gerade::Draw3D(gl, config, selected); }

float ErregerLinie::Distance(ScenePoint p) const { return Gerade::Distance(p); }

bool ErregerLinie::HitHandle(ScenePoint p, const Konfiguration2D& config) const
{
    return IsNearHandle(p, P1(), config) || IsNearHandle(p, P2(), config);
}

std::unique_ptr<Erreger> ErregerLinie::Clone() const
{
    auto copy = std::make_unique<ErregerLinie>(selected, amplitude, phaseShift, P1(), P2());
    copy->infinite = infinite;
    return copy;
}

bool ErregerLinie::EditProperties(COndariumDoc& doc) { return GetShell().EditLineExciter(doc, *this); }

void ErregerLinie::MoveBy(float dx, float dy)
{
    x1 += dx;
    y1 += dy;
    x2 += dx;
    y2 += dy;
}

void ErregerLinie::PrepareWave(const Konfiguration& config)
{
    // In double, so that even the smallest non-zero float difference keeps a
    // direction instead of underflowing to a zero length.
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const double len = std::sqrt(dx * dx + dy * dy);
    // A zero, NaN or infinite length marks the line degenerate; the negated comparison also
    // catches NaN.
    degenerate = !(len > 0.0) || !std::isfinite(len);
    // The normal is the direction turned by 90 degrees: points (0,0) and (3,4) give length 5 and
    // normal (-0.8, 0.6).
    normalX = degenerate ? 0.0f : static_cast<float>(-dy / len);
    normalY = degenerate ? 0.0f : static_cast<float>(dx / len);
    waveNumber = kTwoPi / config.wavelength;
}

} // namespace ond
