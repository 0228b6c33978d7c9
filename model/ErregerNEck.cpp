/*
 * Regular n-gon of point exciters around a centre. Members are placed by rotating the
 * centre-to-corner vector in equal steps. A selected polygon also gets a cross over its centre.
 * Hits count only the corners, while distance also counts the centre.
 */
#include "model/ErregerNEck.h"

#include <algorithm>
#include <cmath>

#include "model/Konfiguration.h"
#include "model/Shell.h"
#include "platform/Archive.h"

namespace ond {

ErregerNEck::ErregerNEck(Archive& ar)
    : ErregerGruppe(ar), Gerade(kExciterColor, kExciterSelectedColor, ar), corners(ar.ReadInt32())
{
}

ScenePoint ErregerNEck::GetMemberPosition(std::int32_t i) const
{
    // Guards the division by corners below; with no corners GetMemberCount is 0, so the loops here
    // never ask for a member.
    if (corners <= 0)
        return {x1, y1};
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float r = std::sqrt(dx * dx + dy * dy);
    // Corner i lies i steps of 2π/corners past corner 0: centre (0,0), corner (1,0) and 4 corners
    // put corner 1 at (0,1).
    const float theta = std::atan2(dy, dx) + (kTwoPi / static_cast<float>(corners)) * static_cast<float>(i);
    return {x1 + r * std::cos(theta), y1 + r * std::sin(theta)};
}

void ErregerNEck::Serialize(Archive& ar)
{
    if (!ar.IsStoring())
        return;
    ar.WriteString(ClassName());
    ErregerGruppe::Serialize(ar);
    Gerade::Serialize(ar);
    ar.WriteInt32(corners);
}

void ErregerNEck::Draw(Canvas& canvas, const Konfiguration2D& config) const
{
    ErregerGruppe::Draw(canvas, config);
    if (!selected)
        return;
    const PixelPoint c = config.SceneToPixel(x1, y1);
    const int r = config.markerRadius;
    CanvasStateGuard guard(canvas);
    guard.Pen(Pen{2, selectedColor});
    canvas.MoveTo(c.x - r, c.y - r);
    canvas.LineTo(c.x + r, c.y + r);
    canvas.MoveTo(c.x - r, c.y + r);
    canvas.LineTo(c.x + r, c.y - r);
}

float ErregerNEck::Distance(ScenePoint p) const
{
    // Computed in double so that squaring far coordinates does not overflow before the result is
    // narrowed.
    const float toCentre = ClampToFloat(std::hypot(static_cast<double>(p.x) - x1, static_cast<double>(p.y) - y1));
    return std::min(ErregerGruppe::Distance(p), toCentre);
}

bool ErregerNEck::HitHandle(ScenePoint p, const Konfiguration2D& config) const
{
    // Only the corners are handles; the centre is not, though it counts for Distance.
    for (std::int32_t i = 0; i < GetMemberCount(); ++i) {
        if (IsNearHandle(p, GetMemberPosition(i), config))
            return true;
    }
    return false;
}

std::unique_ptr<Erreger> ErregerNEck::Clone() const
{
    auto copy = std::make_unique<ErregerNEck>(selected, amplitude, phaseShift, P1(), P2(), corners);
    copy->infinite = infinite;
    return copy;
}

bool ErregerNEck::EditProperties(COndariumDoc& doc) { return GetShell().EditNGonExciter(doc, *this); }

void ErregerNEck::MoveBy(float dx, float dy)
{
    x1 += dx;
    y1 += dy;
    x2 += dx;
    y2 += dy;
}

} // namespace ond
