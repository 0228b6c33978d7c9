<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de">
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
</TS>
