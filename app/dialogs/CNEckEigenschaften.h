#pragma once
// Properties of a ring of point exciters on the corners of a regular n-gon: centre, one corner, number of corners, amplitude, phase shift.

#include "app/dialogs/CLineExciterDialog.h"

namespace ond {

class ErregerNEck;

class CNEckEigenschaften : public CLineExciterDialog {
    Q_OBJECT
public:
    CNEckEigenschaften(COndariumDoc& doc, ErregerNEck& exciter, QWidget* parent = nullptr);
};

} // namespace ond
