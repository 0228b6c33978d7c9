/*
 * Segment exciter dialog: ungrouped end-point fields, then an interpolation count from 1 to 100
 * written to exciter.interpolation, then amplitude and phase.
 */
#include "app/dialogs/CStreckenEigenschaften.h"

#include "model/ErregerStrecke.h"

namespace ond {

CStreckenEigenschaften::CStreckenEigenschaften(COndariumDoc& doc, ErregerStrecke& exciter, QWidget* parent)
    : CLineExciterDialog(tr("Eigenschaften Streckenerreger"), doc, exciter, exciter,
                         {{}, {}, QStringLiteral("x1:"), QStringLiteral("y1:"), QStringLiteral("x2:"), QStringLiteral("y2:")},
                         Count{1007, tr("Interpolation:"), &exciter.interpolation, 1, 100}, parent)
{
}

} // namespace ond
