/*
 * Shared base of the single-exciter dialogs. It adds the amplitude and phase fields, reads them
 * through a CFieldValidator, decides whether the phase really changed and commits edits. Derived
 * dialogs call AddAmplitudeAndPhase after adding their own fields, and call Commit from their
 * Apply.
 */
#include "app/dialogs/CExciterDialog.h"

#include <mutex>

#include "app/dialogs/CFieldValidator.h"
#include "app/dialogs/CNumberEdit.h"
#include "model/COndariumDoc.h"
#include "model/Erreger.h"

namespace ond {

CExciterDialog::CExciterDialog(const QString& title, COndariumDoc& doc, Erreger& exciter, QWidget* parent)
    : CPropertyDialog(title, parent), doc_(doc), exciter_(exciter)
{
}

void CExciterDialog::AddAmplitudeAndPhase()
{
    amplitude_ = AddField(1022, tr("Amplitude:"));
    phase_ = AddField(1006, tr("Phasenverschiebung:"));
    amplitude_->SetFloat(exciter_.amplitude);
    phase_->SetFloat(exciter_.phaseShift * kRadToDeg);
}

bool CExciterDialog::ReadAmplitudeAndPhase(CFieldValidator& v, float& amplitude, float& degrees) const
{
    return v.Float(amplitude_, amplitude, 0.0f, 1e10f) && v.Float(phase_, degrees);
}

bool CExciterDialog::PhaseUnchanged(float degrees) const
{
    if (phase_->IsUntouched())
        return true;
    // Widening to long double keeps the product from being rounded to float before the comparison,
    // so only an exact match with the stored radians counts as unchanged.
    return static_cast<long double>(degrees) * static_cast<long double>(kDegToRad) ==
           static_cast<long double>(exciter_.phaseShift);
}

float CExciterDialog::PhaseRadians(float degrees) const
{
    return phase_->IsUntouched() ? exciter_.phaseShift : degrees * kDegToRad;
}

void CExciterDialog::Commit(const std::function<void()>& write)
{
    std::unique_ptr<Erreger> old = exciter_.Clone();
    {
        // A frame may be cloning this exciter on the worker right now.
        std::lock_guard lock(doc_.SceneLock());
        write();
    }
    doc_.ReplaceExciter(*old, exciter_);
    MarkAllApplied();
}

} // namespace ond
