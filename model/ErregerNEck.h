#pragma once
// Point exciters on the corners of a regular n-gon around the centre (x1, y1);
// the outer point (x2, y2) is corner 0. `corners` of 0 or less (only from a
// file) gives no members; the centre still counts for the distance.

#include "model/ErregerGruppe.h"
#include "model/Gerade.h"

namespace ond {

class ErregerNEck : public ErregerGruppe, public Gerade {
public:
    static const char* ClassName() { return "ErregerNEck"; }

    ErregerNEck(std::int32_t sel, float amp, float phase, ScenePoint centre, ScenePoint corner, std::int32_t n)
        : ErregerGruppe(sel, amp, phase), Gerade(kExciterColor, kExciterSelectedColor, 1, centre, corner), corners(n)
    {
    }
    // Reads the record body: selected, amplitude, phaseShift, x1, y1, x2, y2,
    // infinite, corners.
    explicit ErregerNEck(Archive& ar);

    // Number of corners, and thus of point exciters.
    std::int32_t corners;

    std::int32_t GetMemberCount() const override { return corners > 0 ? corners : 0; }
    ScenePoint GetMemberPosition(std::int32_t i) const override;

    // Class name, then the body: 48 bytes.
    void Serialize(Archive& ar) override;
    // The members, then a cross over the centre when selected.
    void Draw(Canvas& canvas, const Konfiguration2D& config) const override;
    void Draw3D(Gl3D& gl, const Konfiguration3D& config) const override { ErregerGruppe::Draw3D(gl, config); }
    // The smaller of the members' distance and the distance to the centre.
    float Distance(ScenePoint p) const override;
    // Every corner is a handle.
    bool HitHandle(ScenePoint p, const Konfiguration2D& config) const override;

    std::unique_ptr<Erreger> Clone() const override;
    bool EditProperties(COndariumDoc& doc) override;
    void MoveBy(float dx, float dy) override;
};

} // namespace ond
