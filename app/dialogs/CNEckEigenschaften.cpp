#include "app/dialogs/CNEckEigenschaften.h"

#include "app/dialogs/CFieldValidator.h"
#include "app/dialogs/CNumberEdit.h"
#include "model/ErregerNEck.h"

namespace ond {

CNEckEigenschaften::CNEckEigenschaften(COndariumDoc& doc, ErregerNEck& exciter, QWidget* parent)
    : CExciterDialog(QStringLiteral("Eigenschaften Erreger im n-Eck"), doc, exciter, parent), line_(exciter)
{
    BeginGroup(QStringLiteral("Mittelpunkt"));
    x1_ = AddField(1011, QStringLiteral("x:"));
    y1_ = AddField(1012, QStringLiteral("y:"));
    EndGroup();
    BeginGroup(QStringLiteral("Punkt außen:"));
    x2_ = AddField(1009, QStringLiteral("x:"));
    y2_ = AddField(1010, QStringLiteral("y:"));
    EndGroup();
    count_ = AddField(1013, QStringLiteral("Anzahl Erreger:"));
    count_->SetInt(exciter.corners);
    x1_->SetFloat(exciter.x1);
    y1_->SetFloat(exciter.y1);
    x2_->SetFloat(exciter.x2);
    y2_->SetFloat(exciter.y2);
    AddAmplitudeAndPhase();
}

bool CNEckEigenschaften::Apply()
{
    CFieldValidator v(this);
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, amplitude = 0, degrees = 0;
    int count = 0;
    if (!(v.Float(x1_, x1) && v.Float(y1_, y1) && v.Float(x2_, x2) && v.Float(y2_, y2) &&
          v.Int(count_, count, 2, 100) && ReadAmplitudeAndPhase(v, amplitude, degrees)))
        return false;
    if (x1 == line_.x1 && y1 == line_.y1 && x2 == line_.x2 && y2 == line_.y2 && count == line_.corners && amplitude == line_.amplitude &&
        PhaseUnchanged(degrees))
        return true;
    const float phase = PhaseRadians(degrees);
    Commit([&] {
        line_.x1 = x1;
        line_.y1 = y1;
        line_.x2 = x2;
        line_.y2 = y2;
        line_.corners = count;
        line_.amplitude = amplitude;
        line_.phaseShift = phase;
    });
    return true;
}

} // namespace ond
