#pragma once
// Properties of a point exciter: position, amplitude, phase shift.

#include "app/dialogs/CExciterDialog.h"

namespace ond {

class ErregerPunkt;

class CPunktEigenschaften : public CExciterDialog {
    Q_OBJECT
public:
    CPunktEigenschaften(COndariumDoc& doc, ErregerPunkt& exciter, QWidget* parent = nullptr);

protected:
    bool Apply() override;

private:
    ErregerPunkt& point_;
    CNumberEdit* x_;
    CNumberEdit* y_;
};

} // namespace ond
