#pragma once
// Properties of a segment exciter: end points, interpolation count, amplitude, phase shift.

#include "app/dialogs/CExciterDialog.h"

namespace ond {

class ErregerStrecke;

class CStreckenEigenschaften : public CExciterDialog {
    Q_OBJECT
public:
    CStreckenEigenschaften(COndariumDoc& doc, ErregerStrecke& exciter, QWidget* parent = nullptr);

protected:
    bool Apply() override;

private:
    ErregerStrecke& line_;
    CNumberEdit* x1_;
    CNumberEdit* y1_;
    CNumberEdit* x2_;
    CNumberEdit* y2_;
    CNumberEdit* count_;
};

} // namespace ond
