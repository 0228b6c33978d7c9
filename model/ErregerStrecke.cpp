/*
 * Segment exciter: a finite source between two points, stored with its directivity sample count.
 * PrepareWave turns the points and the wavelength into cached length, unit normal, midpoint and
 * wave quantities that the field computation reads.
 */
#include "model/ErregerStrecke.h"

#include <cmath>

#include "model/Konfiguration.h"
#include "model/Shell.h"
#include "platform/Archive.h"

namespace ond {

ErregerStrecke::ErregerStrecke(Archive& ar)
    : Erreger(ar), Gerade(kExciterColor, kExciterSelectedColor, ar), interpolation(ar.ReadInt32())
{
}

void ErregerStrecke::Serialize(Archive& ar)
{
    if (!ar.IsStoring())
        return;
    ar.WriteString(ClassName());
    WriteCommon(ar);
    Gerade::Serialize(ar);
    ar.WriteInt32(interpolation);
}

void ErregerStrecke::Draw(Canvas& canvas, const Konfiguration2D& config) const
{
    Gerade::Draw(canvas, config, selected);
}

void ErregerStrecke::Draw3D(Gl3D& gl, const Konfiguration3D& config) const { Gerade::Draw3D(gl, config, selected); }

float ErregerStrecke::Distance(ScenePoint p) const { return Gerade::Distance(p); }

bool ErregerStrecke::HitHandle(ScenePoint p, const Konfiguration2D& config) const
{
    return IsNearHandle(p, P1(), config) || IsNearHandle(p, P2(), config);
}

std::unique_ptr<Erreger> ErregerStrecke::Clone() const
{
    auto copy = std::make_unique<ErregerStrecke>(selected, amplitude, phaseShift, P1(), P2(), interpolation);
    copy->infinite = infinite;
    return copy;
}

bool ErregerStrecke::EditProperties(COndariumDoc& doc) { return GetShell().EditSegmentExciter(doc, *this); }

void ErregerStrecke::MoveBy(float dx, float dy)
{
    x1 += dx;
    y1 += dy;
    x2 += dx;
    y2 += dy;
}

void ErregerStrecke::PrepareWave(const Konfiguration& config)
{
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const double len = std::sqrt(dx * dx + dy * dy);
    // Coinciding or overflowing points mark the segment degenerate. Length and normal are then 0,
    // and normalAngle is atan2(0,0) = 0.
    degenerate = !(len > 0.0) || !std::isfinite(len);
    // Points (0,0) and (3,4): length 5, normal (-0.8, 0.6), midpoint (1.5, 2).
    segmentLength = degenerate ? 0.0f : ClampToFloat(len);
    normalX = degenerate ? 0.0f : static_cast<float>(-dy / len);
    normalY = degenerate ? 0.0f : static_cast<float>(dx / len);
    // The midpoint is computed even for a degenerate segment, where it is the shared point: (2,2)
    // and (2,2) give (2,2).
    midX = static_cast<float>(x1 + dx * 0.5);
    midY = static_cast<float>(y1 + dy * 0.5);
    waveNumber = kTwoPi / config.wavelength;
    normalAngle = std::atan2(normalY, normalX);
    inverseWavelength = 1.0f / config.wavelength;
}

} // namespace ond
