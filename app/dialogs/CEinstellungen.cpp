#include "app/dialogs/CEinstellungen.h"

#include <QCheckBox>

#include "app/dialogs/CFieldValidator.h"
#include "app/dialogs/CNumberEdit.h"
#include "model/COndariumDoc.h"

namespace ond {

CEinstellungen::CEinstellungen(COndariumDoc& doc, QWidget* parent)
    : CPropertyDialog(tr("Einstellungen"), parent), doc_(doc)
{
    wavelength_ = AddField(1003, tr("Didavulänge:"));
    frequency_ = AddField(1007, tr("Frequenz (Hz):"));
    damping_ = AddCheck(1004, tr("Abschwächung"));
    wavelength_->SetFloat(doc.GetWavelength());
    frequency_->SetFloat(doc.GetFrequency());
    damping_->setChecked(doc.GetDamping() != 0);
}

bool CEinstellungen::Apply()
{
    CFieldValidator v(this);
    float wavelength = 0, frequency = 0;
    if (!(v.Float(wavelength_, wavelength, 1e-10f, 1e10f) && v.Float(frequency_, frequency, 1e-10f, 1000.0f)))
        return false;
    const std::int32_t damping = damping_->isChecked() ? 1 : 0;
    const bool fieldChanged = wavelength != doc_.GetWavelength() || damping != doc_.GetDamping();
    const bool frequencyChanged = frequency != doc_.GetFrequency();
    doc_.SetWavelength(wavelength);
    doc_.SetFrequency(frequency);
    doc_.SetDamping(damping);
    if (fieldChanged) {
        doc_.NotifySettingsChanged();
    } else if (frequencyChanged) {
        // The worker picks the frequency up in its next frame and the field
        // stays valid, so nothing is sent; but the scene file holds the
        // frequency, so the change must not be lost silently on close.
        doc_.SetModified();
        doc_.NotifyEdited(SceneEdit::Settings);
    }
    MarkAllApplied();
    return true;
}

} // namespace ond
