/*
 * Builds one QAction per command, first from the static table, then the recent-file slots and the
 * example scenes. It keeps them in a map keyed by command id and lists the ids in creation order.
 * Every action forwards its trigger as Triggered(id), so the router needs only that one signal.
 * The toolbar is filled from a fixed id list, and the buttons of commands without a tooltip get a
 * filter that drops tooltip events. SetRecentFiles and SetSceneOpen later rewrite the texts of the
 * recent-file and Exit actions.
 */
#include "app/CCommandCatalogue.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QToolBar>
#include <QToolButton>

#include "app/CStatusTips.h"
#include "app/CExampleScenes.h"
#include "app/CToolbarIcons.h"
#include "app/CommandIds.h"

namespace ond {

namespace {

using namespace cmd;

// A QKeyCombination is folded into one int so it fits the table's int shortcut field and
// QKeySequence's int constructor; keys without a modifier, such as Delete or F1, are given as
// plain Qt::Key values.
constexpr int Key(QKeyCombination k) { return k.toCombined(); }

// The table drives the constructor. QT_TRANSLATE_NOOP only marks the strings; tr() translates them
// when the actions are made, so the context string must stay "ond::CCommandCatalogue". The text
// after "\t" is only the key text shown in menus, and the shortcut field is what binds the key. A
// nullptr tooltip makes the button silent in FillToolbar.
const CCommandCatalogue::Entry kEntries[] = {
    {FileNew, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "&Neu\tStrg+N"), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Neu"), Key(Qt::CTRL | Qt::Key_N), false},
    {FileOpen, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Ö&ffnen...\tStrg+O"), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Öffnen"), Key(Qt::CTRL | Qt::Key_O), false},
    {FileSave, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "&Speichern\tStrg-S"), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Speichern"), Key(Qt::CTRL | Qt::Key_S), false},
    {FileSaveAs, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Speichern &unter..."), nullptr, 0, false},
    {AppExit, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "&Beenden\tAlt-F4"), nullptr, 0, false},
    {AppAbout, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Inf&o über Ondarium..."), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Info"), 0, false},
    {EditCopyPicture, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Bild &kopieren\tStrg-C"), nullptr, Key(Qt::CTRL | Qt::Key_C), false},
    {EditDelete, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Löschen\tEntf"), nullptr, Qt::Key_Delete, false},
    {EditSelectAll, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Alle selektieren\tStrg-A"), nullptr, Key(Qt::CTRL | Qt::Key_A), false},
    {EditProperties, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Eigenschaften..."), nullptr, 0, false},
    {EditSettings, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Einstellungen..."), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Einstellungen"), 0, false},
    {GlobalOptions, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Globale Optionen..."), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Globale Optionen..."), 0, false},
    {ToolSelect, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Selektion"), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Selektion"), 0, true},
    {ToolPan, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Verschieben"), nullptr, 0, true},
    {ToolZoom, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Zoom"), nullptr, 0, true},
    {ToolPointExciter, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Punkterreger"), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Punkterreger"), 0, true},
    {ToolExcitersOnLine, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Punkterreger-Kette"), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Punkterreger-Kette"), 0, true},
    {ToolNGonExciter, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Erreger im N-Eck"), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Punkterreger im n-Eck"), 0, true},
    {ToolLineExciter, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Linienerreger"), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Linienerreger"), 0, true},
    {ToolSegmentExciter, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Streckenerreger"), nullptr, 0, true},
    {ToolPointObserver, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Punktbeobachter"), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Punktbeobachter"), 0, true},
    {ToolSegmentObserver, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Linienbeobachter"), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Linienbeobachter"), 0, true},
    {ToolHalfCircleScreen, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Halbkreis-Schirm"), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Halbkreisbeobachter"), 0, true},
    {Tool2DObserver, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "2D-Beobachter"), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "2D-Beobachter (Ausschnitt)"), 0, true},
    {Tool3DObserver, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "3D-Beobachter"), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "3D-Ansicht"), 0, true},
    {RunForward, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Vorwärts"), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Vorwärts"), 0, true},
    {Stop, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Stop"), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Stopp"), 0, true},
    {RunBackward, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Rückwärts"), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Rückwärts"), 0, true},
    {DisplayState, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Zustand"), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Zustand"), 0, true},
    {DisplayAmplitude, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Amplitude"), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Amplitude"), 0, true},
    {DisplayIntensity, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Intensität"), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Intensität"), 0, true},
    {DisplayPhase, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Phasenverschiebung"), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Phasenverschiebung"), 0, true},
    {DisplayPhasorDiagram, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Zeigerdiagramm"), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Zeigerdiagramm"), 0, true},
    {UpdateFps, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "fps aktualisieren"), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "fps aktualisieren"), 0, false},
    {WindowCascade, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Ü&berlappend"), nullptr, 0, false},
    {WindowTile, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "&Nebeneinander"), nullptr, 0, false},
    {WindowCloseObservers, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Alle Beobachter &schließen"), nullptr, 0, false},
    {ViewHome, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "&Ursprünglicher Ausschnitt\tStrg+0"), nullptr, Key(Qt::CTRL | Qt::Key_0), false},
    {HelpQuickGuide, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "&Kurzanleitung\tF1"), nullptr, Qt::Key_F1, false},
    {EditUndo, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "&Rückgängig\tStrg-Z"), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Rückgängig"), Key(Qt::CTRL | Qt::Key_Z), false},
    {EditRedo, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "&Wiederherstellen\tStrg-Y"), QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Wiederherstellen"), Key(Qt::CTRL | Qt::Key_Y), false},
    {ExportPicture, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "Bild &exportieren..."), nullptr, 0, false},
    {ExportAnimation, QT_TRANSLATE_NOOP("ond::CCommandCatalogue", "&Animation exportieren..."), nullptr, 0, false},
};

