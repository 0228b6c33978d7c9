#include "views/GlTopLevel.h"

#include "views/GlProbe.h"

#include <QOpenGLWidget>

namespace ond {

void GlTopLevel::Prepare(QWidget* topLevel)
{
    if (topLevel == nullptr || !GlProbe::Available())
        return;
    // Never shown, so it never makes a context of its own; its presence is
    // what the window is created for.
    auto* marker = new QOpenGLWidget(topLevel);
    marker->setObjectName(QStringLiteral("glCapableTopLevel"));
    marker->hide();
}

} // namespace ond
