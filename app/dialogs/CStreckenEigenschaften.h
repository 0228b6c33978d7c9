#pragma once
// Properties of a segment exciter: end points, interpolation count, amplitude, phase shift.

#include "app/dialogs/CLineExciterDialog.h"

namespace ond {

class ErregerStrecke;

class CStreckenEigenschaften : public CLineExciterDialog {
    Q_OBJECT
public:
    CStreckenEigenschaften(COndariumDoc& doc, ErregerStrecke& exciter, QWidget* parent = nullptr);
};

} // namespace ond
