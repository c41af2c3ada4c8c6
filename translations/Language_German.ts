<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>CalibrationManagerDialog</name>
    <message>
        <source>Calibrations (*.json)</source>
        <translation>Kalibrierungen (*.json)</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Benannte Kalibrierungen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>Kalibrierung umbenennen</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>Delete the calibration &quot;%1&quot;?</source>
        <translation>Kalibrierung „%1“ löschen?</translation>
    </message>
    <message>
        <source>Import Calibrations</source>
        <translation>Kalibrierungen importieren</translation>
    </message>
    <message>
        <source>Export Calibrations</source>
        <translation>Kalibrierungen exportieren</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It is left as it is; before a calibration is saved, it is kept as %3.</source>
        <translation>Die Kalibrierungsdatei %1 kann nicht gelesen werden (%2). Sie bleibt unverändert; bevor eine Kalibrierung gespeichert wird, wird sie als %3 aufbewahrt.</translation>
    </message>
    <message>
        <source>The calibrations file cannot be read</source>
        <translation>Die Kalibrierungsdatei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>No named calibrations</source>
        <translation>Keine benannten Kalibrierungen</translation>
    </message>
    <message>
        <source>Manage Calibrations…</source>
        <translation>Kalibrierungen verwalten…</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It was moved aside as %3.</source>
        <translation>Die Kalibrierungsdatei %1 kann nicht gelesen werden (%2). Sie wurde als %3 beiseitegelegt.</translation>
    </message>
</context>
<context>
    <name>CalibrationStore</name>
    <message>
        <source>not valid JSON at byte %1: %2</source>
        <translation>kein gültiges JSON bei Byte %1: %2</translation>
    </message>
    <message>
        <source>not a calibrations file</source>
        <translation>keine Kalibrierungsdatei</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>von einer neueren Version des Programms geschrieben</translation>
    </message>
    <message>
        <source>no list of calibrations</source>
        <translation>keine Liste von Kalibrierungen</translation>
    </message>
    <message>
        <source>entry %1 has no name or no valid magnification</source>
        <translation>Eintrag %1 hat keinen Namen oder keine gültige Vergrößerung</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>The damaged calibrations file %1 could not be kept aside, so it was not replaced.</source>
        <translation>Die beschädigte Kalibrierungsdatei %1 konnte nicht beiseitegelegt werden und wurde daher nicht ersetzt.</translation>
    </message>
    <message>
        <source>The calibrations could not be saved to %1: %2</source>
        <translation>Die Kalibrierungen konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>A calibration needs a name and a magnification of at least 1.</source>
        <translation>Eine Kalibrierung braucht einen Namen und eine Vergrößerung von mindestens 1.</translation>
    </message>
    <message>
        <source>A calibration needs a name.</source>
        <translation>Eine Kalibrierung braucht einen Namen.</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;.</source>
        <translation>Es gibt bereits eine Kalibrierung namens „%1“.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 holds no calibrations: %2</source>
        <translation>%1 enthält keine Kalibrierungen: %2</translation>
    </message>
    <message>
        <source>The calibrations could not be exported to %1: %2</source>
        <translation>Die Kalibrierungen konnten nicht nach %1 exportiert werden: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
</context>
<context>
    <name>CameraControlsDialog</name>
    <message>
        <source>Camera Controls</source>
        <translation>Kameraeinstellungen</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>Es ist keine Kamera angeschlossen.</translation>
    </message>
    <message>
        <source>This camera offers no controls.</source>
        <translation>Diese Kamera bietet keine Einstellungen.</translation>
    </message>
    <message>
        <source>Read only: the camera sets this itself.</source>
        <translation>Schreibgeschützt: Die Kamera legt diesen Wert selbst fest.</translation>
    </message>
    <message>
        <source>Inactive: an automatic setting of the camera is in charge.</source>
        <translation>Inaktiv: Eine automatische Einstellung der Kamera steuert diesen Wert.</translation>
    </message>
    <message>
        <source>The camera refused &quot;%1&quot; (%2).</source>
        <translation>Die Kamera hat &quot;%1&quot; abgelehnt (%2).</translation>
    </message>
    <message>
        <source>The camera refused %1 for &quot;%2&quot; (%3); it keeps %4.</source>
        <translation>Die Kamera hat %1 für &quot;%2&quot; abgelehnt (%3); sie behält %4 bei.</translation>
    </message>
    <message>
        <source>The camera kept its own value for: %1.</source>
        <translation>Die Kamera hat ihren eigenen Wert beibehalten für: %1.</translation>
    </message>
