#pragma once
// Amplitude and phase shift for all selected exciters at once.

#include "app/dialogs/CPropertyDialog.h"

namespace ond {

class COndariumDoc;

class CEigenschaften : public CPropertyDialog {
    Q_OBJECT
public:
    // Preset with the smallest amplitude and phase shift (radians) of the selection.
    CEigenschaften(COndariumDoc& doc, float amplitude, float phaseShift, QWidget* parent = nullptr);

protected:
    bool Apply() override;

private:
    COndariumDoc& doc_;
    float presetPhase_;
    CNumberEdit* amplitude_;
    CNumberEdit* phase_;
};

} // namespace ond
