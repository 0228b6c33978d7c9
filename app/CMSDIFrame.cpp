#include "app/CMSDIFrame.h"

#include <QCloseEvent>
#include <QPointer>
#include <QTimer>

#include "app/CMSDIWinApp.h"

namespace ond {

CMSDIFrame::CMSDIFrame(CMSDIWinApp& app, QWidget* view, CCommandTarget* viewCommands)
    : app_(app), viewCommands_(viewCommands)
{
    setWidget(view);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void CMSDIFrame::closeEvent(QCloseEvent* event)
{
    if (closeAllowed_) {
        event->accept();
        return;
    }
    event->ignore();
    // Closing the scene destroys this window, so it must not happen inside
    // this window's own event handler.
    CMSDIWinApp* app = &app_;
    QTimer::singleShot(0, app, [app] { app->CloseCurrentDocument(); });
}

} // namespace ond
