#pragma once
// The scene's wave settings: wavelength, frequency and the damping switch.

#include "app/dialogs/CPropertyDialog.h"

namespace ond {

class COndariumDoc;

class CEinstellungen : public CPropertyDialog {
    Q_OBJECT
public:
    explicit CEinstellungen(COndariumDoc& doc, QWidget* parent = nullptr);

protected:
    bool Apply() override;

private:
    COndariumDoc& doc_;
    CNumberEdit* wavelength_;
    CNumberEdit* frequency_;
    QCheckBox* damping_;
};

} // namespace ond