</context>
<context>
    <name>Composite</name>
    <message>
        <source>Focus stacking needs %1 to %2 photos; %3 were given.</source>
        <translation>Für das Fokus-Stacking werden %1 bis %2 Fotos gebraucht; %3 wurden angegeben.</translation>
    </message>
    <message>
        <source>Stitching needs %1 to %2 photos; %3 were given.</source>
        <translation>Für das Zusammenfügen werden %1 bis %2 Fotos gebraucht; %3 wurden angegeben.</translation>
    </message>
    <message>
        <source>No output file was named.</source>
        <translation>Es wurde keine Ausgabedatei angegeben.</translation>
    </message>
    <message>
        <source>%1: the result can be written as .jpg, .png, .tif or .bmp only.</source>
        <translation>%1: Das Ergebnis kann nur als .jpg, .png, .tif oder .bmp geschrieben werden.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>Der Ordner von %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The result %1 would replace one of the photos.</source>
        <translation>Das Ergebnis %1 würde eines der Fotos ersetzen.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 kann nicht als Bild gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels, but %4 is %5 x %6: focus stacking needs photos of one size.</source>
        <translation>%1 hat %2 x %3 Pixel, %4 aber %5 x %6: Fokus-Stacking braucht Fotos gleicher Größe.</translation>
    </message>
    <message>
        <source>The photos carry different magnifications; the result carries that of %1.</source>
        <translation>Die Fotos tragen unterschiedliche Vergrößerungen; das Ergebnis trägt die von %1.</translation>
    </message>
    <message>
        <source>The result could not be encoded for %1.</source>
        <translation>Das Ergebnis konnte nicht für %1 kodiert werden.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be processed: %2</source>
        <translation>%1 konnte nicht verarbeitet werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be aligned with %2: it does not seem to show the same scene.</source>
        <translation>%1 konnte nicht an %2 ausgerichtet werden: Es scheint nicht dieselbe Szene zu zeigen.</translation>
    </message>
    <message>
        <source>Merging photo %1 of %2</source>
        <translation>Foto %1 von %2 wird zusammengeführt</translation>
    </message>
    <message>
        <source>Aligning photo %1 of %2</source>
        <translation>Foto %1 von %2 wird ausgerichtet</translation>
    </message>
    <message>
        <source>Composing the result</source>
        <translation>Das Ergebnis wird erstellt</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Reading photo %1 of %2</source>
        <translation>Foto %1 von %2 wird gelesen</translation>
    </message>
    <message>
        <source>Matching photos: pair %1 of %2</source>
        <translation>Fotos werden verglichen: Paar %1 von %2</translation>
    </message>
    <message>
        <source>No photo shares enough detail with another to be placed; neighbouring photos should overlap by 15 % or more. Not placed: %1.</source>
        <translation>Kein Foto hat genug Details mit einem anderen gemeinsam, um platziert zu werden; benachbarte Fotos sollten sich um 15 % oder mehr überlappen. Nicht platziert: %1.</translation>
    </message>
    <message>
        <source>These photos could not be placed: they do not share enough detail with the others (neighbouring photos should overlap by 15 % or more): %1.</source>
        <translation>Diese Fotos konnten nicht platziert werden, weil sie zu wenig Details mit den anderen gemeinsam haben (benachbarte Fotos sollten sich um 15 % oder mehr überlappen): %1.</translation>
    </message>
    <message>
        <source>Blending photo %1 of %2</source>
        <translation>Foto %1 von %2 wird überblendet</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2, but the photos carry %3. Write the result as %4.</source>
        <translation>%1-Dateien können höchstens eine Vergrößerung von %2 speichern, die Fotos haben aber %3. Speichern Sie das Ergebnis als %4.</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1.</source>
        <translation>Die Vergrößerung konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Reading the photos</source>
        <translation>Fotos lesen</translation>
    </message>
</context>
<context>
    <name>CompositeRun</name>
    <message>
        <source>Focus Stack</source>
        <translation>Fokus-Stacking</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Zusammenfügen</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Wird gestartet</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Wird abgebrochen</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Drücken Sie Esc, um den Vollbildmodus zu beenden</translation>
    </message>
