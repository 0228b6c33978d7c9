/*
 * Point exciter dialog: x and y fields followed by amplitude and phase. Apply validates all four
 * values. It does nothing when each equals the exciter's current value, and otherwise writes them
 * through Commit.
 */
#include "app/dialogs/CPunktEigenschaften.h"

#include "app/dialogs/CFieldValidator.h"
#include "app/dialogs/CNumberEdit.h"
#include "model/ErregerPunkt.h"

namespace ond {

CPunktEigenschaften::CPunktEigenschaften(COndariumDoc& doc, ErregerPunkt& exciter, QWidget* parent)
    : CExciterDialog(tr("Eigenschaften Punkterreger"), doc, exciter, parent), point_(exciter)
{
    x_ = AddField(1007, QStringLiteral("x:"));
    y_ = AddField(1008, QStringLiteral("y:"));
    x_->SetFloat(exciter.x);
    y_->SetFloat(exciter.y);
    AddAmplitudeAndPhase();
}

bool CPunktEigenschaften::Apply()
{
    CFieldValidator v(this);
    float x = 0, y = 0, amplitude = 0, degrees = 0;
    if (!(v.Float(x_, x) && v.Float(y_, y) && ReadAmplitudeAndPhase(v, amplitude, degrees)))
        return false;
    // Returning true here still lets OK close the dialog, but no ReplaceExciter is sent and the
    // presets stay as they were.
    if (x == point_.x && y == point_.y && amplitude == point_.amplitude && PhaseUnchanged(degrees))
        return true;
    const float phase = PhaseRadians(degrees);
    Commit([&] {
        point_.x = x;
        point_.y = y;
        point_.amplitude = amplitude;
        point_.phaseShift = phase;
    });
    return true;
}

} // namespace ond
