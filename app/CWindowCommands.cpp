/*
 * Enables and runs the window commands through the application object. Cascade and tile act on the
 * main frame's MDI area and are enabled only while a main frame exists. Closing observers is
 * enabled only while the application lists observer frames.
 */
#include "app/CWindowCommands.h"

#include <QMdiArea>

#include "app/CMSDIWinApp.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"

namespace ond {

bool CWindowCommands::OnUpdateCommand(CCmdUI& ui)
{
    switch (ui.id) {
    case cmd::WindowCascade:
    case cmd::WindowTile:
        ui.enabled = app_.MainFrame() != nullptr;
        return true;
    case cmd::WindowCloseObservers:
        ui.enabled = !app_.ObserverFrames().empty();
        return true;
    default:
        return false;
    }
}

bool CWindowCommands::OnCommand(int id)
{
    switch (id) {
    case cmd::WindowCascade:
        // Assumes a main frame exists, which is the condition under which OnUpdateCommand enables
        // this command.
        app_.MainFrame()->MdiArea()->cascadeSubWindows();
        return true;
    case cmd::WindowTile:
        app_.MainFrame()->MdiArea()->tileSubWindows();
        return true;
    case cmd::WindowCloseObservers:
        app_.CloseObserverWindows(false);
        return true;
    default:
        return false;
    }
}

} // namespace ond