</context>
<context>
    <name>GlobalSettings</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Vergrößerung anpassen</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Tatsächliche Größe:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Angepasste Vergrößerung:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Angepasste Vergrößerung zum Messen verwenden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Measured length:</source>
        <translation>Gemessene Länge:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>Die Kalibrierung benötigt eine Längeneinheit: Eine Länge in Pixeln sagt nichts über die Größe des Objekts aus. Wählen Sie zuerst im Einheiten-Menü mm, cm oder inch.</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. Uncheck &quot;Use adjusted mag. as measure mag.&quot; to use it for this picture only.</source>
        <translation>Fotos können eine Vergrößerung von höchstens %1 speichern. Deaktivieren Sie &quot;Angepasste Vergrößerung zum Messen verwenden&quot;, um sie nur für dieses Bild zu verwenden.</translation>
    </message>
    <message>
        <source>Save as named calibration…</source>
        <translation>Als benannte Kalibrierung speichern…</translation>
    </message>
    <message>
        <source>Saved as named calibration &quot;%1&quot;.</source>
        <translation>Als benannte Kalibrierung „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;. Replace it?</source>
        <translation>Es gibt bereits eine Kalibrierung namens „%1“. Ersetzen?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Fadenkreuz</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Fotoordner</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Videoordner</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Über uns...</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Vollbildmodus</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>320*240</source>
        <translation>320*240</translation>
    </message>
    <message>
        <source>640*480</source>
        <translation>640*480</translation>
    </message>
    <message>
        <source>720*480</source>
        <translation>720*480</translation>
    </message>
    <message>
        <source>720*480 (D1)</source>
        <translation>720*480 (D1)</translation>
    </message>
    <message>
        <source>800*600</source>
        <translation>800*600</translation>
    </message>
    <message>
        <source>1280*720</source>
        <translation>1280*720</translation>
    </message>
    <message>
        <source>1280*960</source>
        <translation>1280*960</translation>
    </message>
    <message>
        <source>1280*1024</source>
        <translation>1280*1024</translation>
    </message>
    <message>
        <source>1920*1080</source>
        <translation>1920*1080</translation>
    </message>
    <message>
        <source>1600*1200</source>
        <translation>1600*1200</translation>
    </message>
    <message>
        <source>2048*1536</source>
        <translation>2048*1536</translation>
    </message>
    <message>
        <source>2320*1744</source>
        <translation>2320*1744</translation>
    </message>
    <message>
        <source>2592*1944</source>
        <translation>2592*1944</translation>
    </message>
    <message>
        <source>2816*2112 (6M)</source>
        <translation>2816*2112 (6M)</translation>
    </message>
    <message>
        <source>3072*2304 (7M)</source>
        <translation>3072*2304 (7M)</translation>
    </message>
    <message>
        <source>3264*2448 (8M)</source>
        <translation>3264*2448 (8M)</translation>
    </message>
    <message>
        <source>3488*2616 (9M)</source>
        <translation>3488*2616 (9M)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Language_Eng</source>
        <translation>Language_Eng</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Language_German</source>
        <translation>Language_German</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Language_French</source>
        <translation>Language_French</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Language_Spanish</source>
        <translation>Language_Spanish</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Language_Russian</source>
        <translation>Language_Russian</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Language_Italian</source>
        <translation>Language_Italian</translation>
    </message>
    <message>
        <source>Portugese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Language_Portuguese</source>
        <translation>Language_Portuguese</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Language_Dutch</source>
        <translation>Language_Dutch</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Language_Polski</source>
        <translation>Language_Polski</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Language_Japanese</source>
        <translation>Language_Japanese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Language_Korean</source>
        <translation>Language_Korean</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Language_Chinese</source>
        <translation>Language_Chinese</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Language_Ukrainian</source>
        <translation>Language_Ukrainian</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lietuvių</translation>
    </message>
    <message>
        <source>Language_Lithuanian</source>
        <translation>Language_Lithuanian</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Magyar</translation>
    </message>
    <message>
        <source>Language_Hungarian</source>
        <translation>Language_Hungarian</translation>
    </message>
    <message>
        <source>The photo could not be saved to
%1
Please check that the folder exists and that you may write to it.</source>
        <translation>Das Foto konnte nicht gespeichert werden unter
%1
Bitte prüfen Sie, ob der Ordner existiert und Sie darin schreiben dürfen.</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
Please check that the folder exists and that you may write to it.</source>
        <translation>Das Video konnte nicht aufgezeichnet werden unter
