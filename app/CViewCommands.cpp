/*
 * Serves the display-mode, copy-picture and export commands for one animated view. Both handlers
 * first map the id through DisplayModeOf and claim a mode only when the view offers it. The
 * picture commands need the window widget and pass the view, the widget and its main window to
 * CPictureExport.
 */
#include "app/CViewCommands.h"

#include "app/CommandIds.h"
#include "app/CPictureExport.h"
#include "engine/CAnimationView.h"
#include "engine/CFieldView2D.h"

#include <QMainWindow>
#include <QWidget>

namespace ond {

// Turns menu ids into the engine's display-mode values. Any other id gives -1, which both handlers
// use to skip the mode test.
int CViewCommands::DisplayModeOf(int commandId)
{
    switch (commandId) {
    case cmd::DisplayState: return ond::DisplayState;
    case cmd::DisplayAmplitude: return ond::DisplayAmplitude;
    case cmd::DisplayIntensity: return ond::DisplayIntensity;
    case cmd::DisplayPhase: return ond::DisplayPhase;
    case cmd::DisplayPhasorDiagram: return ond::DisplayPhasorDiagram;
    default: return -1;
    }
}

bool CViewCommands::OnUpdateCommand(CCmdUI& ui)
{
    const int mode = DisplayModeOf(ui.id);
    // A mode the view does not offer is left to the route, which disables it.
    if (mode >= 0 && view_.HasDisplayMode(static_cast<unsigned>(mode))) {
        ui.checked = view_.IsDisplayModeChecked(static_cast<unsigned>(mode));
        return true;
    }
    // Returning true here settles the state in this view, so without a widget these commands are
    // disabled rather than passed on.
    if (ui.id == cmd::EditCopyPicture || ui.id == cmd::ExportPicture) {
        ui.enabled = widget_ != nullptr;
        return true;
    }
    if (ui.id == cmd::ExportAnimation) {
        // Offered only when the view is a 2D field view, as checked by dynamic_cast.
        ui.enabled = widget_ != nullptr && dynamic_cast<CFieldView2D*>(&view_) != nullptr;
        return true;
    }
    return false;
}

bool CViewCommands::OnCommand(int id)
{
    const int mode = DisplayModeOf(id);
    if (mode >= 0 && view_.HasDisplayMode(static_cast<unsigned>(mode))) {
        view_.SetDisplayMode(static_cast<unsigned>(mode));
        return true;
    }
    // Null when there is no widget or its top-level window is not a QMainWindow.
    auto* window = widget_ ? qobject_cast<QMainWindow*>(widget_->window()) : nullptr;
    switch (id) {
    case cmd::EditCopyPicture:
        CPictureExport::CopyPicture(widget_);
        return true;
    case cmd::ExportPicture:
        CPictureExport::ExportPicture(view_, widget_, window);
        return true;
    case cmd::ExportAnimation:
        CPictureExport::ExportAnimation(view_, widget_, window);
        return true;
    default:
        return false;
    }
}

} // namespace ond
