#include "app/dialogs/CLinienEigenschaften.h"

#include "app/dialogs/CFieldValidator.h"
#include "app/dialogs/CNumberEdit.h"
#include "model/ErregerLinie.h"

namespace ond {

CLinienEigenschaften::CLinienEigenschaften(COndariumDoc& doc, ErregerLinie& exciter, QWidget* parent)
    : CExciterDialog(QStringLiteral("Eigenschaften Linienerreger"), doc, exciter, parent), line_(exciter)
{
    x1_ = AddField(1011, QStringLiteral("x1:"));
    y1_ = AddField(1012, QStringLiteral("y1:"));
    x2_ = AddField(1009, QStringLiteral("x2:"));
    y2_ = AddField(1010, QStringLiteral("y2:"));
    x1_->SetFloat(exciter.x1);
    y1_->SetFloat(exciter.y1);
    x2_->SetFloat(exciter.x2);
    y2_->SetFloat(exciter.y2);
    AddAmplitudeAndPhase();
}

bool CLinienEigenschaften::Apply()
{
    CFieldValidator v(this);
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, amplitude = 0, degrees = 0;
    if (!(v.Float(x1_, x1) && v.Float(y1_, y1) && v.Float(x2_, x2) && v.Float(y2_, y2) &&
          ReadAmplitudeAndPhase(v, amplitude, degrees)))
        return false;
    if (x1 == line_.x1 && y1 == line_.y1 && x2 == line_.x2 && y2 == line_.y2 && amplitude == line_.amplitude &&
        PhaseUnchanged(degrees))
        return true;
    const float phase = PhaseRadians(degrees);
    Commit([&] {
        line_.x1 = x1;
        line_.y1 = y1;
        line_.x2 = x2;
        line_.y2 = y2;
        line_.amplitude = amplitude;
        line_.phaseShift = phase;
    });
    return true;
}

} // namespace ond