%1
Bitte prüfen Sie, ob der Ordner existiert und Sie darin schreiben dürfen.</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Bilddateien auswählen</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>JPEG-Dateien (*.jpg);;PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Keine gespeicherte Vergrößerung gefunden,
bitte führen Sie zuerst eine Kalibrierung durch!</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Vergrößerung: </translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>Kein Gerät gefunden. Bitte schließen Sie das Mikroskop direkt an einen USB-Anschluss Ihres PCs an!</translation>
    </message>
    <message>
        <source>The microscope was found, but its camera could not be opened.
Please check that you may use the camera (membership of the &quot;video&quot; group) and that no other program is using it.</source>
        <translation>Das Mikroskop wurde gefunden, aber seine Kamera konnte nicht geöffnet werden.
Bitte prüfen Sie, ob Sie die Kamera verwenden dürfen (Mitglied der Gruppe &quot;video&quot;) und ob kein anderes Programm sie verwendet.</translation>
    </message>
    <message>
        <source>A video is already being recorded, so the timed clip was not started.</source>
        <translation>Es wird bereits ein Video aufgenommen, daher wurde der zeitgesteuerte Clip nicht gestartet.</translation>
    </message>
    <message>
        <source>These files are not pictures this program can read and were not imported:
%1</source>
        <translation>Diese Dateien sind keine Bilder, die dieses Programm lesen kann, und wurden nicht importiert:
%1</translation>
    </message>
    <message>
        <source>These pictures could not be copied into the photo folder %1:
%2</source>
        <translation>Diese Bilder konnten nicht in den Fotoordner %1 kopiert werden:
%2</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>Fotos können eine Vergrößerung von höchstens %1 speichern. Die Vergrößerung %2 wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>Photo saved: %1</source>
        <translation>Foto gespeichert: %1</translation>
    </message>
    <message>
        <source>Recording %1 - %2</source>
        <translation>Aufnahme %1 - %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Current folder: %1</source>
        <translation>Aktueller Ordner: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a video or a picture.</source>
        <translation>Die Datei %1 konnte nicht als Video oder Bild geöffnet werden.</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Quelle: %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Camera Controls…</source>
        <translation>Kameraeinstellungen…</translation>
    </message>
    <message>
        <source>%1 could not be opened: you are not allowed to use the camera.
Add your user to the &quot;video&quot; group (sudo adduser $USER video), then log in again.</source>
        <translation>%1 konnte nicht geöffnet werden: Sie dürfen die Kamera nicht verwenden.
Fügen Sie Ihren Benutzer der Gruppe &quot;video&quot; hinzu (sudo adduser $USER video) und melden Sie sich dann erneut an.</translation>
    </message>
    <message>
        <source>%1 could not be opened: another program is using it.
Close that program; the picture appears here by itself.</source>
        <translation>%1 konnte nicht geöffnet werden: Ein anderes Programm verwendet das Gerät.
Schließen Sie dieses Programm; das Bild erscheint dann von selbst hier.</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is no longer connected.
Plug it in again; the picture appears here by itself.</source>
        <translation>%1 konnte nicht geöffnet werden: Das Gerät ist nicht mehr angeschlossen.