// Swallows tooltip requests of the buttons that have no tooltip text (Qt
// would otherwise show the menu text).
class SilentToolTip : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning true consumes the event, so no tooltip appears; every other event goes on to
        // the base class filter.
        if (event->type() == QEvent::ToolTip)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Creation order matters: the table entries, then kRecentShown recent-file slots, then the
// examples. SetRecentFiles and the Redo shortcut below look up actions that must already exist.
CCommandCatalogue::CCommandCatalogue(QObject* parent) : QObject(parent)
{
    for (const Entry& e : kEntries) {
        // Parenting to the catalogue makes it own every action.
        auto* a = new QAction(tr(e.menuText), this);
        a->setCheckable(e.checkable);
        if (e.shortcut)
            a->setShortcut(QKeySequence(e.shortcut));
        if (e.toolTip) {
            a->setToolTip(tr(e.toolTip));
            // Only entries with a tooltip land in toolTips_, so ToolTip() returns empty for the
            // rest, and FillToolbar uses that to pick the silent buttons.
            toolTips_[e.id] = tr(e.toolTip);
        }
        // The status tip is derived from the already translated menu text.
        a->setStatusTip(CStatusTips::For(e.id, a->text()));
        a->setIcon(CToolbarIcons::Icon(e.id));
        a->setData(e.id);
        const int id = e.id;
        // The id is captured by value, so each action reports its own id; the checked argument of
        // triggered is ignored.
        connect(a, &QAction::triggered, this, [this, id] { emit Triggered(id); });
        actions_[e.id] = a;
        ids_.push_back(e.id);
    }
    // Recent-file slots get ids FileMru1, FileMru1+1, and so on, and start without text;
    // SetRecentFiles gives them text and visibility.
    for (int i = 0; i < kRecentShown; ++i) {
        const int id = FileMru1 + i;
        auto* a = new QAction(this);
        a->setData(id);
        connect(a, &QAction::triggered, this, [this, id] { emit Triggered(id); });
        actions_[id] = a;
        ids_.push_back(id);
    }
    // With an empty list, slot 1 shows the "Letzte Datei" placeholder and the other slots are
    // hidden.
    SetRecentFiles({});
    // Bounded both by the number of example entries and by the id range up to FileExampleLast, so
    // examples beyond the range get no action. Entry i maps to id FileExample1+i.
    for (int i = 0; i < static_cast<int>(CExampleScenes::Entries().size()) && FileExample1 + i <= FileExampleLast;
         ++i) {
        const int id = FileExample1 + i;
        auto* a = new QAction(CExampleScenes::Title(i), this);
        // '&' is stripped for the status tip because a mnemonic marker must not show there.
        a->setStatusTip(tr("Öffnet das Beispiel „%1“ als neue, unbenannte Szene.")
                            .arg(CExampleScenes::Title(i).remove(QLatin1Char('&'))));
        a->setData(id);
        connect(a, &QAction::triggered, this, [this, id] { emit Triggered(id); });
        actions_[id] = a;
        ids_.push_back(id);
    }
    // Redo answers to both usual keys.
    Action(EditRedo)->setShortcuts({QKeySequence(Key(Qt::CTRL | Qt::Key_Y)),
                                    QKeySequence(Key(Qt::CTRL | Qt::SHIFT | Qt::Key_Z))});
}

