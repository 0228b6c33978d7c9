#include "app/dialogs/CNEckEigenschaften.h"

#include "model/ErregerNEck.h"

namespace ond {

// n-gon exciter dialog. The first point is the centre and the second a corner, each in its own
// group. The count field edits exciter.corners within 2 to 100.
CNEckEigenschaften::CNEckEigenschaften(COndariumDoc& doc, ErregerNEck& exciter, QWidget* parent)
    : CLineExciterDialog(tr("Eigenschaften Erreger im n-Eck"), doc, exciter, exciter,
                         {tr("Mittelpunkt"), tr("Punkt außen:"), QStringLiteral("x:"),
                          QStringLiteral("y:"), QStringLiteral("x:"), QStringLiteral("y:")},
                         Count{1013, tr("Anzahl Erreger:"), &exciter.corners, 2, 100}, parent)
{
}

} // namespace ond
