/*
 * Configures the shared line-exciter dialog for a row of exciters. It passes the exciter for both
 * object parameters, gives labels for the start and end points, and adds a count field titled
 * "Anzahl Erreger" bound to exciter.count.
 */
#include "app/dialogs/CAufLinieEigenschaften.h"

#include "model/ErregerAufLinie.h"

namespace ond {

CAufLinieEigenschaften::CAufLinieEigenschaften(COndariumDoc& doc, ErregerAufLinie& exciter, QWidget* parent)
    : CLineExciterDialog(tr("Eigenschaften Erreger auf Linie"), doc, exciter, exciter,
                         {tr("Anfangspunkt"), tr("Endpunkt"), QStringLiteral("x:"),
                          QStringLiteral("y:"), QStringLiteral("x:"), QStringLiteral("y:")},
                         Count{1013, tr("Anzahl Erreger:"), &exciter.count, 2, 100}, parent)
{
}

} // namespace ond