// Returns nullptr for an unknown id. The callers in this class pass only ids that the constructor
// always creates.
QAction* CCommandCatalogue::Action(int id) const
{
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

QString CCommandCatalogue::ToolTip(int id) const
{
    auto it = toolTips_.find(id);
    return it == toolTips_.end() ? QString() : it->second;
}

const std::vector<int>& CCommandCatalogue::ToolbarLayout()
{
    // Built once on first call. Every nonzero id here has an entry in kEntries, so FillToolbar
    // always finds an action.
    static const std::vector<int> layout = {
        FileNew,           FileOpen,          FileSave,
        0,                 EditUndo,          EditRedo,
        0,                 ToolSelect,        ToolPan,
        ToolZoom,          0,                 EditCopyPicture,
        0,                 ToolPointExciter,  ToolExcitersOnLine,
        ToolNGonExciter,   ToolLineExciter,   ToolSegmentExciter,
        ToolPointObserver, ToolSegmentObserver, ToolHalfCircleScreen,
        Tool2DObserver,    Tool3DObserver,    0,
        RunBackward,       Stop,              RunForward,
        0,                 DisplayState,      DisplayAmplitude,
        DisplayIntensity,  DisplayPhase,      DisplayPhasorDiagram,
        0,
        EditSettings,      GlobalOptions,     0,
        AppAbout,          UpdateFps,
    };
    return layout;
}

void CCommandCatalogue::FillToolbar(QToolBar* toolbar) const
{
    // One filter object serves all silent buttons; as a child of the toolbar it lives as long as
    // the buttons it watches.
    auto* silent = new SilentToolTip(toolbar);
    for (int id : ToolbarLayout()) {
        if (id == 0) {
            toolbar->addSeparator();
            continue;
        }
        QAction* a = Action(id);
        toolbar->addAction(a);
        if (ToolTip(id).isEmpty()) {
            // The tooltip event goes to the button widget the toolbar made for the action, not to
            // the action, so the filter is installed there.
            if (QWidget* button = toolbar->widgetForAction(a))
                button->installEventFilter(silent);
        }
    }
}

// Shows at most kRecentShown paths and ignores the rest. For two paths, slots 1 and 2 read "&1
// a.onx" and "&2 b.onx" and slots 3 and 4 are hidden. For none, slot 1 shows the placeholder.
void CCommandCatalogue::SetRecentFiles(const QStringList& paths)
{
    for (int i = 0; i < kRecentShown; ++i) {
        QAction* a = Action(FileMru1 + i);
        if (i < paths.size()) {
            // The mnemonic number, then the file name; '&' in names must not
            // turn into a mnemonic.
            QString name = QFileInfo(paths[i]).fileName();
            // Doubling makes a literal ampersand, so "R&D.onx" becomes "&1 R&&D.onx" and shows as
            // "1 R&D.onx".
            name.replace(QLatin1Char('&'), QStringLiteral("&&"));
            a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
            // The full path, which the menu text drops, is kept as the tooltip.
            a->setToolTip(paths[i]);
            a->setVisible(true);
        } else if (i == 0) {
            a->setText(tr("Letzte Datei"));
            a->setVisible(true);
        } else {
            a->setVisible(false);
        }
    }
}

void CCommandCatalogue::SetSceneOpen(bool open)
{
    // The translated Exit text with its "\tAlt-F4" key text is used only while a scene is open.
    Action(AppExit)->setText(open ? tr("&Beenden\tAlt-F4") : tr("&Beenden"));
}

} // namespace ond
