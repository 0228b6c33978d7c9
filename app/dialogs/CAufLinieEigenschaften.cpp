#include "app/dialogs/CAufLinieEigenschaften.h"

#include "model/ErregerAufLinie.h"

namespace ond {

CAufLinieEigenschaften::CAufLinieEigenschaften(COndariumDoc& doc, ErregerAufLinie& exciter, QWidget* parent)
    : CLineExciterDialog(QStringLiteral("Eigenschaften Erreger auf Linie"), doc, exciter, exciter,
                         {QStringLiteral("Anfangspunkt"), QStringLiteral("Endpunkt"), QStringLiteral("x:"),
                          QStringLiteral("y:"), QStringLiteral("x:"), QStringLiteral("y:")},
                         Count{1013, QStringLiteral("Anzahl Erreger:"), &exciter.count, 2, 100}, parent)
{
}

} // namespace ond
