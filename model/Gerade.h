#pragma once
// Straight line through two points, unbounded or the segment between them:
// the geometry of the line and segment exciters, the exciter groups and the
// segment observer. The static helpers (intersection, edge hit, clipping,
// distances) serve every object that needs plane geometry.
//
// Coinciding points: the distances fall back to the distance from the point,
// an unbounded line through them hits no rectangle edge (it is drawn as its
// two discs only) and the 3D tube or wall is left out; nothing divides by the
// zero length.

#include <optional>

#include "model/ObjektLinie.h"

namespace ond {

// The visible piece of an unbounded line inside a rectangle. A line that
// misses the rectangle has hits == 0 and both ends at the origin.
struct ClippedLine {
    ScenePoint from;
    ScenePoint to;
    int hits = 0;
};

class Gerade : public ObjektLinie {
public:
    Gerade(ColorRef col, ColorRef selCol, std::int32_t inf, ScenePoint p1, ScenePoint p2)
        : ObjektLinie(col, selCol, p1, p2), infinite(inf)
    {
    }
    // Reads x1, y1, x2, y2, then infinite.
    Gerade(ColorRef col, ColorRef selCol, Archive& ar);

    // Nonzero: the unbounded line through both points; 0: the segment.
    std::int32_t infinite;

    // Writes x1, y1, x2, y2 and infinite (20 bytes), only when storing.
    void Serialize(Archive& ar) override;
    void Draw(Canvas& canvas, const Konfiguration2D& config, std::int32_t selected) const;
    // Exciter marker: a tube with spheres at the visible defining points.
    void Draw3D(Gl3D& gl, const Konfiguration3D& config, std::int32_t selected) const;
    // Segment observer marker: a vertical wall.
    void Draw3DWall(Gl3D& gl, const Konfiguration3D& config, std::int32_t selected) const;
    // Distance to the line when unbounded, to the segment otherwise.
    float Distance(ScenePoint q) const;

    // The ends of the band or tube: the points themselves for a segment, the
    // piece inside the rectangle (xa, ya)-(xb, yb) for an unbounded line.
    ClippedLine VisiblePiece(float xa, float ya, float xb, float yb) const;

    // Intersection of the lines through (a1, a2) and (b1, b2); none when they
    // are parallel (cross product of the directions below 1e-6).
    static std::optional<ScenePoint> Intersect(ScenePoint a1, ScenePoint a2, ScenePoint b1, ScenePoint b2);
    // Where the line through (l1, l2) crosses the edge e1-e2, ends included.
    static std::optional<ScenePoint> HitEdge(ScenePoint e1, ScenePoint e2, ScenePoint l1, ScenePoint l2);
    // The piece of the unbounded line through p1, p2 inside the rectangle with
    // the corners (xa, ya) and (xb, yb).
    static ClippedLine ClipToRectangle(ScenePoint p1, ScenePoint p2, float xa, float ya, float xb, float yb);
    // Perpendicular distance from q to the line through a and b.
    static float LineDistance(ScenePoint q, ScenePoint a, ScenePoint b);
    // Distance from q to the segment a-b.
    static float SegmentDistance(ScenePoint q, ScenePoint a, ScenePoint b);
};

} // namespace ond
