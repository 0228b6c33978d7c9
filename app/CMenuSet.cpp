/*
 * Builds every menu bar once from the catalogue's actions: bar 128 for when no scene is open, and
 * bars 129 to 132 for an open scene. The scene bars differ only in which items they include and in
 * what order. Each bar reuses the same QAction objects, so one enable, check or text change shows
 * in every bar. Menus returns the stored list for an id, and CMainFrame swaps whole lists on its
 * menu bar.
 */
#include "app/CMenuSet.h"

#include <QAction>
#include <QMenu>

#include "app/CCommandCatalogue.h"
#include "app/CommandIds.h"

namespace ond {

using namespace cmd;

CMenuSet::CMenuSet(const CCommandCatalogue& commands, QWidget* parent) : commands_(commands), parent_(parent)
{
    // All five bars are built up front, so switching bars never creates menus.
    menus_[128] = BuildNoScene();
    for (int id : {129, 130, 131, 132})
        menus_[id] = BuildScene(id);
}

const QList<QMenu*>& CMenuSet::Menus(int menuId) const
{
    auto it = menus_.find(menuId);
    // An unknown id gets the no-scene bar; at(128) cannot throw because the constructor always
    // fills that entry.
    return it == menus_.end() ? menus_.at(128) : it->second;
}

QMenu* CMenuSet::NewMenu(const QString& title)
{
    // The menus are children of parent_ and live as long as it does, whichever bar is showing.
    auto* menu = new QMenu(title, parent_);
    return menu;
}

// 0 adds a separator.
void CMenuSet::Add(QMenu* menu, std::initializer_list<int> ids)
{
    for (int id : ids) {
        if (id == 0)
            menu->addSeparator();
        else
            menu->addAction(commands_.Action(id));
    }
}

void CMenuSet::AddExamples(QMenu* file)
{
    QMenu* examples = file->addMenu(tr("&Beispiele"));
    // Ids in the example range without an action are skipped, which leaves no empty entries.
    for (int id = FileExample1; id <= FileExampleLast; ++id)
        if (QAction* a = commands_.Action(id))
            examples->addAction(a);
}

QList<QMenu*> CMenuSet::BuildNoScene()
{
    QMenu* file = NewMenu(tr("&Datei"));
    Add(file, {FileNew, FileOpen});
    AddExamples(file);
    Add(file, {0});
    // The recent-file slots are consecutive ids starting at FileMru1, one for each of the
    // kRecentShown entries.
    for (int i = 0; i < CCommandCatalogue::kRecentShown; ++i)
        Add(file, {FileMru1 + i});
    Add(file, {0, AppExit});
    QMenu* edit = NewMenu(tr("Bearbeiten"));
    Add(edit, {GlobalOptions});
    QMenu* help = NewMenu(tr("&?"));
    Add(help, {HelpQuickGuide, 0, AppAbout});
    return {file, edit, help};
}

QList<QMenu*> CMenuSet::BuildScene(int menuId)
{
    QMenu* file = NewMenu(tr("&Datei"));
    Add(file, {FileNew, FileOpen});
    AddExamples(file);
    // Saving and export appear only on the scene bars.
    Add(file, {FileSave, FileSaveAs, 0, ExportPicture, ExportAnimation, 0});
    for (int i = 0; i < CCommandCatalogue::kRecentShown; ++i)
        Add(file, {FileMru1 + i});
    Add(file, {0, AppExit});

    QMenu* edit = NewMenu(tr("Bearbeiten"));
    Add(edit, {EditUndo, EditRedo, 0});
    Add(edit, {EditCopyPicture, EditDelete, 0, ToolSelect, EditSelectAll, 0, ToolPointExciter, ToolNGonExciter,
               ToolLineExciter, ToolSegmentExciter, 0});
    // Bar 130 lists the screen and the 2D/3D observers before the point and segment observers,
    // with a separator between them. The other scene bars use the reverse order and no separator.
    if (menuId == 130)
        Add(edit, {ToolHalfCircleScreen, Tool2DObserver, Tool3DObserver, 0, ToolPointObserver, ToolSegmentObserver});
    else
        Add(edit, {ToolPointObserver, ToolSegmentObserver, ToolHalfCircleScreen, Tool2DObserver, Tool3DObserver});
    Add(edit, {0});
    // Properties, pan/zoom and ViewHome belong to bar 131 alone, and the phasor diagram to bar 129
    // alone.
    if (menuId == 131)
        Add(edit, {EditProperties});
    Add(edit, {EditSettings, GlobalOptions});

    QMenu* view = NewMenu(tr("&Ansicht"));
    if (menuId == 131)
        Add(view, {ToolPan, ToolZoom, 0});
    Add(view, {RunForward, Stop, RunBackward, 0, DisplayState, DisplayAmplitude, DisplayIntensity, DisplayPhase});
    if (menuId == 129)
        Add(view, {DisplayPhasorDiagram});
    if (menuId == 131)
        Add(view, {0, ViewHome});

    // The open windows follow the fixed items (CWindowMenu fills them in).
    QMenu* window = NewMenu(tr("&Fenster"));
    // The CMainFrame constructor looks for this object name to attach a CWindowMenu.
    window->setObjectName(QStringLiteral("windowMenu"));
    Add(window, {WindowCascade, WindowTile, WindowCloseObservers});

    QMenu* help = NewMenu(tr("&?"));
    Add(help, {HelpQuickGuide, 0, AppAbout});
    return {file, edit, view, window, help};
}

} // namespace ond
