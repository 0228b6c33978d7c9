#include "app/CViewCommands.h"

#include "app/CommandIds.h"
#include "engine/CAnimationView.h"

namespace ond {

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
    if (ui.id == cmd::EditCopyPicture) {
        ui.enabled = CAnimationView::IsCopyImageEnabled();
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
    // Copying the picture is not offered by the animated views.
    return id == cmd::EditCopyPicture;
}

} // namespace ond
