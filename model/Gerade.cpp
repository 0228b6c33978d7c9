/*
 * Implements a straight exciter that is either the infinite line through P1 and P2 or the segment
 * between them, chosen by the stored infinite flag. Geometry is worked in double: IntersectD and
 * HitEdgeD find where a line crosses a rectangle edge, ClipToRectangle turns those hits into the
 * visible piece, and the distance helpers measure a point against the line or segment.
 * VisiblePiece chooses between clipping and the raw endpoints, and the 2D, 3D and wall drawing
 * each draw only that piece, skipping it when it has no hits.
 */
#include "model/Gerade.h"

#include <algorithm>
#include <cmath>

#include "model/Konfiguration.h"
#include "platform/Archive.h"

namespace ond {

namespace {

constexpr float kTubeRadius = 0.03f;
constexpr int kTubeSegments = 20;
// An absolute bound on the cross product of the two direction vectors; below it the lines count as
// parallel.
constexpr double kParallel = 1e-6;
constexpr double kSameCorner = 1e-6;

struct Vec {
    double x;
    double y;
};

Vec ToVec(ScenePoint p) { return {p.x, p.y}; }

// The intersection in double precision, so that a hit exactly on a corner
// stays on the edge's closed range.
std::optional<Vec> IntersectD(Vec a1, Vec a2, Vec b1, Vec b2)
{
    const Vec dA{a2.x - a1.x, a2.y - a1.y};
    const Vec dB{b2.x - b1.x, b2.y - b1.y};
    const double cross = dB.x * dA.y - dB.y * dA.x;
    // Written as !(>=) so that a NaN cross product is rejected as parallel too.
    if (!(std::fabs(cross) >= kParallel))
        return std::nullopt;
    // A vertical first line fixes x at a1.x and takes y from the second line, and a vertical
    // second line fixes x at b1.x below. Both cannot be vertical here, since their cross product
    // would then be zero, so the division by dB.x is safe.
    if (dA.x == 0.0)
        return Vec{a1.x, b1.y - dB.y / dB.x * (b1.x - a1.x)};
    if (dB.x != 0.0) {
        const double s = (dB.x * (b1.y - a1.y) + dB.y * a1.x - b1.x * dB.y) / (dB.y * dA.x - dB.x * dA.y);
        return Vec{a1.x - dA.x * s, a1.y - dA.y * s};
    }
    return Vec{b1.x, a1.y - (a1.x - b1.x) * (dA.y / dA.x)};
}

std::optional<Vec> HitEdgeD(Vec e1, Vec e2, Vec l1, Vec l2)
{
    const std::optional<Vec> hit = IntersectD(e1, e2, l1, l2);
    if (!hit)
        return std::nullopt;
    double t;
    // The hit's parameter t along the edge is taken from x, or from y for a vertical edge; only 0
    // ≤ t ≤ 1, corners included, counts, and a NaN t is rejected.
    if (e2.x == e1.x) {
        if (e2.y == e1.y)
            return hit; // the edge is a point
        t = (hit->y - e1.y) / (e2.y - e1.y);
    } else {
        t = (hit->x - e1.x) / (e2.x - e1.x);
    }
    if (!(t >= 0.0 && t <= 1.0))
        return std::nullopt;
    return hit;
}

ScenePoint ToPoint(Vec v) { return {ClampToFloat(v.x), ClampToFloat(v.y)}; }

} // namespace

Gerade::Gerade(ColorRef col, ColorRef selCol, Archive& ar) : ObjektLinie(col, selCol, ar)
{
    // Reads infinite after the base fields, the order in which Serialize writes them. Loading goes
    // through this constructor, so Serialize only stores.
    infinite = ar.ReadInt32();
}

void Gerade::Serialize(Archive& ar)
{
    if (!ar.IsStoring())
        return;
    ObjektLinie::Serialize(ar);
    ar.WriteInt32(infinite);
}

std::optional<ScenePoint> Gerade::Intersect(ScenePoint a1, ScenePoint a2, ScenePoint b1, ScenePoint b2)
{
    if (const auto v = IntersectD(ToVec(a1), ToVec(a2), ToVec(b1), ToVec(b2)))
        return ToPoint(*v);
    return std::nullopt;
}

std::optional<ScenePoint> Gerade::HitEdge(ScenePoint e1, ScenePoint e2, ScenePoint l1, ScenePoint l2)
{
    if (const auto v = HitEdgeD(ToVec(e1), ToVec(e2), ToVec(l1), ToVec(l2)))
        return ToPoint(*v);
    return std::nullopt;
}

ClippedLine Gerade::ClipToRectangle(ScenePoint p1, ScenePoint p2, float xa, float ya, float xb, float yb)
{
    // Edges join consecutive corners (xa,ya)→(xb,ya)→(xb,yb)→(xa,yb)→(xa,ya), and hits fill the
    // slots in that order. A diagonal gives four hits, since each of its two corners is hit by two
    // edges. With no hit, hits is 0 and both points are the origin, which callers must skip.
    const Vec corners[4] = {{xa, ya}, {xb, ya}, {xb, yb}, {xa, yb}};
    Vec slots[4] = {};
    int hits = 0;
    for (int e = 0; e < 4; ++e) {
        if (const auto v = HitEdgeD(corners[e], corners[(e + 1) % 4], ToVec(p1), ToVec(p2)))
            slots[hits++] = *v;
    }
    // A line through a corner is reported by both edges that meet there.
    // With only those two hits the line just touches the rectangle: the piece
    // is that corner, never a run to the unused slot at the origin.
    if (hits == 1)
        slots[1] = slots[0];
    else if (hits >= 2 && std::hypot(slots[0].x - slots[1].x, slots[0].y - slots[1].y) < kSameCorner)
        slots[1] = hits > 2 ? slots[2] : slots[0];
    // Example: a line through corner (xb, ya) and a point inside the left edge hits the corner
    // twice and then that point, so the piece runs from the corner to the left-edge point.
    return {ToPoint(slots[0]), ToPoint(slots[1]), hits};
}

float Gerade::LineDistance(ScenePoint q, ScenePoint a, ScenePoint b)
{
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    // A zero or NaN length falls back to the distance from q to a.
    if (!(len > 0.0))
        return ClampToFloat(std::hypot(static_cast<double>(q.x) - a.x, static_cast<double>(q.y) - a.y));
    // This is the negated cross product of b − a and q − a, so its magnitude over len is the
    // perpendicular distance.
    const double cross = (static_cast<double>(a.x) - b.x) * (static_cast<double>(q.y) - a.y) +
                         dy * (static_cast<double>(q.x) - a.x);
    return ClampToFloat(std::fabs(cross) / len);
}

float Gerade::SegmentDistance(ScenePoint q, ScenePoint a, ScenePoint b)
{
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    const double toA = std::hypot(static_cast<double>(q.x) - a.x, static_cast<double>(q.y) - a.y);
    if (!(len > 0.0))
        return ClampToFloat(toA);
    const double ux = dx / len;
    const double uy = dy / len;
    // t is q's signed perpendicular offset from the line and (fx, fy) its foot. If the foot lies
    // within a and b's bounding box, |t| is returned, otherwise the nearer endpoint's distance: a
    // = (0,0), b = (2,0), q = (3,1) gives foot (3,0), outside, so hypot(1,1) ≈ 1.414.
    const double t = ux * (static_cast<double>(q.y) - a.y) - uy * (static_cast<double>(q.x) - a.x);
    const double fx = q.x + t * uy;
    const double fy = q.y - t * ux;
    const bool inX = fx >= std::min<double>(a.x, b.x) && fx <= std::max<double>(a.x, b.x);
    const bool inY = fy >= std::min<double>(a.y, b.y) && fy <= std::max<double>(a.y, b.y);
    if (inX && inY)
        return ClampToFloat(std::fabs(t));
    const double toB = std::hypot(static_cast<double>(q.x) - b.x, static_cast<double>(q.y) - b.y);
    return ClampToFloat(std::min(toA, toB));
}

float Gerade::Distance(ScenePoint q) const
{
    return infinite ? LineDistance(q, P1(), P2()) : SegmentDistance(q, P1(), P2());
}

ClippedLine Gerade::VisiblePiece(float xa, float ya, float xb, float yb) const
{
    if (infinite)
        return ClipToRectangle(P1(), P2(), xa, ya, xb, yb);
    // A finite segment is never clipped; its endpoints come back with hits = 2, so it is always
    // drawn.
    return {P1(), P2(), 2};
}

void Gerade::Draw(Canvas& canvas, const Konfiguration2D& config, std::int32_t selected) const
{
    const int r = config.markerRadius;
    const ColorRef k = ColorFor(selected);
    const PixelPoint p1 = config.SceneToPixel(x1, y1);
    const PixelPoint p2 = config.SceneToPixel(x2, y2);
    const ClippedLine piece = VisiblePiece(config.x1, config.y1, config.x2, config.y2);

    CanvasStateGuard guard(canvas);
    // A line that misses the visible rectangle has no band; drawing its
    // zero-length piece would leave a dot at the scene origin.
    if (piece.hits > 0) {
        const PixelPoint e1 = config.SceneToPixel(piece.from.x, piece.from.y);
        const PixelPoint e2 = config.SceneToPixel(piece.to.x, piece.to.y);
        // Drawn twice, first black at width r, then in the object's colour at r − 2 on top,
        // leaving a dark outline.
        guard.Pen(Pen{r, MakeRgb(0, 0, 0)});
        canvas.MoveTo(e1.x, e1.y);
        canvas.LineTo(e2.x, e2.y);
        guard.Pen(Pen{r - 2, k});
        canvas.MoveTo(e1.x, e1.y);
        canvas.LineTo(e2.x, e2.y);
    }
    // The discs mark the stored endpoints, so they appear even when the line misses the view.
    DrawDisc(canvas, p1, r, k);
    DrawDisc(canvas, p2, r, k);
}

void Gerade::Draw3D(Gl3D& gl, const Konfiguration3D& config, std::int32_t selected) const
{
    SetMaterial(gl, selected);
    const ClippedLine piece = VisiblePiece(config.x1, config.y1, config.x2, config.y2);
    // In DisplayState mode the height follows 2·sin(time − 3) and moves with the animation time;
    // otherwise it stays at 2.
    const float h = config.displayMode == DisplayState ? HeightFor(config, 2.0f * std::sin(config.time - 3.0f))
                                                       : HeightFor(config, 2.0f);
    if (piece.hits > 0) {
        DrawTube(gl, config.SceneToGL(piece.from.x, piece.from.y), config.SceneToGL(piece.to.x, piece.to.y), h,
                 kTubeRadius, kTubeSegments);
    }
    // The end spheres share the tube's radius and segment count and are drawn only where
    // VisibleIn3D accepts their GL position.
    for (const ScenePoint p : {P1(), P2()}) {
        const ScenePoint g = config.SceneToGL(p.x, p.y);
        if (VisibleIn3D(config, g))
            DrawSphere(gl, g.x, g.y, h, kTubeRadius, kTubeSegments);
    }
}

void Gerade::Draw3DWall(Gl3D& gl, const Konfiguration3D& config, std::int32_t selected) const
{
    SetMaterial(gl, selected);
    const ClippedLine piece = VisiblePiece(config.x1, config.y1, config.x2, config.y2);
    if (piece.hits > 0) {
        // The wall spans heights −4 to 4 along the visible piece.
        DrawWall(gl, config.SceneToGL(piece.from.x, piece.from.y), config.SceneToGL(piece.to.x, piece.to.y),
                 HeightFor(config, -4.0f), HeightFor(config, 4.0f));
    }
}

} // namespace ond
