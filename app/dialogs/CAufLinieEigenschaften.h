#pragma once
// Properties of a row of point exciters on a segment: start and end point, number of exciters, amplitude, phase shift.

#include "app/dialogs/CLineExciterDialog.h"

namespace ond {

class ErregerAufLinie;

class CAufLinieEigenschaften : public CLineExciterDialog {
    Q_OBJECT
public:
    CAufLinieEigenschaften(COndariumDoc& doc, ErregerAufLinie& exciter, QWidget* parent = nullptr);
};

} // namespace ond
