/*
 * Gives each command a one-line explanation for the status bar. A table built once maps command
 * ids to source texts that are only marked for translation; For looks an id up and translates the
 * text at the moment of asking, so a language switch shows in the next tip. Ids without an entry
 * fall back to their menu text, cleaned of mnemonic markers and key text.
 */
#include "app/CStatusTips.h"

#include <QCoreApplication>

#include <map>

#include "app/CommandIds.h"

namespace ond {

namespace {

using namespace cmd;

// Built on the first call and kept for the rest of the run. The context given to QT_TRANSLATE_NOOP
// has to equal the one passed to translate in For; a different one leaves that tip in its source
// text.
const std::map<int, const char*>& Tips()
{
    // A repeated id in this initializer list would keep only its first text, since std::map
    // ignores later duplicates.
    static const std::map<int, const char*> tips = {
        {FileNew, QT_TRANSLATE_NOOP("ond::CStatusTips", "Schließt die offene Szene und beginnt eine neue.")},
        {FileOpen, QT_TRANSLATE_NOOP("ond::CStatusTips", "Öffnet eine gespeicherte Szene.")},
        {FileSave, QT_TRANSLATE_NOOP("ond::CStatusTips", "Speichert die Szene.")},
        {FileSaveAs, QT_TRANSLATE_NOOP("ond::CStatusTips", "Speichert die Szene unter einem neuen Namen.")},
        {AppExit, QT_TRANSLATE_NOOP("ond::CStatusTips", "Beendet das Programm; fragt vorher nach dem Speichern.")},
        {AppAbout, QT_TRANSLATE_NOOP("ond::CStatusTips", "Zeigt Programmname und Version.")},
        {EditCopyPicture, QT_TRANSLATE_NOOP("ond::CStatusTips", "Kopiert das Bild des Fensters in die Zwischenablage.")},
        {EditDelete, QT_TRANSLATE_NOOP("ond::CStatusTips", "Löscht die selektierten Erreger und Beobachter.")},
        {EditSelectAll, QT_TRANSLATE_NOOP("ond::CStatusTips", "Selektiert alle Objekte der Szene.")},
        {EditProperties, QT_TRANSLATE_NOOP("ond::CStatusTips", "Bearbeitet Amplitude, Phase und Lage der selektierten Erreger.")},
        {EditSettings, QT_TRANSLATE_NOOP("ond::CStatusTips", "Wellenlänge, Frequenz und Abschwächung der Szene.")},
        {GlobalOptions, QT_TRANSLATE_NOOP("ond::CStatusTips", "Raster, Anzahlen und Bildwiederholrate für alle Szenen.")},
        {ToolSelect, QT_TRANSLATE_NOOP("ond::CStatusTips", "Werkzeug: Objekte anklicken, selektieren und verschieben.")},
        {ToolPan, QT_TRANSLATE_NOOP("ond::CStatusTips", "Werkzeug: den Ausschnitt mit der Maus verschieben.")},
        {ToolZoom, QT_TRANSLATE_NOOP("ond::CStatusTips", "Werkzeug: links vergrößern, rechts verkleinern, Rahmen aufziehen.")},
        {ToolPointExciter, QT_TRANSLATE_NOOP("ond::CStatusTips", "Werkzeug: einen Punkterreger setzen.")},
        {ToolExcitersOnLine, QT_TRANSLATE_NOOP("ond::CStatusTips", "Werkzeug: eine Kette von Punkterregern entlang einer Strecke setzen.")},
        {ToolNGonExciter, QT_TRANSLATE_NOOP("ond::CStatusTips", "Werkzeug: Punkterreger auf den Ecken eines n-Ecks setzen.")},
        {ToolLineExciter, QT_TRANSLATE_NOOP("ond::CStatusTips", "Werkzeug: einen Linienerreger (ebene Welle) setzen.")},
        {ToolSegmentExciter, QT_TRANSLATE_NOOP("ond::CStatusTips", "Werkzeug: einen Streckenerreger setzen.")},
        {ToolPointObserver, QT_TRANSLATE_NOOP("ond::CStatusTips", "Werkzeug: einen Punktbeobachter setzen (0D-Fenster).")},
        {ToolSegmentObserver, QT_TRANSLATE_NOOP("ond::CStatusTips", "Werkzeug: einen Linienbeobachter setzen (1D-Fenster).")},
        {ToolHalfCircleScreen, QT_TRANSLATE_NOOP("ond::CStatusTips", "Werkzeug: einen Halbkreis-Schirm setzen (1D-Fenster).")},
        {Tool2DObserver, QT_TRANSLATE_NOOP("ond::CStatusTips", "Werkzeug: einen Ausschnitt in eigenem 2D-Fenster zeigen.")},
        {Tool3DObserver, QT_TRANSLATE_NOOP("ond::CStatusTips", "Werkzeug: einen Bereich als 3D-Ansicht zeigen.")},
        {RunForward, QT_TRANSLATE_NOOP("ond::CStatusTips", "Lässt die Welle vorwärts laufen.")},
        {Stop, QT_TRANSLATE_NOOP("ond::CStatusTips", "Hält die Animation an.")},
        {RunBackward, QT_TRANSLATE_NOOP("ond::CStatusTips", "Lässt die Welle rückwärts laufen.")},
        {DisplayState, QT_TRANSLATE_NOOP("ond::CStatusTips", "Zeigt die momentane Auslenkung.")},
        {DisplayAmplitude, QT_TRANSLATE_NOOP("ond::CStatusTips", "Zeigt die Amplitude.")},
        {DisplayIntensity, QT_TRANSLATE_NOOP("ond::CStatusTips", "Zeigt die Intensität (Quadrat der Amplitude).")},
        {DisplayPhase, QT_TRANSLATE_NOOP("ond::CStatusTips", "Zeigt die Phasenverschiebung.")},
        {UpdateFps, QT_TRANSLATE_NOOP("ond::CStatusTips", "Zeigt die zuletzt erreichte Bildwiederholrate.")},
        {WindowCascade, QT_TRANSLATE_NOOP("ond::CStatusTips", "Ordnet die Fenster überlappend an.")},
        {WindowTile, QT_TRANSLATE_NOOP("ond::CStatusTips", "Ordnet die Fenster nebeneinander an.")},
        {WindowCloseObservers, QT_TRANSLATE_NOOP("ond::CStatusTips", "Schließt alle Beobachterfenster und entfernt ihre Beobachter.")},
        {ViewHome, QT_TRANSLATE_NOOP("ond::CStatusTips", "Zeigt wieder den ursprünglichen Ausschnitt und Maßstab.")},
        {HelpQuickGuide, QT_TRANSLATE_NOOP("ond::CStatusTips", "Öffnet die Kurzanleitung.")},
        {EditUndo, QT_TRANSLATE_NOOP("ond::CStatusTips", "Nimmt die letzte Änderung der Szene zurück.")},
        {EditRedo, QT_TRANSLATE_NOOP("ond::CStatusTips", "Stellt die zuletzt zurückgenommene Änderung wieder her.")},
        {ExportPicture, QT_TRANSLATE_NOOP("ond::CStatusTips", "Speichert das Bild des Fensters als PNG-Datei.")},
        {ExportAnimation, QT_TRANSLATE_NOOP("ond::CStatusTips", "Speichert eine Periode des Zustands als GIF-Animation.")},
        {DisplayPhasorDiagram, QT_TRANSLATE_NOOP("ond::CStatusTips", "Zeigt die Beiträge der Erreger als Zeiger und ihre Summe.")},
    };
    return tips;
}

} // namespace

// menuText is used only when the table has no entry; an empty menuText then gives an empty tip.
QString CStatusTips::For(int commandId, const QString& menuText)
{
    // Tips() is called twice here, but the function-local static builds the table only once.
    auto it = Tips().find(commandId);
    if (it != Tips().end())
        return QCoreApplication::translate("ond::CStatusTips", it->second);
    // Keeps the part before the first tab, where the key text starts: "&Speichern\tCtrl+S" becomes
    // "&Speichern".
    QString text = menuText.section(QLatin1Char('\t'), 0, 0);
    // A doubled ampersand stands for a literal one, so it is parked as \x01 while the single
    // mnemonic markers are removed, then put back as one '&': "Suchen && &Ersetzen" becomes
    // "Suchen & Ersetzen". A \x01 already in the menu text would also turn into '&'.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

} // namespace ond
