#pragma once
// Properties of a row of point exciters on a segment: start and end point, number of exciters, amplitude, phase shift.

#include "app/dialogs/CExciterDialog.h"

namespace ond {

class ErregerAufLinie;

class CAufLinieEigenschaften : public CExciterDialog {
    Q_OBJECT
public:
    CAufLinieEigenschaften(COndariumDoc& doc, ErregerAufLinie& exciter, QWidget* parent = nullptr);

protected:
    bool Apply() override;

private:
    ErregerAufLinie& line_;
    CNumberEdit* x1_;
    CNumberEdit* y1_;
    CNumberEdit* x2_;
    CNumberEdit* y2_;
    CNumberEdit* count_;
};

} // namespace ond
