/*
 * Handles the record part common to every exciter, written and read in the same order, and the
 * pixel-based hit test on handles.
 */
#include "model/Erreger.h"

#include <cmath>

#include "model/Konfiguration.h"
#include "platform/Archive.h"

namespace ond {

void Erreger::WriteCommon(Archive& ar) const
{
    ar.WriteInt32(selected);
    ar.WriteFloat(amplitude);
    ar.WriteFloat(phaseShift);
}

void Erreger::ReadCommon(Archive& ar)
{
    selected = ar.ReadInt32();
    amplitude = ar.ReadFloat();
    phaseShift = ar.ReadFloat();
}

bool Erreger::IsNearHandle(ScenePoint q, ScenePoint h, const Konfiguration2D& config)
{
    const double d = std::hypot(static_cast<double>(q.x) - h.x, static_cast<double>(q.y) - h.y);
    // Scene distance times pixels per unit gives pixels: 0.05 units at 100 pixels per unit is 5
    // pixels.
    return d * config.PixelsPerUnit() < config.markerRadius;
}

} // namespace ond
