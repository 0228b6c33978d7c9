/*
 * Stores, loads, draws and hit-tests a single scene point. The archive constructor reads x then y,
 * and Serialize writes them in that same order, so the two must stay in step. The 2D view draws a
 * disc of the configured marker radius. The 3D view maps the point to GL coordinates, skips it
 * when VisibleIn3D rejects it, and otherwise draws a small sphere.
 */
#include "model/ObjektPunkt.h"

#include <cmath>

#include "model/Konfiguration.h"
#include "platform/Archive.h"

namespace ond {

namespace {

constexpr float kSphereRadius = 0.02f;
constexpr int kSphereSegments = 20;

} // namespace

ObjektPunkt::ObjektPunkt(ColorRef col, ColorRef selCol, Archive& ar) : Grafik(col, selCol)
{
    x = ar.ReadFloat();
    y = ar.ReadFloat();
}

void ObjektPunkt::Serialize(Archive& ar)
{
    // A loading archive is left untouched here; reading happens only in the archive constructor.
    if (!ar.IsStoring())
        return;
    ar.WriteFloat(x);
    ar.WriteFloat(y);
}

void ObjektPunkt::Draw(Canvas& canvas, const Konfiguration2D& config, std::int32_t selected) const
{
    DrawDisc(canvas, config.SceneToPixel(x, y), config.markerRadius, ColorFor(selected));
}

void ObjektPunkt::Draw3D(Gl3D& gl, const Konfiguration3D& config, std::int32_t selected) const
{
    const ScenePoint p = config.SceneToGL(x, y);
    if (!VisibleIn3D(config, p))
        return;
    SetMaterial(gl, selected);
    DrawSphere(gl, p.x, p.y, HeightFor(config, 2.0f), kSphereRadius, kSphereSegments);
}

void ObjektPunkt::Draw3D(Gl3D& gl, const Konfiguration3D& config, std::int32_t selected, float phaseShift) const
{
    const ScenePoint p = config.SceneToGL(x, y);
    if (!VisibleIn3D(config, p))
        return;
    SetMaterial(gl, selected);
    // In state mode the height follows −2·sin(phaseShift + time), so the marker rides the wave;
    // phase 0 at time π/2 gives −2. Other modes use the fixed height 2.
    const float h = config.displayMode == DisplayState ? HeightFor(config, -2.0f * std::sin(phaseShift + config.time))
                                                       : HeightFor(config, 2.0f);
    DrawSphere(gl, p.x, p.y, h, kSphereRadius, kSphereSegments);
}

float ObjektPunkt::Distance(ScenePoint p) const
{
    // The difference is formed in double so that far-apart float coordinates don't overflow before
    // hypot; the result then goes through ClampToFloat.
    return ClampToFloat(std::hypot(static_cast<double>(p.x) - x, static_cast<double>(p.y) - y));
}

} // namespace ond
