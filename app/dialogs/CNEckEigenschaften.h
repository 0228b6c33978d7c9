#pragma once
// Properties of a ring of point exciters on the corners of a regular n-gon: centre, one corner, number of corners, amplitude, phase shift.

#include "app/dialogs/CExciterDialog.h"

namespace ond {

class ErregerNEck;

class CNEckEigenschaften : public CExciterDialog {
    Q_OBJECT
public:
    CNEckEigenschaften(COndariumDoc& doc, ErregerNEck& exciter, QWidget* parent = nullptr);

protected:
    bool Apply() override;

private:
    ErregerNEck& line_;
    CNumberEdit* x1_;
    CNumberEdit* y1_;
    CNumberEdit* x2_;
    CNumberEdit* y2_;
    CNumberEdit* count_;
};

} // namespace ond
