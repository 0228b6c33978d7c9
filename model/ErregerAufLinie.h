#pragma once
// Point exciters spaced evenly on a segment, both end points included.
// `count` 1 (only from a file) gives one member at the start point; a count
// of 0 or less gives no members.

#include "model/ErregerGruppe.h"
#include "model/Gerade.h"

namespace ond {

class ErregerAufLinie : public ErregerGruppe, public Gerade {
public:
    static const char* ClassName() { return "ErregerAufLinie"; }

    ErregerAufLinie(std::int32_t sel, float amp, float phase, ScenePoint start, ScenePoint end, std::int32_t n)
        : ErregerGruppe(sel, amp, phase), Gerade(kExciterColor, kExciterSelectedColor, 1, start, end), count(n)
    {
    }
    // Reads the record body: selected, amplitude, phaseShift, x1, y1, x2, y2,
    // infinite, count.
    explicit ErregerAufLinie(Archive& ar);

    // Number of point exciters on the segment.
    std::int32_t count;

    std::int32_t GetMemberCount() const override { return count > 0 ? count : 0; }
    ScenePoint GetMemberPosition(std::int32_t i) const override;

    // Class name, then the body: 52 bytes.
    void Serialize(Archive& ar) override;
    void Draw(Canvas& canvas, const Konfiguration2D& config) const override { ErregerGruppe::Draw(canvas, config); }
    void Draw3D(Gl3D& gl, const Konfiguration3D& config) const override { ErregerGruppe::Draw3D(gl, config); }
    float Distance(ScenePoint p) const override { return ErregerGruppe::Distance(p); }
    // The start and the end point are the handles.
    bool HitHandle(ScenePoint p, const Konfiguration2D& config) const override;

    std::unique_ptr<Erreger> Clone() const override;
    bool EditProperties(COndariumDoc& doc) override;
    void MoveBy(float dx, float dy) override;
};

} // namespace ond
