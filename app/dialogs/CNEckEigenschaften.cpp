#include "app/dialogs/CNEckEigenschaften.h"

#include "model/ErregerNEck.h"

namespace ond {

CNEckEigenschaften::CNEckEigenschaften(COndariumDoc& doc, ErregerNEck& exciter, QWidget* parent)
    : CLineExciterDialog(QStringLiteral("Eigenschaften Erreger im n-Eck"), doc, exciter, exciter,
                         {QStringLiteral("Mittelpunkt"), QStringLiteral("Punkt außen:"), QStringLiteral("x:"),
                          QStringLiteral("y:"), QStringLiteral("x:"), QStringLiteral("y:")},
                         Count{1013, QStringLiteral("Anzahl Erreger:"), &exciter.corners, 2, 100}, parent)
{
}

} // namespace ond
