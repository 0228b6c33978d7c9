/*
 * Point exciters spread evenly along a segment. The archive constructor reads the body in record
 * order, GetMemberPosition interpolates each member between the two end points, and Serialize
 * writes only when storing.
 */
#include "model/ErregerAufLinie.h"

#include "model/Shell.h"
#include "platform/Archive.h"

namespace ond {

ErregerAufLinie::ErregerAufLinie(Archive& ar)
    : ErregerGruppe(ar), Gerade(kExciterColor, kExciterSelectedColor, ar), count(ar.ReadInt32())
{
}

ScenePoint ErregerAufLinie::GetMemberPosition(std::int32_t i) const
{
    // A single member (count 1) sits on the start point instead of dividing by zero.
    const float e = count > 1 ? 1.0f / static_cast<float>(count - 1) : 0.0f;
    const float fi = static_cast<float>(i);
    // Member i sits at the fraction i/(count-1) of the way: with count 5, member 2 is the midpoint
    // and member 4 is (x2, y2).
    return {x1 + fi * ((x2 - x1) * e), y1 + (y2 - y1) * e * fi};
}

void ErregerAufLinie::Serialize(Archive& ar)
{
    // Reading is done by the archive constructor, so a reading archive writes nothing here.
    if (!ar.IsStoring())
        return;
    ar.WriteString(ClassName());
    ErregerGruppe::Serialize(ar);
    Gerade::Serialize(ar);
    ar.WriteInt32(count);
}

bool ErregerAufLinie::HitHandle(ScenePoint p, const Konfiguration2D& config) const
{
    return IsNearHandle(p, P1(), config) || IsNearHandle(p, P2(), config);
}

std::unique_ptr<Erreger> ErregerAufLinie::Clone() const
{
    auto copy = std::make_unique<ErregerAufLinie>(selected, amplitude, phaseShift, P1(), P2(), count);
    copy->infinite = infinite;
    return copy;
}

bool ErregerAufLinie::EditProperties(COndariumDoc& doc) { return GetShell().EditExcitersOnLine(doc, *this); }

void ErregerAufLinie::MoveBy(float dx, float dy)
{
    x1 += dx;
    y1 += dy;
    x2 += dx;
    y2 += dy;
}

} // namespace ond
