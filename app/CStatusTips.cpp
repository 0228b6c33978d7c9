#include "app/CStatusTips.h"

#include <map>

#include "app/CommandIds.h"

namespace ond {

namespace {

using namespace cmd;

const std::map<int, const char*>& Tips()
{
    static const std::map<int, const char*> tips = {
        {FileNew, "Schließt die offene Szene und beginnt eine neue."},
        {FileOpen, "Öffnet eine gespeicherte Szene."},
        {FileSave, "Speichert die Szene."},
        {FileSaveAs, "Speichert die Szene unter einem neuen Namen."},
        {AppExit, "Beendet das Programm; fragt vorher nach dem Speichern."},
        {AppAbout, "Zeigt Programmname und Version."},
        {EditCopyPicture, "Kopiert das Bild des Fensters in die Zwischenablage."},
        {EditDelete, "Löscht die selektierten Erreger und Beobachter."},
        {EditSelectAll, "Selektiert alle Objekte der Szene."},
        {EditProperties, "Bearbeitet Amplitude, Phase und Lage der selektierten Erreger."},
        {EditSettings, "Wellenlänge, Frequenz und Abschwächung der Szene."},
        {GlobalOptions, "Raster, Anzahlen und Bildwiederholrate für alle Szenen."},
        {ToolSelect, "Werkzeug: Objekte anklicken, selektieren und verschieben."},
        {ToolPan, "Werkzeug: den Ausschnitt mit der Maus verschieben."},
        {ToolZoom, "Werkzeug: links vergrößern, rechts verkleinern, Rahmen aufziehen."},
        {ToolPointExciter, "Werkzeug: einen Punkterreger setzen."},
        {ToolExcitersOnLine, "Werkzeug: eine Kette von Punkterregern entlang einer Strecke setzen."},
        {ToolNGonExciter, "Werkzeug: Punkterreger auf den Ecken eines n-Ecks setzen."},
        {ToolLineExciter, "Werkzeug: einen Linienerreger (ebene Welle) setzen."},
        {ToolSegmentExciter, "Werkzeug: einen Streckenerreger setzen."},
        {ToolPointObserver, "Werkzeug: einen Punktbeobachter setzen (0D-Fenster)."},
        {ToolSegmentObserver, "Werkzeug: einen Linienbeobachter setzen (1D-Fenster)."},
        {ToolHalfCircleScreen, "Werkzeug: einen Halbkreis-Schirm setzen (1D-Fenster)."},
        {Tool2DObserver, "Werkzeug: einen Ausschnitt in eigenem 2D-Fenster zeigen."},
        {Tool3DObserver, "Werkzeug: einen Bereich als 3D-Ansicht zeigen."},
        {RunForward, "Lässt die Welle vorwärts laufen."},
        {Stop, "Hält die Animation an."},
        {RunBackward, "Lässt die Welle rückwärts laufen."},
        {DisplayState, "Zeigt die momentane Auslenkung."},
        {DisplayAmplitude, "Zeigt die Amplitude."},
        {DisplayIntensity, "Zeigt die Intensität (Quadrat der Amplitude)."},
        {DisplayPhase, "Zeigt die Phasenverschiebung."},
        {UpdateFps, "Zeigt die zuletzt erreichte Bildwiederholrate."},
        {WindowCascade, "Ordnet die Fenster überlappend an."},
        {WindowTile, "Ordnet die Fenster nebeneinander an."},
        {WindowCloseObservers, "Schließt alle Beobachterfenster und entfernt ihre Beobachter."},
        {ViewHome, "Zeigt wieder den ursprünglichen Ausschnitt und Maßstab."},
        {HelpQuickGuide, "Öffnet die Kurzanleitung."},
        {EditUndo, "Nimmt die letzte Änderung der Szene zurück."},
        {EditRedo, "Stellt die zuletzt zurückgenommene Änderung wieder her."},
        {ExportPicture, "Speichert das Bild des Fensters als PNG-Datei."},
        {ExportAnimation, "Speichert eine Periode des Zustands als GIF-Animation."},
        {DisplayPhasorDiagram, "Zeigt die Beiträge der Erreger als Zeiger und ihre Summe."},
    };
    return tips;
}

} // namespace

QString CStatusTips::For(int commandId, const QString& menuText)
{
    auto it = Tips().find(commandId);
    if (it != Tips().end())
        return QString::fromUtf8(it->second);
    QString text = menuText.section(QLatin1Char('\t'), 0, 0);
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

} // namespace ond
