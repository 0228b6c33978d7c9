#pragma once
// Properties of a line exciter: two points of the line, amplitude, phase shift.

#include "app/dialogs/CExciterDialog.h"

namespace ond {

class ErregerLinie;

class CLinienEigenschaften : public CExciterDialog {
    Q_OBJECT
public:
    CLinienEigenschaften(COndariumDoc& doc, ErregerLinie& exciter, QWidget* parent = nullptr);

protected:
    bool Apply() override;

private:
    ErregerLinie& line_;
    CNumberEdit* x1_;
    CNumberEdit* y1_;
    CNumberEdit* x2_;
    CNumberEdit* y2_;
};

} // namespace ond
