#pragma once
// Properties of a line exciter: two points, amplitude, phase shift.

#include "app/dialogs/CLineExciterDialog.h"

namespace ond {

class ErregerLinie;

class CLinienEigenschaften : public CLineExciterDialog {
    Q_OBJECT
public:
    CLinienEigenschaften(COndariumDoc& doc, ErregerLinie& exciter, QWidget* parent = nullptr);
};

} // namespace ond
