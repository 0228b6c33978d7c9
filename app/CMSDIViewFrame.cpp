#include "app/CMSDIViewFrame.h"

#include "app/CDocTemplate.h"

namespace ond {

CMSDIViewFrame::CMSDIViewFrame(const CDocTemplate& docTemplate, QWidget* view, CCommandTarget* viewCommands)
    : template_(docTemplate), viewCommands_(viewCommands)
{
    setWidget(view);
    setAttribute(Qt::WA_DeleteOnClose);
}

int CMSDIViewFrame::MenuId() const { return template_.ResourceId(); }

void CMSDIViewFrame::UpdateFrameTitle(int windowNumber)
{
    // The templates' own window-title field is empty; their document name
    // ("Didavu 0D", ...) tells the windows apart.
    QString caption = template_.GetDocString(CDocTemplate::WindowTitle);
    if (caption.isEmpty())
        caption = template_.GetDocString(CDocTemplate::DocName);
    if (windowNumber > 0)
        caption = QStringLiteral("%1:%2").arg(caption).arg(windowNumber);
    if (caption != windowTitle())
        setWindowTitle(caption);
}

} // namespace ond
