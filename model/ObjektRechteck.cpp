/*
 * Stores, loads, draws and hit-tests an axis-parallel rectangle given by two corners. The archive
 * constructor and Serialize must agree on the order x1, y1, x2, y2. The 2D drawing traces the
 * closed outline twice, first with a wide black pen and then with a narrower coloured one, which
 * gives a bordered band. The 3D drawing raises four walls between two heights from HeightFor.
 * Distance takes the nearest of the four edges.
 */
#include "model/ObjektRechteck.h"

#include <algorithm>
#include <array>

#include "model/Gerade.h"
#include "model/Konfiguration.h"
#include "platform/Archive.h"

namespace ond {

ObjektRechteck::ObjektRechteck(ColorRef col, ColorRef selCol, Archive& ar) : Grafik(col, selCol)
{
    x1 = ar.ReadFloat();
    y1 = ar.ReadFloat();
    x2 = ar.ReadFloat();
    y2 = ar.ReadFloat();
}

void ObjektRechteck::Serialize(Archive& ar)
{
    if (!ar.IsStoring())
        return;
    ar.WriteFloat(x1);
    ar.WriteFloat(y1);
    ar.WriteFloat(x2);
    ar.WriteFloat(y2);
}

void ObjektRechteck::Draw(Canvas& canvas, const Konfiguration2D& config, std::int32_t selected) const
{
    const int r = config.markerRadius;
    const ColorRef k = ColorFor(selected);
    const PixelPoint p1 = config.SceneToPixel(x1, y1);
    const PixelPoint p2 = config.SceneToPixel(x2, y2);
    // Five points close the outline: the two other corners come from mixed coordinates, and p1
    // repeats at the end so the polyline returns to its start.
    const std::array<PixelPoint, 5> path{p1, PixelPoint{p2.x, p1.y}, p2, PixelPoint{p1.x, p2.y}, p1};

    // The guard restores the canvas state on leaving, so the pens chosen below don't carry over to
    // other drawings.
    CanvasStateGuard guard(canvas);
    guard.Pen(Pen{r, MakeRgb(0, 0, 0)});
    canvas.Polyline(path);
    // This pen is 2 px narrower than the black one, so 1 px of black shows on each side; with r =
    // 5 that is 5 px black under 3 px colour.
    guard.Pen(Pen{r - 2, k});
    canvas.Polyline(path);
    DrawDisc(canvas, p1, r, k);
    DrawDisc(canvas, p2, r, k);
}

void ObjektRechteck::Draw3D(Gl3D& gl, const Konfiguration3D& config, std::int32_t selected) const
{
    SetMaterial(gl, selected);
    const ScenePoint a = config.SceneToGL(x1, y1);
    const ScenePoint b = config.SceneToGL(x2, y2);
    const ScenePoint ab{b.x, a.y};
    const ScenePoint ba{a.x, b.y};
    const float z1 = HeightFor(config, 4.0f);
    const float z2 = HeightFor(config, -4.0f);
    DrawWall(gl, a, ab, z1, z2);
    DrawWall(gl, ab, b, z1, z2);
    DrawWall(gl, b, ba, z1, z2);
    DrawWall(gl, ba, a, z1, z2);
}

float ObjektRechteck::Distance(ScenePoint p) const
{
    const ScenePoint a{x1, y1};
    const ScenePoint b{x2, y1};
    const ScenePoint c{x2, y2};
    const ScenePoint d{x1, y2};
    // The edges are treated as segments, so a point inside the rectangle gets its distance to the
    // nearest side, not 0. For example, the centre of a 2×1 rectangle is 0.5 away.
    return std::min({Gerade::SegmentDistance(p, a, b), Gerade::SegmentDistance(p, b, c),
                     Gerade::SegmentDistance(p, c, d), Gerade::SegmentDistance(p, d, a)});
}

} // namespace ond