Schließen Sie es wieder an; das Bild erscheint dann von selbst hier.</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Keine Kamera gefunden</translation>
    </message>
    <message>
        <source>Stop the recording before choosing another camera.</source>
        <translation>Beenden Sie die Aufnahme, bevor Sie eine andere Kamera wählen.</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Maßstabsbalken</translation>
    </message>
    <message>
        <source>Show in Live View</source>
        <translation>In der Live-Ansicht zeigen</translation>
    </message>
    <message>
        <source>Burn into Photos</source>
        <translation>In Fotos einbrennen</translation>
    </message>
    <message>
        <source>Named calibrations</source>
        <translation>Benannte Kalibrierungen</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Benannte Kalibrierungen</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives the camera&apos;s picture a magnification of %2, which a photo cannot carry (1 to %3). It was not applied.</source>
        <translation>Kalibrierung „%1“ ergibt für das Kamerabild die Vergrößerung %2, die ein Foto nicht speichern kann (1 bis %3). Sie wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to the camera&apos;s %3 pixels: magnification %4.</source>
        <translation>Kalibrierung „%1“ wurde bei %2 Pixel Breite erstellt; auf die %3 Pixel der Kamera umgerechnet: Vergrößerung %4.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>Kalibrierung „%1“ übernommen: Vergrößerung %2.</translation>
    </message>
    <message>
        <source>Making thumbnails: %1 of %2</source>
        <translation>Miniaturansichten werden erstellt: %1 von %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read in full: default settings are used in place of what is unreadable or out of range. The file is left as it is until you change a setting.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht vollständig gelesen werden: Für Unlesbares oder Werte außerhalb des zulässigen Bereichs werden die Standardeinstellungen verwendet. Die Datei bleibt unverändert, bis Sie eine Einstellung ändern.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1 (a folder in its place, a full disk or no permission).</source>
        <translation>Die Einstellungen können nicht in %1 gespeichert werden (an dieser Stelle befindet sich ein Ordner, der Datenträger ist voll oder die Berechtigung fehlt).</translation>
    </message>
    <message>
        <source>Photo saved: %1. The photo folder %2 did not exist and was made.</source>
        <translation>Foto gespeichert: %1. Der Fotoordner %2 existierte nicht und wurde angelegt.</translation>
    </message>
    <message>
        <source>The video folder %1 did not exist and was made.</source>
        <translation>Der Videoordner %1 existierte nicht und wurde angelegt.</translation>
    </message>
    <message>
        <source>The photo folder %1 did not exist and was made.</source>
        <translation>Der Fotoordner %1 existierte nicht und wurde angelegt.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) or video(s) missing from the library were found in the media folders and listed again.</source>
        <translation>
            <numerusform>%n Foto oder Video fehlte in der Bibliothek, wurde in den Medienordnern gefunden und wieder aufgenommen.</numerusform>
            <numerusform>%n Fotos oder Videos fehlten in der Bibliothek, wurden in den Medienordnern gefunden und wieder aufgenommen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n library entries are offline because their files cannot be found: %1</source>
        <translation>
            <numerusform>%n Bibliothekseintrag ist offline, weil seine Datei nicht gefunden wird: %1</numerusform>
            <numerusform>%n Bibliothekseinträge sind offline, weil ihre Dateien nicht gefunden werden: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read. Default settings are used, and they cannot be saved until it is removed.</source>
        <translation>Die Einstellungsdatei %1 ist keine normale Datei und wurde nicht gelesen. Es gelten die Standardeinstellungen; sie können erst gespeichert werden, wenn sie entfernt ist.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read; it was moved aside to %2. Default settings are used.</source>
        <translation>Die Einstellungsdatei %1 ist keine normale Datei und wurde nicht gelesen; sie wurde nach %2 beiseitegelegt. Es gelten die Standardeinstellungen.</translation>
    </message>
    <message>
        <source>The video&apos;s snapshot %1 could not be saved: %2</source>
        <translation>Das Standbild %1 des Videos konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The recording %1 stopped early:
%2
The video keeps what was recorded until then.</source>
        <translation>Die Aufnahme %1 wurde vorzeitig beendet:
%2
Das Video enthält alles, was bis dahin aufgenommen wurde.</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
%2</source>
        <translation>Das Video konnte nicht aufgenommen werden in
%1
%2</translation>
    </message>
    <message>
        <source>Recording %1 · %2 fps - %3</source>
        <translation>Aufnahme %1 · %2 fps - %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a magnification. Type a number from 1 to %2, for example 40 or 12.5.</source>
        <translation>„%1“ ist keine Vergrößerung. Geben Sie eine Zahl von 1 bis %2 ein, zum Beispiel 40 oder 12.5.</translation>
    </message>
