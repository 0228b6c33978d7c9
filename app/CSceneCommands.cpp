/*
 * Maps the scene's menu commands onto the open document. OnUpdateCommand sets the enabled state,
 * check mark and text for each id, and OnCommand carries the command out. Both return false for
 * ids they don't handle, so the caller can pass those on. Tool-mode ids are recognised through
 * cmd::ToolModeOf before the switch. Reads of the scene's object lists take doc_.SceneLock(),
 * while undo and redo go through history_.
 */
#include "app/CSceneCommands.h"

#include <mutex>

#include "app/CMSDIWinApp.h"
#include "app/CommandIds.h"
#include "model/COndariumDoc.h"

namespace ond {

bool CSceneCommands::OnUpdateCommand(CCmdUI& ui)
{
    // A negative result means the id is not a tool command.
    const int tool = cmd::ToolModeOf(ui.id);
    if (tool >= 0) {
        ui.checked = doc_.GetToolMode() == tool;
        return true;
    }
    if (ui.id == cmd::EditUndo || ui.id == cmd::EditRedo)
        return UpdateHistoryCommand(ui);
    switch (ui.id) {
    case cmd::FileSave:
    case cmd::FileSaveAs:
    case cmd::EditDelete:
    case cmd::EditSettings:
        return true;
    case cmd::EditSelectAll: {
        // The object list is read under the scene lock, like the other list reads in this file.
        std::lock_guard lock(doc_.SceneLock());
        ui.enabled = !doc_.GetObjects().empty();
        return true;
    }
    case cmd::EditProperties:
        ui.enabled = doc_.GetSelectedCount() > 0;
        return true;
    case cmd::RunForward:
        // Checked only while running with a direction of exactly +1; -1 checks RunBackward
        // instead.
        ui.checked = !doc_.IsStopped() && doc_.GetDirection() == 1.0f;
        return true;
    case cmd::RunBackward:
        ui.checked = !doc_.IsStopped() && doc_.GetDirection() == -1.0f;
        return true;
    case cmd::Stop: {
        std::lock_guard lock(doc_.SceneLock());
        // Shows as checked only when the scene is stopped and has exciters that could run.
        ui.checked = doc_.IsStopped() && !doc_.GetExciters().empty();
        return true;
    }
    default:
        return false;
    }
}

bool CSceneCommands::UpdateHistoryCommand(CCmdUI& ui)
{
    const bool undo = ui.id == cmd::EditUndo;
    bool placing;
    {
        std::lock_guard lock(doc_.SceneLock());
        // The lock is held only for this check, not while the labels are built below.
        placing = !doc_.GetMovingExciters().empty();
    }
    // Not in the middle of a placement or drag: the history has no step for it yet.
    ui.enabled = !placing && (undo ? history_.CanUndo() : history_.CanRedo());
    const QString label = undo ? history_.UndoLabel() : history_.RedoLabel();
    QString text = undo ? tr("&Rückgängig") : tr("&Wiederherstellen");
    if (!label.isEmpty())
        text += QStringLiteral(": ") + label;
    // Example: with undo label L, the text becomes "&Rückgängig: L" followed by a tab and
    // "Strg-Z"; with no label, the colon part is left out.
    text += undo ? tr("\tStrg-Z") : tr("\tStrg-Y");
    ui.text = text.toStdString();
    return true;
}

bool CSceneCommands::OnCommand(int id)
{
    const int tool = cmd::ToolModeOf(id);
    if (tool >= 0) {
        doc_.SetToolMode(tool);
        return true;
    }
    switch (id) {
    case cmd::FileSave:
        app_.SaveDocument(false);
        return true;
    case cmd::FileSaveAs:
        app_.SaveDocument(true);
        return true;
    case cmd::EditDelete:
        // Selected observers go with their windows, exciters with the scene's list.
        app_.CloseObserverWindows(true);
        doc_.DeleteSelection();
        return true;
    case cmd::EditUndo:
        history_.Undo();
        return true;
    case cmd::EditRedo:
        history_.Redo();
        return true;
    case cmd::EditSelectAll:
        doc_.SelectAll();
        return true;
    case cmd::EditProperties:
        doc_.EditSelectionProperties();
        return true;
    case cmd::EditSettings:
        doc_.EditSettings();
        return true;
    case cmd::RunForward:
        doc_.RunForward();
        return true;
    case cmd::RunBackward:
        doc_.RunBackward();
        return true;
    case cmd::Stop:
        doc_.StopAnimation();
        return true;
    default:
        return false;
    }
}

} // namespace ond
