#include "model/ErregerGruppe.h"

#include <limits>

#include "model/Konfiguration.h"
#include "platform/Archive.h"

namespace ond {

void ErregerGruppe::Serialize(Archive& ar)
{
    if (!ar.IsStoring())
        return;
    WriteCommon(ar);
}

// The member count is asked again after every member, so a group whose count
// changes meanwhile never reads a member that no longer exists.
void ErregerGruppe::Draw(Canvas& canvas, const Konfiguration2D& config) const
{
    for (std::int32_t i = 0; i < GetMemberCount(); ++i)
        GetMember(i).Draw(canvas, config);
}

void ErregerGruppe::Draw3D(Gl3D& gl, const Konfiguration3D& config) const
{
    for (std::int32_t i = 0; i < GetMemberCount(); ++i)
        GetMember(i).Draw3D(gl, config);
}

float ErregerGruppe::Distance(ScenePoint p) const
{
    float best = std::numeric_limits<float>::max();
    for (std::int32_t i = 0; i < GetMemberCount(); ++i) {
        const float d = GetMember(i).Distance(p);
        if (i == 0 || d <= best)
            best = d;
    }
    return best;
}

void ErregerGruppe::PrepareWave(const Konfiguration& config) { waveNumber = kTwoPi / config.wavelength; }

} // namespace ond
