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

constexpr int Key(QKeyCombination k) { return k.toCombined(); }

const CCommandCatalogue::Entry kEntries[] = {
    {FileNew, "&Neu\tStrg+N", "Neu", Key(Qt::CTRL | Qt::Key_N), false},
    {FileOpen, "Ö&ffnen...\tStrg+O", "Öffnen", Key(Qt::CTRL | Qt::Key_O), false},
    {FileSave, "&Speichern\tStrg-S", "Speichern", Key(Qt::CTRL | Qt::Key_S), false},
    {FileSaveAs, "Speichern &unter...", nullptr, 0, false},
    {AppExit, "&Beenden\tAlt-F4", nullptr, 0, false},
    {AppAbout, "Inf&o über Ondarium...", "Info", 0, false},
    {EditCopyPicture, "Bild &kopieren\tStrg-C", nullptr, Key(Qt::CTRL | Qt::Key_C), false},
    {EditDelete, "Löschen\tEntf", nullptr, Qt::Key_Delete, false},
    {EditSelectAll, "Alle selektieren\tStrg-A", nullptr, Key(Qt::CTRL | Qt::Key_A), false},
    {EditProperties, "Eigenschaften...", nullptr, 0, false},
    {EditSettings, "Einstellungen...", "Einstellungen", 0, false},
    {GlobalOptions, "Globale Optionen...", "Globale Optionen...", 0, false},
    {ToolSelect, "Selektion", "Selektion", 0, true},
    {ToolPan, "Verschieben", nullptr, 0, true},
    {ToolZoom, "Zoom", nullptr, 0, true},
    {ToolPointExciter, "Punkterreger", "Punkterreger", 0, true},
    {ToolExcitersOnLine, "Punkterreger-Kette", "Punkterreger-Kette", 0, true},
    {ToolNGonExciter, "Erreger im N-Eck", "Punkterreger im n-Eck", 0, true},
    {ToolLineExciter, "Linienerreger", "Linienerreger", 0, true},
    {ToolSegmentExciter, "Streckenerreger", nullptr, 0, true},
    {ToolPointObserver, "Punktbeobachter", "Punktbeobachter", 0, true},
    {ToolSegmentObserver, "Linienbeobachter", "Linienbeobachter", 0, true},
    {ToolHalfCircleScreen, "Halbkreis-Schirm", "Halbkreisbeobachter", 0, true},
    {Tool2DObserver, "2D-Beobachter", "2D-Beobachter (Ausschnitt)", 0, true},
    {Tool3DObserver, "3D-Beobachter", "3D-Ansicht", 0, true},
    {RunForward, "Vorwärts", "Vorwärts", 0, true},
    {Stop, "Stop", "Stopp", 0, true},
    {RunBackward, "Rückwärts", "Rückwärts", 0, true},
    {DisplayState, "Zustand", "Zustand", 0, true},
    {DisplayAmplitude, "Amplitude", "Amplitude", 0, true},
    {DisplayIntensity, "Intensität", "Intensität", 0, true},
    {DisplayPhase, "Phasenverschiebung", "Phasenverschiebung", 0, true},
    {DisplayPhasorDiagram, "Zeigerdiagramm", "Zeigerdiagramm", 0, true},
    {UpdateFps, "fps aktualisieren", "fps aktualisieren", 0, false},
    {WindowCascade, "Ü&berlappend", nullptr, 0, false},
    {WindowTile, "&Nebeneinander", nullptr, 0, false},
    {WindowCloseObservers, "Alle Beobachter &schließen", nullptr, 0, false},
    {ViewHome, "&Ursprünglicher Ausschnitt\tStrg+0", nullptr, Key(Qt::CTRL | Qt::Key_0), false},
    {HelpQuickGuide, "&Kurzanleitung\tF1", nullptr, Qt::Key_F1, false},
    {EditUndo, "&Rückgängig\tStrg-Z", "Rückgängig", Key(Qt::CTRL | Qt::Key_Z), false},
    {EditRedo, "&Wiederherstellen\tStrg-Y", "Wiederherstellen", Key(Qt::CTRL | Qt::Key_Y), false},
    {ExportPicture, "Bild &exportieren...", nullptr, 0, false},
    {ExportAnimation, "&Animation exportieren...", nullptr, 0, false},
};

// Swallows tooltip requests of the buttons that have no tooltip text (Qt
// would otherwise show the menu text).
class SilentToolTip : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

CCommandCatalogue::CCommandCatalogue(QObject* parent) : QObject(parent)
{
    for (const Entry& e : kEntries) {
        auto* a = new QAction(QString::fromUtf8(e.menuText), this);
        a->setCheckable(e.checkable);
        if (e.shortcut)
            a->setShortcut(QKeySequence(e.shortcut));
        if (e.toolTip) {
            a->setToolTip(QString::fromUtf8(e.toolTip));
            toolTips_[e.id] = QString::fromUtf8(e.toolTip);
        }
        a->setStatusTip(CStatusTips::For(e.id, a->text()));
        a->setIcon(CToolbarIcons::Icon(e.id));
        a->setData(e.id);
        const int id = e.id;
        connect(a, &QAction::triggered, this, [this, id] { emit Triggered(id); });
        actions_[e.id] = a;
        ids_.push_back(e.id);
    }
    for (int i = 0; i < kRecentShown; ++i) {
        const int id = FileMru1 + i;
        auto* a = new QAction(this);
        a->setData(id);
        connect(a, &QAction::triggered, this, [this, id] { emit Triggered(id); });
        actions_[id] = a;
        ids_.push_back(id);
    }
    SetRecentFiles({});
    for (int i = 0; i < static_cast<int>(CExampleScenes::Entries().size()) && FileExample1 + i <= FileExampleLast;
         ++i) {
        const int id = FileExample1 + i;
        auto* a = new QAction(CExampleScenes::Title(i), this);
        a->setStatusTip(QStringLiteral("Öffnet das Beispiel „%1“ als neue, unbenannte Szene.")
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
    auto* silent = new SilentToolTip(toolbar);
    for (int id : ToolbarLayout()) {
        if (id == 0) {
            toolbar->addSeparator();
            continue;
        }
        QAction* a = Action(id);
        toolbar->addAction(a);
        if (ToolTip(id).isEmpty()) {
            if (QWidget* button = toolbar->widgetForAction(a))
                button->installEventFilter(silent);
        }
    }
}

void CCommandCatalogue::SetRecentFiles(const QStringList& paths)
{
    for (int i = 0; i < kRecentShown; ++i) {
        QAction* a = Action(FileMru1 + i);
        if (i < paths.size()) {
            // The mnemonic number, then the file name; '&' in names must not
            // turn into a mnemonic.
            QString name = QFileInfo(paths[i]).fileName();
            name.replace(QLatin1Char('&'), QStringLiteral("&&"));
            a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
            a->setToolTip(paths[i]);
            a->setVisible(true);
        } else if (i == 0) {
            a->setText(QStringLiteral("Letzte Datei"));
            a->setVisible(true);
        } else {
            a->setVisible(false);
        }
    }
}

void CCommandCatalogue::SetSceneOpen(bool open)
{
    Action(AppExit)->setText(open ? QStringLiteral("&Beenden\tAlt-F4") : QStringLiteral("&Beenden"));
}

} // namespace ond