</context>
<context>
    <name>MeasurementResults</name>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Polylinie</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Kreis (Durchmesser)</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Kreis (Radius)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The picture&apos;s magnification: none is known.</extracomment>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>measured</source>
        <extracomment>The picture&apos;s magnification: found on this picture against an object of known size.</extracomment>
        <translation>gemessen</translation>
    </message>
    <message>
        <source>calibrated</source>
        <extracomment>The picture&apos;s magnification: stated by its file or set by the user.</extracomment>
        <translation>kalibriert</translation>
    </message>
    <message>
        <source>Magnification Source</source>
        <translation>Herkunft der Vergrößerung</translation>
    </message>
    <message>
        <source>Area Unit</source>
        <translation>Flächeneinheit</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Intervall (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Videodauer (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Anzahl gesamt:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Aufgenommen:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>Die Startzeit muss nach der aktuellen Systemzeit liegen!</translation>
    </message>
</context>
<context>
    <name>NameCalibrationDialog</name>
    <message>
        <source>Save as named calibration</source>
        <translation>Als benannte Kalibrierung speichern</translation>
    </message>
    <message>
        <source>for example: Objective 40×</source>
        <translation>zum Beispiel: Objektiv 40×</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Notiz:</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Durchgezogene Linie</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Gestrichelte Linie</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Gepunktete Linie</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Strich-Punkt-Linie</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Strich-Punkt-Punkt-Linie</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Linienstärke</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Bilder entfernen</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Möchten Sie die ausgewählten Fotos wirklich entfernen?</translation>
    </message>
    <message>
        <source>Movies (*.mp4)</source>
        <translation>Videos (*.mp4)</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged and could not be kept aside; only the entries that could be read are shown.</source>
        <translation>Der Bibliothekskatalog %1 ist beschädigt und konnte nicht beiseitegelegt werden; nur die lesbaren Einträge werden angezeigt.</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged; only the entries that could be read are shown. The damaged file was kept as %2.</source>
        <translation>Der Bibliothekskatalog %1 ist beschädigt; nur die lesbaren Einträge werden angezeigt. Die beschädigte Datei wurde als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The video %1 no longer exists.</source>
        <translation>Das Video %1 existiert nicht mehr.</translation>
    </message>
    <message>
        <source>Move all %1 files of this list to the trash?</source>
        <translation>Alle %1 Dateien dieser Liste in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash.
Delete it and the other files that cannot be moved for good? They cannot be restored.</source>
        <translation>%1 kann nicht in den Papierkorb verschoben werden.
Diese und die anderen nicht verschiebbaren Dateien endgültig löschen? Sie können nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>These files could not be deleted and stay in the list:
%1</source>
        <translation>Diese Dateien konnten nicht gelöscht werden und bleiben in der Liste:
%1</translation>
    </message>
    <message>
        <source>Focus Stack</source>
        <translation>Fokus-Stacking</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Zusammenfügen</translation>
    </message>
    <message>
        <source>Stitch Without Cropping</source>
        <translation>Zusammenfügen ohne Zuschneiden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>A file named %1 already exists in %2.
Replace it, keep both files, or skip this one?</source>
        <translation>In %2 gibt es bereits eine Datei namens %1.
Ersetzen, beide behalten oder diese überspringen?</translation>
    </message>
    <message>
        <source>Offline: %1 cannot be found. The entry comes back when the file does.</source>
        <translation>Offline: %1 wurde nicht gefunden. Der Eintrag kehrt zurück, sobald die Datei wieder da ist.</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read; it was moved aside to %2. The library starts empty.</source>
        <translation>Der Bibliothekskatalog %1 ist keine normale Datei und wurde nicht gelesen; er wurde nach %2 beiseitegelegt. Die Bibliothek beginnt leer.</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read. The library starts empty.</source>
        <translation>Der Bibliothekskatalog %1 ist keine normale Datei und wurde nicht gelesen. Die Bibliothek beginnt leer.</translation>
    </message>
    <message>
        <source>These entries are missing or not pictures or videos, and were not saved:
%1</source>
        <translation>Diese Einträge fehlen oder sind keine Bilder oder Videos und wurden nicht gespeichert:
%1</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1</source>
        <translation>Diese Dateien konnten nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>%1 is missing or not a picture or video, and was not saved.</source>
        <translation>%1 fehlt oder ist kein Bild oder Video und wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 could not be saved as %2: %3</source>
        <translation>%1 konnte nicht als %2 gespeichert werden: %3</translation>
    </message>
    <message>
        <source>Incomplete recording: %1 ended early. It plays up to its last complete part.</source>
        <translation>Unvollständige Aufnahme: %1 endete vorzeitig. Sie lässt sich bis zu ihrem letzten vollständigen Teil abspielen.</translation>
    </message>
    <message>
        <source>%1
(incomplete)</source>
        <translation>%1
(unvollständig)</translation>
    </message>
</context>
<context>
    <name>PhotoViewDialogs</name>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Für alle übernehmen</translation>
    </message>
</context>
<context>
    <name>PictureGate</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 ist keine normale Datei und wird nicht als Bild geöffnet.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 kann nicht als Bild gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is too small: %2 x %3 pixels, less than %4 pixels on a side.</source>
        <translation>%1 ist zu klein: %2 x %3 Pixel, weniger als %4 Pixel pro Seite.</translation>
    </message>
    <message>
        <source>%1 is too large: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>%1 ist zu groß: %2 x %3 Pixel, mehr als %4 Megapixel.</translation>
    </message>
    <message>
        <source>%1 is cut short or damaged.</source>
        <translation>%1 ist unvollständig oder beschädigt.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Vollbildmodus</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Dienst nicht verfügbar</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>Das QMediaPlayer-Objekt hat keinen gültigen Dienst.
Bitte prüfen Sie, ob die Plugins für Mediendienste installiert sind.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Wiedergabe stockt</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Puffern %4%</translation>
    </message>
</context>
<context>
    <name>PlayerControls</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
</context>
<context>
    <name>PreviewDialogs</name>
    <message>
        <source>Magnification Unknown</source>
        <translation>Vergrößerung unbekannt</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown, so its lengths are shown in pixels. To measure in %1, calibrate the picture on something of known length or type its magnification.</source>
        <translation>Die Vergrößerung dieses Bildes ist unbekannt, daher werden Längen in Pixeln angezeigt. Um in %1 zu messen, kalibrieren Sie das Bild an etwas mit bekannter Länge oder geben Sie seine Vergrößerung ein.</translation>
    </message>
    <message>
        <source>Calibrate…</source>
        <translation>Kalibrieren…</translation>
    </message>
    <message>
        <source>Type magnification…</source>
        <translation>Vergrößerung eingeben…</translation>
    </message>
</context>
<context>
    <name>PreviewToolBar</name>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Freihand</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Linie (beliebiger Winkel)</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Linienzug</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Kreis (Radius)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Kreis (Durchmesser)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Winkel (drei Punkte)</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Vergrößerung: </translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Linieneigenschaften</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Texteigenschaften</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Schriftart wählen</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Einheit festlegen</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Vergrößerung festlegen</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Bildvergrößerung festlegen</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Aufnahmevergrößerung festlegen</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Vergrößerung zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Bildvergrößerung zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Aufnahmevergrößerung zurücksetzen</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Benannte Kalibrierungen</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Bildvergrößerung festlegen</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Aufnahmevergrößerung festlegen</translation>
    </message>
    <message>
        <source>Image Preview</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Vorschaugröße anpassen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Datei kopieren</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1. %2 was not applied.</source>
        <translation>Die Datei dieses Bildes kann eine Vergrößerung von höchstens %1 speichern. Die Vergrößerung %2 wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>Fotos können eine Vergrößerung von höchstens %1 speichern. Die Vergrößerung %2 wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1.</source>
        <translation>Die Datei dieses Bildes kann eine Vergrößerung von höchstens %1 speichern.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
    <message>
        <source>The picture could not be saved to
%1
%2</source>
        <translation>Das Bild konnte nicht gespeichert werden unter
%1
%2</translation>
    </message>
    <message>
        <source>This file type cannot be written.</source>
        <translation>Dieser Dateityp kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Picture copied to the clipboard</source>
        <translation>Bild in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>File copied to the clipboard</source>
        <translation>Datei in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>Die Kalibrierung benötigt eine Längeneinheit: Eine Länge in Pixeln sagt nichts über die Größe des Objekts aus. Wählen Sie zuerst im Einheiten-Menü mm, cm oder inch.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1, %2 px (%3, %4)  RGB %5, %6, %7</source>
        <translation>%1, %2 px (%3, %4)  RGB %5, %6, %7</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anmerkung</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Maßstabsbalken</translation>
    </message>
    <message>
        <source>Scale Bar Position</source>
        <translation>Position des Maßstabsbalkens</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Label Below the Bar</source>
        <translation>Beschriftung unter dem Balken</translation>
    </message>
    <message>
        <source>Results Table</source>
        <translation>Ergebnistabelle</translation>
    </message>
    <message>
        <source>Export Results…</source>
        <translation>Ergebnisse exportieren…</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Ergebnisse kopieren</translation>
    </message>
    <message>
        <source>No scale bar: the picture&apos;s magnification is unknown. Calibrate the picture or set its magnification first.</source>
        <translation>Kein Maßstabsbalken: Die Vergrößerung des Bildes ist unbekannt. Kalibrieren Sie das Bild oder legen Sie zuerst seine Vergrößerung fest.</translation>
    </message>
    <message>
        <source>The picture has a scale bar already.</source>
        <translation>Das Bild hat bereits einen Maßstabsbalken.</translation>
    </message>
    <message>
        <source>Scale bar of %1 added.</source>
        <translation>Maßstabsbalken von %1 hinzugefügt.</translation>
    </message>
    <message>
        <source>The scale bar is hidden while the picture&apos;s magnification is unknown.</source>
        <translation>Der Maßstabsbalken ist ausgeblendet, solange die Vergrößerung des Bildes unbekannt ist.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives this picture a magnification below 1 (%2); it was not applied.</source>
        <translation>Kalibrierung „%1“ ergibt für dieses Bild eine Vergrößerung unter 1 (%2); sie wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to this picture&apos;s %3 pixels: magnification %4.</source>
        <translation>Kalibrierung „%1“ wurde bei %2 Pixel Breite erstellt; auf die %3 Pixel dieses Bildes umgerechnet: Vergrößerung %4.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>Kalibrierung „%1“ übernommen: Vergrößerung %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>%1 files cannot store the picture&apos;s magnification.</source>
        <translation>%1-Dateien können die Vergrößerung des Bildes nicht speichern.</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2; this picture&apos;s is %3.</source>
        <translation>%1-Dateien können höchstens eine Vergrößerung von %2 speichern; dieses Bild hat %3.</translation>
    </message>
    <message>
        <source>Formats that keep it: %1.</source>
        <translation>Formate, die sie behalten: %1.</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~%1)</source>
        <translation>Geben Sie die genaue Vergrößerung ein, sonst sind die Messwerte nicht korrekt!

 Vergrößerung festlegen:(1.00~%1)</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown. Calibrate it or set its magnification to measure in %1.</source>
        <translation>Die Vergrößerung dieses Bildes ist unbekannt. Kalibrieren Sie es oder legen Sie seine Vergrößerung fest, um in %1 zu messen.</translation>
    </message>
    <message>
        <source>Uncalibrated: lengths in pixels</source>
        <translation>Nicht kalibriert: Längen in Pixeln</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Kestrova Pro</source>
        <translation>Kestrova Pro</translation>
    </message>
    <message>
        <source>The Image has been modified.
Do you want to save the changes?</source>
        <translation>Das Bild wurde geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
</context>
<context>
    <name>ResultsDock</name>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Measurements made on the picture are listed here.</source>
        <translation>Messungen auf dem Bild werden hier aufgelistet.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Std.-Abw.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exportieren…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Tabelle kopieren</translation>
    </message>
    <message>
        <source>CSV, comma-separated (*.csv)</source>
        <translation>CSV, kommagetrennt (*.csv)</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>Results saved to %1</source>
        <translation>Ergebnisse gespeichert in %1</translation>
    </message>
    <message>
        <source>The results could not be saved to
%1
%2</source>
        <translation>Die Ergebnisse konnten nicht gespeichert werden in
%1
%2</translation>
    </message>
    <message>
        <source>Results copied to the clipboard</source>
        <translation>Ergebnisse in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation>Dezimalkomma</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>CSV, semicolon, %1 (%2) (*.csv)</source>
        <extracomment>%1 is &quot;decimal comma&quot; or &quot;decimal point&quot;, %2 the language&apos;s own name (&quot;Deutsch&quot;).</extracomment>
        <translation>CSV, Semikolon, %1 (%2) (*.csv)</translation>
    </message>
</context>
<context>
    <name>SafePicture</name>
    <message>
        <source>%1 does not exist any more.</source>
        <translation>%1 existiert nicht mehr.</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 ist keine reguläre Datei und wird nicht als Bild geöffnet.</translation>
    </message>
    <message>
        <source>%1 is empty, damaged or not a picture this program can read.</source>
        <translation>%1 ist leer, beschädigt oder kein Bild, das dieses Programm lesen kann.</translation>
    </message>
    <message>
        <source>%1 is too large to show: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>%1 ist zu groß für die Anzeige: %2 x %3 Pixel, mehr als %4 Megapixel.</translation>
    </message>
    <message>
        <source>%1 is cut short; only part of the picture can be shown.</source>
        <translation>%1 ist unvollständig; nur ein Teil des Bildes kann angezeigt werden.</translation>
    </message>
</context>
</TS>
