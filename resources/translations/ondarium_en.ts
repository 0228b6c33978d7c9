<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de">
<context>
    <name>CDocTemplate</name>
    <message>
        <source>Didavu %1</source>
        <translation>Wave %1</translation>
    </message>
</context>
<context>
    <name>CExampleScenes</name>
    <message>
        <source>Doppelspalt: zwei Punkterreger</source>
        <translation>Double slit: two point sources</translation>
    </message>
    <message>
        <source>Gitter aus 8 Punkterregern</source>
        <translation>Grating of 8 point sources</translation>
    </message>
    <message>
        <source>Einzelspalt: dichte Punkterreger-Kette</source>
        <translation>Single slit: dense chain of point sources</translation>
    </message>
    <message>
        <source>Ebene Welle eines Linienerregers</source>
        <translation>Plane wave from a line source</translation>
    </message>
    <message>
        <source>Ebene Welle und Punkterreger</source>
        <translation>Plane wave and point source</translation>
    </message>
    <message>
        <source>Stehende Welle zwischen zwei Linienerregern</source>
        <translation>Standing wave between two line sources</translation>
    </message>
    <message>
        <source>Ring aus Punkterregern (N-Eck)</source>
        <translation>Ring of point sources (polygon)</translation>
    </message>
    <message>
        <source>Phasengesteuerte Reihe: schräger Strahl</source>
        <translation>Phased array: oblique beam</translation>
    </message>
</context>
<context>
    <name>CFieldValidator</name>
    <message>
        <source>Geben Sie eine Zahl ein.</source>
        <translation>Enter a number.</translation>
    </message>
    <message>
        <source>Geben Sie eine Zahl zwischen %1 und %2 ein.</source>
        <translation>Enter a number between %1 and %2.</translation>
    </message>
    <message>
        <source>Geben Sie eine ganze Zahl ein.</source>
        <translation>Enter a whole number.</translation>
    </message>
    <message>
        <source>Geben Sie eine ganze Zahl zwischen %1 und %2 ein.</source>
        <translation>Enter a whole number between %1 and %2.</translation>
    </message>
</context>
<context>
    <name>CMenuSet</name>
    <message>
        <source>&amp;Beispiele</source>
        <translation>&amp;Examples</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Fenster</source>
        <translation>&amp;Window</translation>
    </message>
