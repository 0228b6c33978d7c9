/*
 * Sets one amplitude and phase shift on every selected exciter of the document. Apply validates
 * both fields and collects the selected exciters under the scene lock. For each exciter it then
 * clones the old state, writes the new values under the lock and hands old and new to
 * ReplaceExciter. The document is notified once at the end.
 */
#include "app/dialogs/CEigenschaften.h"

#include <mutex>
#include <vector>

#include "app/dialogs/CFieldValidator.h"
#include "app/dialogs/CNumberEdit.h"
#include "model/COndariumDoc.h"
#include "model/DocumentFile.h"
#include "model/Erreger.h"

namespace ond {

CEigenschaften::CEigenschaften(COndariumDoc& doc, float amplitude, float phaseShift, QWidget* parent)
    : CPropertyDialog(tr("Eigenschaften"), parent), doc_(doc), presetPhase_(phaseShift)
{
    amplitude_ = AddField(1005, tr("Intensität:"));
    phase_ = AddField(1006, tr("Phasenverschiebung:"));
    amplitude_->SetFloat(amplitude);
    phase_->SetFloat(phaseShift * kRadToDeg);
}

bool CEigenschaften::Apply()
{
    CFieldValidator v(this);
    float amplitude = 0, degrees = 0;
    // Negative amplitudes are allowed here; the bound keeps every scene
    // within what a saved file may hold.
    if (!(v.Float(amplitude_, amplitude, -DocumentFile::kMaxAmplitude, DocumentFile::kMaxAmplitude) &&
          v.Float(phase_, degrees)))
        return false;
    // An untouched phase field keeps the exact preset radians rather than converting its six-digit
    // degree text back. For example, 0.1 rad shows as 5.72958, and 5.72958 turned back into
    // radians is not exactly 0.1.
    const float phase = phase_->IsUntouched() ? presetPhase_ : degrees * kDegToRad;

    std::vector<Erreger*> selected;
    {
        std::lock_guard lock(doc_.SceneLock());
        for (Erreger* e : doc_.GetExciters())
            if (e->selected)
                selected.push_back(e);
    }
    // Only this thread removes exciters, so the pointers stay valid here.
    for (Erreger* e : selected) {
        std::unique_ptr<Erreger> old = e->Clone();
        {
            std::lock_guard lock(doc_.SceneLock());
            e->amplitude = amplitude;
            e->phaseShift = phase;
        }
        doc_.ReplaceExciter(*old, *e);
    }
    doc_.NotifySettingsChanged();
    presetPhase_ = phase;
    MarkAllApplied();
    return true;
}

} // namespace ond
