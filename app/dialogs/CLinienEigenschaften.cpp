#include "app/dialogs/CLinienEigenschaften.h"

#include "model/ErregerLinie.h"

namespace ond {

// Line exciter dialog. The exciter is passed both as the edited exciter and as the line holding
// its points, with ungrouped x1/y1/x2/y2 fields and no count.
CLinienEigenschaften::CLinienEigenschaften(COndariumDoc& doc, ErregerLinie& exciter, QWidget* parent)
    : CLineExciterDialog(tr("Eigenschaften Linienerreger"), doc, exciter, exciter,
                         {{}, {}, QStringLiteral("x1:"), QStringLiteral("y1:"), QStringLiteral("x2:"), QStringLiteral("y2:")},
                         std::nullopt, parent)
{
}

} // namespace ond