</context>
<context>
    <name>CPictureExport</name>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>GIF-Animation (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Phasenverschiebung</source>
        <translation>Phase Shift</translation>
    </message>
    <message>
        <source>Zustand</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht erzeugt werden.</source>
        <translation>The picture could not be created.</translation>
    </message>
    <message>
        <source>Bild exportieren</source>
        <translation>Export Picture</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>1× Fenstergröße (%1 × %2)</source>
        <translation>1× window size (%1 × %2)</translation>
    </message>
    <message>
        <source>2× Fenstergröße (%1 × %2)</source>
        <translation>2× window size (%1 × %2)</translation>
    </message>
    <message>
        <source>4× Fenstergröße (%1 × %2)</source>
        <translation>4× window size (%1 × %2)</translation>
    </message>
    <message>
        <source>Im Modus „%1“ ändert sich das Bild nicht mit der Zeit. Exportiert wird ein einzelnes Bild.</source>
        <translation>In the “%1” display the picture does not change over time. A single picture is exported.</translation>
    </message>
    <message>
        <source>Animation exportieren</source>
        <translation>Export Animation</translation>
    </message>
</context>
<context>
    <name>CSceneCommands</name>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederherstellen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>	Strg-Z</source>
        <translation>	Ctrl+Z</translation>
    </message>
    <message>
        <source>	Strg-Y</source>
        <translation>	Ctrl+Y</translation>
    </message>
</context>
<context>
    <name>CStartOptions</name>
    <message>
        <source>Wert fehlt für %1</source>
        <translation>Value missing for %1</translation>
    </message>
    <message>
        <source>Unbekannte Sprache: %1 (möglich: %2)</source>
        <translation>Unknown language: %1 (possible: %2)</translation>
    </message>
    <message>
        <source>Unbekannte Option: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>Aufruf: ondarium [--lang de|en] [SZENE.onx]
       ondarium --help | --version

Öffnet die Szene SZENE.onx, ohne Datei eine neue Szene.

  --lang SPRACHE  Sprache der Oberfläche für diesen Aufruf: de (Deutsch) oder en (Englisch);
                  ohne die Option gilt die Wahl unter &quot;Globale Optionen...&quot;
  -h, --help      Zeigt diese Hilfe an.
  -v, --version   Zeigt die Version an.
</source>
        <translation>Usage: ondarium [--lang de|en] [SCENE.onx]
       ondarium --help | --version

Opens the scene SCENE.onx, without a file a new scene.

  --lang LANGUAGE  Language of the user interface for this run: de (German) or en (English);
                   without the option the choice under &quot;Global Options...&quot; holds
  -h, --help       Shows this help.
  -v, --version    Shows the version.
</translation>
    </message>
</context>
<context>
    <name>CUserPrompts</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <source>Unerwartetes Dateiformat.</source>
        <translation>Unexpected file format.</translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>%1 wurde nicht gefunden.</source>
        <translation>%1 was not found.</translation>
    </message>
    <message>
        <source>Zugriff auf %1 wurde verweigert.</source>
        <translation>Access to %1 was denied.</translation>
    </message>
    <message>
        <source>Das Ziellaufwerk ist voll.</source>
        <translation>The target drive is full.</translation>
    </message>
    <message>
        <source>%1 ist ein Ordner, keine Datei.</source>
        <translation>%1 is a folder, not a file.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei.</source>
        <translation>%1 is not a regular file.</translation>
    </message>
    <message>
        <source>%1 wird von keinem Programm gelesen.</source>
        <translation>No program is reading %1.</translation>
    </message>
    <message>
        <source>Unerwartetes Dateiformat.</source>
        <translation>Unexpected file format.</translation>
    </message>
    <message>
        <source>Beim Zugriff auf %1 ist ein unerwarteter Fehler aufgetreten.</source>
        <translation>An unexpected error occurred while accessing %1.</translation>
    </message>
</context>
<context>
    <name>GifWriter</name>
    <message>
        <source>Die Animation hat keine gültige Größe.</source>
        <translation>The animation does not have a valid size.</translation>
    </message>
    <message>
        <source>Die Animation hat mehr Farben, als ein GIF-Bild zeigen kann.</source>
        <translation>The animation has more colours than a GIF image can show.</translation>
    </message>
    <message>
        <source>Die Bilder der Animation haben sich während des Schreibens geändert.</source>
        <translation>The animation&apos;s frames changed while it was being written.</translation>
    </message>
    <message>
        <source>Die Animation konnte nicht erzeugt werden.</source>
        <translation>The animation could not be created.</translation>
    </message>
</context>
<context>
    <name>ObserverViews</name>
    <message>
        <source>OpenGL ist auf diesem Rechner nicht verfügbar. Die 3D-Ansicht kann deshalb nicht gezeigt werden.</source>
        <translation>OpenGL is not available on this computer, so the 3D view cannot be shown.</translation>
    </message>
</context>
<context>
    <name>PhasorDiagramPainter</name>
    <message>
        <source>|A| = %1   Phase = %2°   Intensität |A|² = %3</source>
        <translation>|A| = %1   Phase = %2°   Intensity |A|² = %3</translation>
    </message>
</context>
<context>
    <name>RenderOptions</name>
    <message>
        <source>BILD.png</source>
        <translation>PICTURE.png</translation>
    </message>
    <message>
        <source>schreibt das Bild als PNG (- für die Standardausgabe)</source>
        <translation>writes the picture as PNG (- for standard output)</translation>
    </message>
    <message>
        <source>BxH</source>
        <translation>WxH</translation>
    </message>
    <message>
        <source>Größe des Bildes in Pixeln (Vorgabe 800x400)</source>
        <translation>size of the picture in pixels (default 800x400)</translation>
    </message>
    <message>
        <source>gezeigter Ausschnitt der Szene, X1 &lt; X2 und Y1 &lt; Y2</source>
        <translation>section of the scene shown, X1 &lt; X2 and Y1 &lt; Y2</translation>
    </message>
    <message>
        <source>Darstellung des Feldes</source>
        <translation>display of the field</translation>
    </message>
    <message>
        <source>RAD</source>
        <translation>RAD</translation>
    </message>
    <message>
        <source>Zeitpunkt der Welle im Bogenmaß</source>
        <translation>time of the wave in radians</translation>
    </message>
    <message>
        <source>Farbtiefe des Bildes in Bit</source>
        <translation>colour depth of the picture in bits</translation>
    </message>
    <message>
        <source>FELD.npy</source>
        <translation>FIELD.npy</translation>
    </message>
    <message>
        <source>schreibt das Feld als NumPy-Datei (- für die Standardausgabe)</source>
        <translation>writes the field as a NumPy file (- for standard output)</translation>
    </message>
    <message>
        <source>SZENE.onx</source>
        <translation>SCENE.onx</translation>
    </message>
    <message>
        <source>speichert die Szene (- für die Standardausgabe)</source>
        <translation>saves the scene (- for standard output)</translation>
    </message>
    <message>
        <source>ANIMATION.gif</source>
        <translation>ANIMATION.gif</translation>
    </message>
    <message>
        <source>schreibt eine Periode des Zustands als GIF-Animation</source>
        <translation>writes one period of the state as a GIF animation</translation>
    </message>
    <message>
        <source>Bilder je Periode der GIF-Animation (Vorgabe 32)</source>
        <translation>frames per period of the GIF animation (default 32)</translation>
    </message>
    <message>
        <source>Sprache der Meldungen für diesen Aufruf</source>
        <translation>language of the messages for this run</translation>
    </message>
    <message>
        <source>zeigt die Version</source>
        <translation>shows the version</translation>
    </message>
    <message>
        <source>zeigt diese Hilfe</source>
        <translation>shows this help</translation>
    </message>
    <message>
        <source>Die Ecken von --rect sind vertauscht: X1 muss kleiner als X2 und Y1 kleiner als Y2 sein.</source>
        <translation>The corners of --rect are swapped: X1 must be less than X2 and Y1 less than Y2.</translation>
    </message>
    <message>
        <source>Nur eine Ausgabe kann auf die Standardausgabe gehen.</source>
        <translation>Only one output can go to standard output.</translation>
    </message>
    <message>
        <source>%1 und %2 nennen dieselbe Datei: %3</source>
        <translation>%1 and %2 name the same file: %3</translation>
    </message>
    <message>
        <source>Aufruf: ondarium-render [OPTIONEN] [--] [SZENE.onx]
Zeichnet, was das 2D-Fenster der Szene zeigt (ohne Szene: eine leere).
Optionen:
</source>
        <translation>Usage: ondarium-render [OPTIONS] [--] [SCENE.onx]
Draws what the 2D window of the scene shows (without a scene: an empty one).
Options:
</translation>
    </message>
    <message>
        <source>Unbekannte Option: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>Option mehrfach angegeben: %1</source>
        <translation>Option given more than once: %1</translation>
    </message>
    <message>
        <source>Wert fehlt für %1</source>
        <translation>Value missing for %1</translation>
    </message>
    <message>
        <source>Ungültiger Wert für %1: %2</source>
        <translation>Invalid value for %1: %2</translation>
    </message>
    <message>
        <source>Zu viele Argumente: %1</source>
        <translation>Too many arguments: %1</translation>
    </message>
</context>
<context>
    <name>ond::CAboutDlg</name>
    <message>
        <source>Info über Ondarium</source>
        <translation>About Ondarium</translation>
    </message>
    <message>
        <source>Ondarium Version %1 beta</source>
        <translation>Ondarium version %1 beta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ond::CAnimationExportDlg</name>
    <message>
        <source>Animation exportieren</source>
        <translation>Export Animation</translation>
    </message>
    <message>
        <source>Bilder pro Periode:</source>
        <translation>Frames per period:</translation>
    </message>
    <message>
        <source>1× Fenstergröße</source>
        <translation>1× window size</translation>
    </message>
    <message>
        <source>2× Fenstergröße</source>
        <translation>2× window size</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Das GIF zeigt eine Periode im Modus „Zustand“ und wiederholt sie ohne Sprung.
</source>
        <translation>The GIF shows one period in the “State” display and repeats it seamlessly.
</translation>
    </message>
    <message>
        <source>Es läuft mit der Frequenz der Szene: eine Periode in %1 s.</source>
        <translation>It runs at the scene&apos;s frequency: one period in %1 s.</translation>
    </message>
    <message>
        <source>Die Frequenz der Szene liegt unter 0,5 Hz: das GIF zeigt eine Periode in 2 s.</source>
        <translation>The scene&apos;s frequency is below 0.5 Hz: the GIF shows one period in 2 s.</translation>
    </message>
    <message>
        <source>
Bei mehr als %1 Bildern pro Periode läuft es langsamer, denn Betrachter zeigen jedes Bild mindestens 0,02 s.</source>
        <translation>
With more than %1 frames per period it runs slower, because viewers show each frame for at least 0.02 s.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ond::CAufLinieEigenschaften</name>
    <message>
        <source>Eigenschaften Erreger auf Linie</source>
        <translation>Properties of the Chain of Point Sources</translation>
    </message>
    <message>
        <source>Anfangspunkt</source>
        <translation>Start point</translation>
    </message>
    <message>
        <source>Endpunkt</source>
        <translation>End point</translation>
    </message>
    <message>
        <source>Anzahl Erreger:</source>
        <translation>Number of sources:</translation>
    </message>
</context>
<context>
    <name>ond::CCommandCatalogue</name>
    <message>
        <source>&amp;Neu	Strg+N</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...	Strg+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>&amp;Speichern	Strg-S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>&amp;Beenden	Alt-F4</source>
        <translation>E&amp;xit	Alt+F4</translation>
    </message>
    <message>
        <source>Inf&amp;o über Ondarium...</source>
        <translation>&amp;About Ondarium...</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Bild &amp;kopieren	Strg-C</source>
        <translation>&amp;Copy Picture	Ctrl+C</translation>
    </message>
    <message>
        <source>Löschen	Entf</source>
        <translation>Delete	Del</translation>
    </message>
    <message>
        <source>Alle selektieren	Strg-A</source>
        <translation>Select All	Ctrl+A</translation>
    </message>
    <message>
        <source>Eigenschaften...</source>
        <translation>Properties...</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Globale Optionen...</source>
        <translation>Global Options...</translation>
    </message>
    <message>
        <source>Selektion</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Punkterreger</source>
        <translation>Point Source</translation>
    </message>
    <message>
        <source>Punkterreger-Kette</source>
        <translation>Chain of Point Sources</translation>
    </message>
    <message>
        <source>Erreger im N-Eck</source>
        <translation>Sources on a Polygon</translation>
    </message>
    <message>
        <source>Punkterreger im n-Eck</source>
        <translation>Point sources on a polygon</translation>
    </message>
    <message>
        <source>Linienerreger</source>
        <translation>Line Source</translation>
    </message>
    <message>
        <source>Streckenerreger</source>
        <translation>Segment Source</translation>
    </message>
    <message>
        <source>Punktbeobachter</source>
        <translation>Point Observer</translation>
    </message>
    <message>
        <source>Linienbeobachter</source>
        <translation>Line Observer</translation>
    </message>
    <message>
        <source>Halbkreis-Schirm</source>
        <translation>Semicircular Screen</translation>
    </message>
    <message>
        <source>Halbkreisbeobachter</source>
        <translation>Semicircle observer</translation>
    </message>
    <message>
        <source>2D-Beobachter</source>
        <translation>2D Observer</translation>
    </message>
    <message>
        <source>2D-Beobachter (Ausschnitt)</source>
        <translation>2D observer (section)</translation>
    </message>
    <message>
        <source>3D-Beobachter</source>
        <translation>3D Observer</translation>
    </message>
    <message>
        <source>3D-Ansicht</source>
        <translation>3D view</translation>
    </message>
    <message>
        <source>Vorwärts</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Rückwärts</source>
        <translation>Backward</translation>
    </message>
    <message>
        <source>Zustand</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Phasenverschiebung</source>
        <translation>Phase Shift</translation>
    </message>
    <message>
        <source>Zeigerdiagramm</source>
        <translation>Phasor Diagram</translation>
    </message>
    <message>
        <source>fps aktualisieren</source>
        <translation>Update fps</translation>
    </message>
    <message>
        <source>Ü&amp;berlappend</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Nebeneinander</source>
        <translation>&amp;Tile</translation>
    </message>
    <message>
        <source>Alle Beobachter &amp;schließen</source>
        <translation>&amp;Close All Observers</translation>
    </message>
    <message>
        <source>&amp;Ursprünglicher Ausschnitt	Strg+0</source>
        <translation>&amp;Original View	Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;Kurzanleitung	F1</source>
        <translation>&amp;Quick Guide	F1</translation>
    </message>
    <message>
        <source>&amp;Rückgängig	Strg-Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederherstellen	Strg-Y</source>
        <translation>&amp;Redo	Ctrl+Y</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Bild &amp;exportieren...</source>
        <translation>&amp;Export Picture...</translation>
    </message>
    <message>
        <source>&amp;Animation exportieren...</source>
        <translation>Export &amp;Animation...</translation>
    </message>
    <message>
        <source>Öffnet das Beispiel „%1“ als neue, unbenannte Szene.</source>
        <translation>Opens the example “%1” as a new, untitled scene.</translation>
    </message>
    <message>
        <source>Letzte Datei</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>ond::CEigenschaften</name>
    <message>
        <source>Eigenschaften</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Intensität:</source>
        <translation>Intensity:</translation>
    </message>
    <message>
        <source>Phasenverschiebung:</source>
        <translation>Phase shift:</translation>
    </message>
</context>
<context>
    <name>ond::CEinstellungen</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Didavulänge:</source>
        <translation>Wavelength:</translation>
    </message>
    <message>
        <source>Frequenz (Hz):</source>
        <translation>Frequency (Hz):</translation>
    </message>
    <message>
        <source>Abschwächung</source>
        <translation>Damping</translation>
    </message>
</context>
<context>
    <name>ond::CExciterDialog</name>
    <message>
        <source>Amplitude:</source>
        <translation>Amplitude:</translation>
    </message>
    <message>
        <source>Phasenverschiebung:</source>
        <translation>Phase shift:</translation>
    </message>
</context>
<context>
    <name>ond::CExportJob</name>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Export %p %</source>
        <translation>Export %p %</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Für den Export ist nicht genug Speicher vorhanden.</source>
        <translation>There is not enough memory for the export.</translation>
    </message>
</context>
<context>
    <name>ond::CHelpWindow</name>
    <message>
        <source>Kurzanleitung</source>
        <translation>Quick Guide</translation>
    </message>
    <message>
        <source>Die Kurzanleitung fehlt in diesem Programm.</source>
        <translation>The quick guide is missing from this program.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ond::CLinienEigenschaften</name>
    <message>
        <source>Eigenschaften Linienerreger</source>
        <translation>Line Source Properties</translation>
    </message>
</context>
<context>
    <name>ond::CMSDIWinApp</name>
    <message>
        <source>Änderungen in %1 speichern?</source>
        <translation>Save changes to %1?</translation>
    </message>
    <message>
        <source>Das Dokument konnte nicht erstellt werden.</source>
        <translation>The document could not be created.</translation>
    </message>
    <message>
        <source>Unerwartetes Dateiformat.</source>
        <translation>Unexpected file format.</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>ond::CMainFrame</name>
    <message>
        <source>Symbolleiste</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Bildwiederholrate</source>
        <translation>Frame rate</translation>
    </message>
</context>
<context>
    <name>ond::CNEckEigenschaften</name>
    <message>
        <source>Eigenschaften Erreger im n-Eck</source>
        <translation>Properties of the Sources on a Polygon</translation>
    </message>
    <message>
        <source>Mittelpunkt</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Punkt außen:</source>
        <translation>Outer point:</translation>
    </message>
    <message>
        <source>Anzahl Erreger:</source>
        <translation>Number of sources:</translation>
    </message>
</context>
<context>
    <name>ond::COndariumApp</name>
    <message>
        <source>Das Beispiel konnte nicht geladen werden.</source>
        <translation>The example could not be loaded.</translation>
    </message>
</context>
<context>
    <name>ond::COptionen</name>
    <message>
        <source>Globale Optionen</source>
        <translation>Global Options</translation>
    </message>
    <message>
        <source>Anzahl Erreger auf einer Linie:</source>
        <translation>Number of sources on a line:</translation>
    </message>
    <message>
        <source>Anzahl der Ecken:</source>
        <translation>Number of corners:</translation>
    </message>
    <message>
        <source>Maximale Bildwiederholrate:</source>
        <translation>Maximum frame rate:</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Eine andere Sprache gilt ab dem nächsten Start des Programms.</source>
        <translation>A different language takes effect the next time the program starts.</translation>
    </message>
</context>
<context>
    <name>ond::CPropertyDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>ond::CPunktEigenschaften</name>
    <message>
        <source>Eigenschaften Punkterreger</source>
        <translation>Point Source Properties</translation>
    </message>
</context>
<context>
    <name>ond::CSceneHistory</name>
    <message>
        <source>Punkterreger-Kette einfügen</source>
        <translation>Insert Chain of Point Sources</translation>
    </message>
    <message>
        <source>Linienerreger einfügen</source>
        <translation>Insert Line Source</translation>
    </message>
    <message>
        <source>Streckenerreger einfügen</source>
        <translation>Insert Segment Source</translation>
    </message>
    <message>
        <source>Erreger im N-Eck einfügen</source>
        <translation>Insert Sources on a Polygon</translation>
    </message>
    <message>
        <source>Punkterreger einfügen</source>
        <translation>Insert Point Source</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Eigenschaften ändern</source>
        <translation>Change Properties</translation>
    </message>
    <message>
        <source>Einstellungen ändern</source>
        <translation>Change Settings</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Change</translation>
    </message>
</context>
<context>
    <name>ond::CStatusTips</name>
    <message>
        <source>Schließt die offene Szene und beginnt eine neue.</source>
        <translation>Closes the open scene and starts a new one.</translation>
    </message>
    <message>
        <source>Öffnet eine gespeicherte Szene.</source>
        <translation>Opens a saved scene.</translation>
    </message>
    <message>
        <source>Speichert die Szene.</source>
        <translation>Saves the scene.</translation>
    </message>
    <message>
        <source>Speichert die Szene unter einem neuen Namen.</source>
        <translation>Saves the scene under a new name.</translation>
    </message>
    <message>
        <source>Beendet das Programm; fragt vorher nach dem Speichern.</source>
        <translation>Quits the program; asks about saving first.</translation>
    </message>
    <message>
        <source>Zeigt Programmname und Version.</source>
        <translation>Shows the program name and version.</translation>
    </message>
    <message>
        <source>Kopiert das Bild des Fensters in die Zwischenablage.</source>
        <translation>Copies the window&apos;s picture to the clipboard.</translation>
    </message>
    <message>
        <source>Löscht die selektierten Erreger und Beobachter.</source>
        <translation>Deletes the selected sources and observers.</translation>
    </message>
    <message>
        <source>Selektiert alle Objekte der Szene.</source>
        <translation>Selects all objects of the scene.</translation>
    </message>
    <message>
        <source>Bearbeitet Amplitude, Phase und Lage der selektierten Erreger.</source>
        <translation>Edits amplitude, phase and position of the selected sources.</translation>
    </message>
    <message>
        <source>Wellenlänge, Frequenz und Abschwächung der Szene.</source>
        <translation>Wavelength, frequency and damping of the scene.</translation>
    </message>
    <message>
        <source>Raster, Anzahlen und Bildwiederholrate für alle Szenen.</source>
        <translation>Grid, numbers and frame rate for all scenes.</translation>
    </message>
    <message>
        <source>Werkzeug: Objekte anklicken, selektieren und verschieben.</source>
        <translation>Tool: click, select and move objects.</translation>
    </message>
    <message>
        <source>Werkzeug: den Ausschnitt mit der Maus verschieben.</source>
        <translation>Tool: move the view with the mouse.</translation>
    </message>
    <message>
        <source>Werkzeug: links vergrößern, rechts verkleinern, Rahmen aufziehen.</source>
        <translation>Tool: left click zooms in, right click zooms out, drag a frame.</translation>
    </message>
    <message>
        <source>Werkzeug: einen Punkterreger setzen.</source>
        <translation>Tool: place a point source.</translation>
    </message>
    <message>
        <source>Werkzeug: eine Kette von Punkterregern entlang einer Strecke setzen.</source>
        <translation>Tool: place a chain of point sources along a line.</translation>
    </message>
    <message>
        <source>Werkzeug: Punkterreger auf den Ecken eines n-Ecks setzen.</source>
        <translation>Tool: place point sources on the corners of a polygon.</translation>
    </message>
    <message>
        <source>Werkzeug: einen Linienerreger (ebene Welle) setzen.</source>
        <translation>Tool: place a line source (plane wave).</translation>
    </message>
    <message>
        <source>Werkzeug: einen Streckenerreger setzen.</source>
        <translation>Tool: place a segment source.</translation>
    </message>
    <message>
        <source>Werkzeug: einen Punktbeobachter setzen (0D-Fenster).</source>
        <translation>Tool: place a point observer (0D window).</translation>
    </message>
    <message>
        <source>Werkzeug: einen Linienbeobachter setzen (1D-Fenster).</source>
        <translation>Tool: place a line observer (1D window).</translation>
    </message>
    <message>
        <source>Werkzeug: einen Halbkreis-Schirm setzen (1D-Fenster).</source>
        <translation>Tool: place a semicircular screen (1D window).</translation>
    </message>
    <message>
        <source>Werkzeug: einen Ausschnitt in eigenem 2D-Fenster zeigen.</source>
        <translation>Tool: show a section in a 2D window of its own.</translation>
    </message>
    <message>
        <source>Werkzeug: einen Bereich als 3D-Ansicht zeigen.</source>
        <translation>Tool: show an area as a 3D view.</translation>
    </message>
    <message>
        <source>Lässt die Welle vorwärts laufen.</source>
        <translation>Runs the wave forward.</translation>
    </message>
    <message>
        <source>Hält die Animation an.</source>
        <translation>Stops the animation.</translation>
    </message>
    <message>
        <source>Lässt die Welle rückwärts laufen.</source>
        <translation>Runs the wave backward.</translation>
    </message>
    <message>
        <source>Zeigt die momentane Auslenkung.</source>
        <translation>Shows the momentary displacement.</translation>
    </message>
    <message>
        <source>Zeigt die Amplitude.</source>
        <translation>Shows the amplitude.</translation>
    </message>
    <message>
        <source>Zeigt die Intensität (Quadrat der Amplitude).</source>
        <translation>Shows the intensity (square of the amplitude).</translation>
    </message>
    <message>
        <source>Zeigt die Phasenverschiebung.</source>
        <translation>Shows the phase shift.</translation>
    </message>
    <message>
        <source>Zeigt die zuletzt erreichte Bildwiederholrate.</source>
        <translation>Shows the frame rate last reached.</translation>
    </message>
    <message>
        <source>Ordnet die Fenster überlappend an.</source>
        <translation>Arranges the windows overlapping.</translation>
    </message>
    <message>
        <source>Ordnet die Fenster nebeneinander an.</source>
        <translation>Arranges the windows side by side.</translation>
    </message>
    <message>
        <source>Schließt alle Beobachterfenster und entfernt ihre Beobachter.</source>
        <translation>Closes all observer windows and removes their observers.</translation>
    </message>
    <message>
        <source>Zeigt wieder den ursprünglichen Ausschnitt und Maßstab.</source>
        <translation>Shows the original view and scale again.</translation>
    </message>
    <message>
        <source>Öffnet die Kurzanleitung.</source>
        <translation>Opens the quick guide.</translation>
    </message>
    <message>
        <source>Nimmt die letzte Änderung der Szene zurück.</source>
        <translation>Undoes the last change to the scene.</translation>
    </message>
    <message>
        <source>Stellt die zuletzt zurückgenommene Änderung wieder her.</source>
        <translation>Redoes the change last undone.</translation>
    </message>
    <message>
        <source>Speichert das Bild des Fensters als PNG-Datei.</source>
        <translation>Saves the window&apos;s picture as a PNG file.</translation>
    </message>
    <message>
        <source>Speichert eine Periode des Zustands als GIF-Animation.</source>
        <translation>Saves one period of the state as a GIF animation.</translation>
    </message>
    <message>
        <source>Zeigt die Beiträge der Erreger als Zeiger und ihre Summe.</source>
        <translation>Shows the contributions of the sources as phasors and their sum.</translation>
    </message>
</context>
<context>
    <name>ond::CStreckenEigenschaften</name>
    <message>
        <source>Eigenschaften Streckenerreger</source>
        <translation>Segment Source Properties</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation:</translation>
    </message>
</context>
<context>
    <name>ond::View2DWidget</name>
    <message>
        <source>Amplitude: %1</source>
        <translation>Amplitude: %1</translation>
    </message>
    <message>
        <source>Phase: %1°</source>
        <translation>Phase: %1°</translation>
    </message>
    <message>
        <source>Intensität: %1</source>
        <translation>Intensity: %1</translation>
    </message>
    <message>
        <source>Phasenverschiebung: %1°</source>
        <translation>Phase shift: %1°</translation>
    </message>
    <message>
        <source>Auslenkung: %1</source>
        <translation>Displacement: %1</translation>
    </message>
</context>
<context>
    <name>ondarium-render</name>
    <message>
        <source>Standardausgabe</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>%1 %2 würde die Szene überschreiben.</source>
        <translation>%1 %2 would overwrite the scene.</translation>
    </message>
    <message>
        <source>Unerwartetes Dateiformat.</source>
        <translation>Unexpected file format.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht erzeugt werden.</source>
        <translation>The picture could not be created.</translation>
    </message>
    <message>
        <source>Nichts zu schreiben: -o, --phasors oder --save fehlt.
</source>
        <translation>Nothing to write: -o, --phasors or --save is missing.
</translation>
    </message>
</context>
</TS>
