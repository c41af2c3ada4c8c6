<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>CalibrationManagerDialog</name>
    <message>
        <source>Calibrations (*.json)</source>
        <translation>Kalibraties (*.json)</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Benoemde kalibraties</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergroting</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Hernoemen…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importeren…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporteren…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>Kalibratie hernoemen</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nieuwe naam:</translation>
    </message>
    <message>
        <source>Delete the calibration &quot;%1&quot;?</source>
        <translation>Kalibratie &quot;%1&quot; verwijderen?</translation>
    </message>
    <message>
        <source>Import Calibrations</source>
        <translation>Kalibraties importeren</translation>
    </message>
    <message>
        <source>Export Calibrations</source>
        <translation>Kalibraties exporteren</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It is left as it is; before a calibration is saved, it is kept as %3.</source>
        <translation>Het kalibratiebestand %1 kan niet worden gelezen (%2). Het blijft zoals het is; voordat een kalibratie wordt opgeslagen, wordt het bewaard als %3.</translation>
    </message>
    <message>
        <source>The calibrations file cannot be read</source>
        <translation>Het kalibratiebestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>No named calibrations</source>
        <translation>Geen benoemde kalibraties</translation>
    </message>
    <message>
        <source>Manage Calibrations…</source>
        <translation>Kalibraties beheren…</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It was moved aside as %3.</source>
        <translation>Het kalibratiebestand %1 kan niet worden gelezen (%2). Het is opzijgezet als %3.</translation>
    </message>
</context>
<context>
    <name>CalibrationStore</name>
    <message>
        <source>not valid JSON at byte %1: %2</source>
        <translation>geen geldige JSON bij byte %1: %2</translation>
    </message>
    <message>
        <source>not a calibrations file</source>
        <translation>geen kalibratiebestand</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>geschreven door een nieuwere versie van het programma</translation>
    </message>
    <message>
        <source>no list of calibrations</source>
        <translation>geen lijst met kalibraties</translation>
    </message>
    <message>
        <source>entry %1 has no name or no valid magnification</source>
        <translation>item %1 heeft geen naam of geen geldige vergroting</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>het bestand is te groot</translation>
    </message>
    <message>
        <source>The damaged calibrations file %1 could not be kept aside, so it was not replaced.</source>
        <translation>Het beschadigde kalibratiebestand %1 kon niet apart worden gezet en is daarom niet vervangen.</translation>
    </message>
    <message>
        <source>The calibrations could not be saved to %1: %2</source>
        <translation>De kalibraties konden niet worden opgeslagen in %1: %2</translation>
    </message>
    <message>
        <source>A calibration needs a name and a magnification of at least 1.</source>
        <translation>Een kalibratie heeft een naam en een vergroting van minstens 1 nodig.</translation>
    </message>
    <message>
        <source>A calibration needs a name.</source>
        <translation>Een kalibratie heeft een naam nodig.</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;.</source>
        <translation>Er bestaat al een kalibratie met de naam &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 kon niet worden geopend: %2</translation>
    </message>
    <message>
        <source>%1 holds no calibrations: %2</source>
        <translation>%1 bevat geen kalibraties: %2</translation>
    </message>
    <message>
        <source>The calibrations could not be exported to %1: %2</source>
        <translation>De kalibraties konden niet worden geëxporteerd naar %1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>CameraControlsDialog</name>
    <message>
        <source>Camera Controls</source>
        <translation>Camera-instellingen</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>Er is geen camera aangesloten.</translation>
    </message>
    <message>
        <source>This camera offers no controls.</source>
        <translation>Deze camera heeft geen instellingen.</translation>
    </message>
    <message>
        <source>Read only: the camera sets this itself.</source>
        <translation>Alleen-lezen: de camera stelt dit zelf in.</translation>
    </message>
    <message>
        <source>Inactive: an automatic setting of the camera is in charge.</source>
        <translation>Inactief: een automatische instelling van de camera regelt dit.</translation>
    </message>
    <message>
        <source>The camera refused &quot;%1&quot; (%2).</source>
        <translation>De camera heeft &quot;%1&quot; geweigerd (%2).</translation>
    </message>
    <message>
        <source>The camera refused %1 for &quot;%2&quot; (%3); it keeps %4.</source>
        <translation>De camera heeft %1 voor &quot;%2&quot; geweigerd (%3); de waarde blijft %4.</translation>
    </message>
    <message>
        <source>The camera kept its own value for: %1.</source>
        <translation>De camera heeft zijn eigen waarde behouden voor: %1.</translation>
    </message>
</context>
<context>
    <name>Composite</name>
    <message>
        <source>Focus stacking needs %1 to %2 photos; %3 were given.</source>
        <translation>Focus stacking heeft %1 tot %2 foto&apos;s nodig; er zijn er %3 opgegeven.</translation>
    </message>
    <message>
        <source>Stitching needs %1 to %2 photos; %3 were given.</source>
        <translation>Samenvoegen heeft %1 tot %2 foto&apos;s nodig; er zijn er %3 opgegeven.</translation>
    </message>
    <message>
        <source>No output file was named.</source>
        <translation>Er is geen uitvoerbestand opgegeven.</translation>
    </message>
    <message>
        <source>%1: the result can be written as .jpg, .png, .tif or .bmp only.</source>
        <translation>%1: het resultaat kan alleen als .jpg, .png, .tif of .bmp worden geschreven.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>De map van %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The result %1 would replace one of the photos.</source>
        <translation>Het resultaat %1 zou een van de foto&apos;s vervangen.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 kan niet als afbeelding worden gelezen.</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels, but %4 is %5 x %6: focus stacking needs photos of one size.</source>
        <translation>%1 is %2 x %3 pixels, maar %4 is %5 x %6: focus stacking heeft foto&apos;s van één formaat nodig.</translation>
    </message>
    <message>
        <source>The photos carry different magnifications; the result carries that of %1.</source>
        <translation>De foto&apos;s hebben verschillende vergrotingen; het resultaat krijgt die van %1.</translation>
    </message>
    <message>
        <source>The result could not be encoded for %1.</source>
        <translation>Het resultaat kon niet worden gecodeerd voor %1.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>%1 could not be processed: %2</source>
        <translation>%1 kon niet worden verwerkt: %2</translation>
    </message>
    <message>
        <source>%1 could not be aligned with %2: it does not seem to show the same scene.</source>
        <translation>%1 kon niet op %2 worden uitgelijnd: het lijkt niet dezelfde scène te tonen.</translation>
    </message>
    <message>
        <source>Merging photo %1 of %2</source>
        <translation>Foto %1 van %2 samenvoegen</translation>
    </message>
    <message>
        <source>Aligning photo %1 of %2</source>
        <translation>Foto %1 van %2 uitlijnen</translation>
    </message>
    <message>
        <source>Composing the result</source>
        <translation>Het resultaat opbouwen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Reading photo %1 of %2</source>
        <translation>Foto %1 van %2 lezen</translation>
    </message>
    <message>
        <source>Matching photos: pair %1 of %2</source>
        <translation>Foto&apos;s vergelijken: paar %1 van %2</translation>
    </message>
    <message>
        <source>No photo shares enough detail with another to be placed; neighbouring photos should overlap by 15 % or more. Not placed: %1.</source>
        <translation>Geen enkele foto heeft genoeg details gemeen met een andere om geplaatst te worden; naburige foto&apos;s moeten 15 % of meer overlappen. Niet geplaatst: %1.</translation>
    </message>
    <message>
        <source>These photos could not be placed: they do not share enough detail with the others (neighbouring photos should overlap by 15 % or more): %1.</source>
        <translation>Deze foto&apos;s konden niet worden geplaatst: ze hebben te weinig details gemeen met de andere (naburige foto&apos;s moeten 15 % of meer overlappen): %1.</translation>
    </message>
    <message>
        <source>Blending photo %1 of %2</source>
        <translation>Foto %1 van %2 overvloeien</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2, but the photos carry %3. Write the result as %4.</source>
        <translation>%1-bestanden kunnen een vergroting van hoogstens %2 opslaan, maar de foto&apos;s hebben %3. Sla het resultaat op als %4.</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1.</source>
        <translation>De vergroting kon niet in %1 worden opgeslagen.</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>onvoldoende geheugen</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 mislukt: %2</translation>
    </message>
    <message>
        <source>Reading the photos</source>
        <translation>Foto&apos;s lezen</translation>
    </message>
</context>
<context>
    <name>CompositeRun</name>
    <message>
        <source>Focus Stack</source>
        <translation>Focus stacking</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Druk op Esc om volledig scherm te verlaten</translation>
    </message>
</context>
<context>
    <name>GlobalSettings</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Vergroting aanpassen</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Eenheid:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Werkelijke afmeting:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Aangepaste vergroting:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Aangepaste vergroting gebruiken voor metingen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Measured length:</source>
        <translation>Gemeten lengte:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>Kalibratie vereist een lengte-eenheid: een lengte in pixels zegt niets over de grootte van het object. Kies eerst mm, cm of inch in het eenhedenmenu.</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. Uncheck &quot;Use adjusted mag. as measure mag.&quot; to use it for this picture only.</source>
        <translation>Foto&apos;s kunnen een vergroting van maximaal %1 opslaan. Schakel &quot;Aangepaste vergroting gebruiken voor metingen&quot; uit om deze alleen voor deze afbeelding te gebruiken.</translation>
    </message>
    <message>
        <source>Save as named calibration…</source>
        <translation>Opslaan als benoemde kalibratie…</translation>
    </message>
    <message>
        <source>Saved as named calibration &quot;%1&quot;.</source>
        <translation>Opgeslagen als benoemde kalibratie &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;. Replace it?</source>
        <translation>Er bestaat al een kalibratie met de naam &quot;%1&quot;. Vervangen?</translation>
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
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/tijd</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Dradenkruis</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Fotomap</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Videomap</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Over ons...</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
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
        <translation>De foto kon niet worden opgeslagen in
%1
Controleer of de map bestaat en of u er schrijfrechten voor hebt.</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
Please check that the folder exists and that you may write to it.</source>
        <translation>De video kon niet worden opgenomen in
%1
Controleer of de map bestaat en of u er schrijfrechten voor hebt.</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Afbeeldingen selecteren</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>JPEG-bestanden (*.jpg);;PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergroting</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Geen opgeslagen vergroting gevonden,
voer eerst een kalibratie uit!</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Vergroting: </translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>Geen apparaat gevonden. Sluit de microscoop rechtstreeks aan op een USB-poort van uw pc!</translation>
    </message>
    <message>
        <source>The microscope was found, but its camera could not be opened.
Please check that you may use the camera (membership of the &quot;video&quot; group) and that no other program is using it.</source>
        <translation>De microscoop is gevonden, maar de camera ervan kon niet worden geopend.
Controleer of u de camera mag gebruiken (lid van de groep &quot;video&quot;) en of geen ander programma de camera gebruikt.</translation>
    </message>
    <message>
        <source>A video is already being recorded, so the timed clip was not started.</source>
        <translation>Er wordt al een video opgenomen, daarom is de geplande clip niet gestart.</translation>
    </message>
    <message>
        <source>These files are not pictures this program can read and were not imported:
%1</source>
        <translation>Deze bestanden zijn geen afbeeldingen die dit programma kan lezen en zijn niet geïmporteerd:
%1</translation>
    </message>
    <message>
        <source>These pictures could not be copied into the photo folder %1:
%2</source>
        <translation>Deze afbeeldingen konden niet naar de fotomap %1 worden gekopieerd:
%2</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>Foto&apos;s kunnen een vergroting van maximaal %1 opslaan. De vergroting %2 is niet toegepast.</translation>
    </message>
    <message>
        <source>Photo saved: %1</source>
        <translation>Foto opgeslagen: %1</translation>
    </message>
    <message>
        <source>Recording %1 - %2</source>
        <translation>Opname %1 - %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Current folder: %1</source>
        <translation>Huidige map: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a video or a picture.</source>
        <translation>Het bestand %1 kan niet als video of afbeelding worden geopend.</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Bron: %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Camera Controls…</source>
        <translation>Camera-instellingen…</translation>
    </message>
    <message>
        <source>%1 could not be opened: you are not allowed to use the camera.
Add your user to the &quot;video&quot; group (sudo adduser $USER video), then log in again.</source>
        <translation>%1 kon niet worden geopend: u hebt geen toestemming om de camera te gebruiken.
Voeg uw gebruiker toe aan de groep &quot;video&quot; (sudo adduser $USER video) en meld u daarna opnieuw aan.</translation>
    </message>
    <message>
        <source>%1 could not be opened: another program is using it.
Close that program; the picture appears here by itself.</source>
        <translation>%1 kon niet worden geopend: een ander programma gebruikt het apparaat.
Sluit dat programma; het beeld verschijnt hier dan vanzelf.</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is no longer connected.
Plug it in again; the picture appears here by itself.</source>
        <translation>%1 kon niet worden geopend: het apparaat is niet meer aangesloten.
Sluit het opnieuw aan; het beeld verschijnt hier dan vanzelf.</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Geen camera gevonden</translation>
    </message>
    <message>
        <source>Stop the recording before choosing another camera.</source>
        <translation>Stop de opname voordat u een andere camera kiest.</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Beeldsnelheid</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Schaalbalk</translation>
    </message>
    <message>
        <source>Show in Live View</source>
        <translation>Tonen in het livebeeld</translation>
    </message>
    <message>
        <source>Burn into Photos</source>
        <translation>In foto&apos;s inbranden</translation>
    </message>
    <message>
        <source>Named calibrations</source>
        <translation>Benoemde kalibraties</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Benoemde kalibraties</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives the camera&apos;s picture a magnification of %2, which a photo cannot carry (1 to %3). It was not applied.</source>
        <translation>Kalibratie &quot;%1&quot; geeft het camerabeeld een vergroting van %2, die een foto niet kan bevatten (1 tot %3). Ze is niet toegepast.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to the camera&apos;s %3 pixels: magnification %4.</source>
        <translation>Kalibratie &quot;%1&quot; is gemaakt bij %2 pixels breed; omgerekend naar de %3 pixels van de camera: vergroting %4.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>Kalibratie &quot;%1&quot; toegepast: vergroting %2.</translation>
    </message>
    <message>
        <source>Making thumbnails: %1 of %2</source>
        <translation>Miniaturen maken: %1 van %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read in full: default settings are used in place of what is unreadable or out of range. The file is left as it is until you change a setting.</source>
        <translation>Het instellingenbestand %1 kon niet volledig worden gelezen: voor wat onleesbaar is of buiten het bereik valt, worden de standaardinstellingen gebruikt. Het bestand blijft zoals het is totdat u een instelling wijzigt.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1 (a folder in its place, a full disk or no permission).</source>
        <translation>De instellingen kunnen niet worden opgeslagen in %1 (er staat een map op die plek, de schijf is vol of er is geen toestemming).</translation>
    </message>
    <message>
        <source>Photo saved: %1. The photo folder %2 did not exist and was made.</source>
        <translation>Foto opgeslagen: %1. De fotomap %2 bestond niet en is aangemaakt.</translation>
    </message>
    <message>
        <source>The video folder %1 did not exist and was made.</source>
        <translation>De videomap %1 bestond niet en is aangemaakt.</translation>
    </message>
    <message>
        <source>The photo folder %1 did not exist and was made.</source>
        <translation>De fotomap %1 bestond niet en is aangemaakt.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) or video(s) missing from the library were found in the media folders and listed again.</source>
        <translation>
            <numerusform>%n foto of video die in de bibliotheek ontbrak, is in de mediamappen gevonden en weer opgenomen.</numerusform>
            <numerusform>%n foto&apos;s of video&apos;s die in de bibliotheek ontbraken, zijn in de mediamappen gevonden en weer opgenomen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n library entries are offline because their files cannot be found: %1</source>
        <translation>
            <numerusform>%n bibliotheekitem is offline omdat het bestand niet te vinden is: %1</numerusform>
            <numerusform>%n bibliotheekitems zijn offline omdat hun bestanden niet te vinden zijn: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read. Default settings are used, and they cannot be saved until it is removed.</source>
        <translation>Het instellingenbestand %1 is geen gewoon bestand en is niet gelezen. De standaardinstellingen worden gebruikt; ze kunnen pas worden opgeslagen als het is verwijderd.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read; it was moved aside to %2. Default settings are used.</source>
        <translation>Het instellingenbestand %1 is geen gewoon bestand en is niet gelezen; het is opzijgezet als %2. De standaardinstellingen worden gebruikt.</translation>
    </message>
    <message>
        <source>The video&apos;s snapshot %1 could not be saved: %2</source>
        <translation>De momentopname %1 van de video kon niet worden opgeslagen: %2</translation>
    </message>
    <message>
        <source>The recording %1 stopped early:
%2
The video keeps what was recorded until then.</source>
        <translation>De opname %1 is voortijdig gestopt:
%2
De video bevat wat tot dan toe is opgenomen.</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
%2</source>
        <translation>De video kon niet worden opgenomen in
%1
%2</translation>
    </message>
    <message>
        <source>Recording %1 · %2 fps - %3</source>
        <translation>Opname %1 · %2 fps - %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a magnification. Type a number from 1 to %2, for example 40 or 12.5.</source>
        <translation>‘%1’ is geen vergroting. Typ een getal van 1 tot %2, bijvoorbeeld 40 of 12.5.</translation>
    </message>
</context>
<context>
    <name>MeasurementResults</name>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Polylijn</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Cirkel (diameter)</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Cirkel (straal)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Hoek</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Straal</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Omtrek</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oppervlakte</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergroting</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The picture&apos;s magnification: none is known.</extracomment>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>measured</source>
        <extracomment>The picture&apos;s magnification: found on this picture against an object of known size.</extracomment>
        <translation>gemeten</translation>
    </message>
    <message>
        <source>calibrated</source>
        <extracomment>The picture&apos;s magnification: stated by its file or set by the user.</extracomment>
        <translation>gekalibreerd</translation>
    </message>
    <message>
        <source>Magnification Source</source>
        <translation>Herkomst van de vergroting</translation>
    </message>
    <message>
        <source>Area Unit</source>
        <translation>Oppervlakte-eenheid</translation>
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
        <translation>Starttijd</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Interval (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Videoduur (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Totaal aantal:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Aantal opgenomen:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>De starttijd moet later zijn dan de huidige systeemtijd!</translation>
    </message>
</context>
<context>
    <name>NameCalibrationDialog</name>
    <message>
        <source>Save as named calibration</source>
        <translation>Opslaan als benoemde kalibratie</translation>
    </message>
    <message>
        <source>for example: Objective 40×</source>
        <translation>bijvoorbeeld: Objectief 40×</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Notitie:</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Doorgetrokken lijn</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Streepjeslijn</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Stippellijn</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Streep-puntlijn</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Streep-punt-puntlijn</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Lijndikte</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles opslaan</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Kan bestand %1 niet schrijven: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Afbeeldingen verwijderen</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Weet u zeker dat u de geselecteerde foto&apos;s wilt verwijderen?</translation>
    </message>
    <message>
        <source>Movies (*.mp4)</source>
        <translation>Video&apos;s (*.mp4)</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliotheek</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged and could not be kept aside; only the entries that could be read are shown.</source>
        <translation>De bibliotheekcatalogus %1 is beschadigd en kon niet apart worden bewaard; alleen de leesbare items worden getoond.</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged; only the entries that could be read are shown. The damaged file was kept as %2.</source>
        <translation>De bibliotheekcatalogus %1 is beschadigd; alleen de leesbare items worden getoond. Het beschadigde bestand is bewaard als %2.</translation>
    </message>
    <message>
        <source>The video %1 no longer exists.</source>
        <translation>De video %1 bestaat niet meer.</translation>
    </message>
    <message>
        <source>Move all %1 files of this list to the trash?</source>
        <translation>Alle %1 bestanden van deze lijst naar de prullenbak verplaatsen?</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash.
Delete it and the other files that cannot be moved for good? They cannot be restored.</source>
        <translation>%1 kan niet naar de prullenbak worden verplaatst.
Dit en de andere niet-verplaatsbare bestanden definitief verwijderen? Ze kunnen niet worden hersteld.</translation>
    </message>
    <message>
        <source>These files could not be deleted and stay in the list:
%1</source>
        <translation>Deze bestanden konden niet worden verwijderd en blijven in de lijst:
%1</translation>
    </message>
    <message>
        <source>Focus Stack</source>
        <translation>Focus stacking</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>Stitch Without Cropping</source>
        <translation>Samenvoegen zonder bijsnijden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>A file named %1 already exists in %2.
Replace it, keep both files, or skip this one?</source>
        <translation>Er staat al een bestand met de naam %1 in %2.
Vervangen, beide houden of dit overslaan?</translation>
    </message>
    <message>
        <source>Offline: %1 cannot be found. The entry comes back when the file does.</source>
        <translation>Offline: %1 is niet te vinden. Het item komt terug zodra het bestand terug is.</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read; it was moved aside to %2. The library starts empty.</source>
        <translation>De bibliotheekcatalogus %1 is geen gewoon bestand en is niet gelezen; hij is opzijgezet als %2. De bibliotheek begint leeg.</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read. The library starts empty.</source>
        <translation>De bibliotheekcatalogus %1 is geen gewoon bestand en is niet gelezen. De bibliotheek begint leeg.</translation>
    </message>
    <message>
        <source>These entries are missing or not pictures or videos, and were not saved:
%1</source>
        <translation>Deze items ontbreken of zijn geen afbeeldingen of video&apos;s, en zijn niet opgeslagen:
%1</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1</source>
        <translation>Deze bestanden konden niet worden opgeslagen:
%1</translation>
    </message>
    <message>
        <source>%1 is missing or not a picture or video, and was not saved.</source>
        <translation>%1 ontbreekt of is geen afbeelding of video, en is niet opgeslagen.</translation>
    </message>
    <message>
        <source>%1 could not be saved as %2: %3</source>
        <translation>%1 kon niet als %2 worden opgeslagen: %3</translation>
    </message>
    <message>
        <source>Incomplete recording: %1 ended early. It plays up to its last complete part.</source>
        <translation>Onvolledige opname: %1 is voortijdig geëindigd. Hij speelt af tot zijn laatste volledige deel.</translation>
    </message>
    <message>
        <source>%1
(incomplete)</source>
        <translation>%1
(onvolledig)</translation>
    </message>
</context>
<context>
    <name>PhotoViewDialogs</name>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Beide houden</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Op alle toepassen</translation>
    </message>
</context>
<context>
    <name>PictureGate</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 bestaat niet.</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 is geen gewoon bestand en wordt niet als afbeelding geopend.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 kan niet als afbeelding worden gelezen.</translation>
    </message>
    <message>
        <source>%1 is too small: %2 x %3 pixels, less than %4 pixels on a side.</source>
        <translation>%1 is te klein: %2 x %3 pixels, minder dan %4 pixels per zijde.</translation>
    </message>
    <message>
        <source>%1 is too large: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>%1 is te groot: %2 x %3 pixels, meer dan %4 megapixels.</translation>
    </message>
    <message>
        <source>%1 is cut short or damaged.</source>
        <translation>%1 is afgebroken of beschadigd.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Service niet beschikbaar</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>Het QMediaPlayer-object heeft geen geldige service.
Controleer of de plug-ins voor de mediaservice zijn geïnstalleerd.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Afspelen gestokt</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Bufferen %4%</translation>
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
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Afspeelsnelheid</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>PreviewDialogs</name>
    <message>
        <source>Magnification Unknown</source>
        <translation>Vergroting onbekend</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown, so its lengths are shown in pixels. To measure in %1, calibrate the picture on something of known length or type its magnification.</source>
        <translation>De vergroting van deze afbeelding is onbekend, dus lengtes worden in pixels getoond. Om in %1 te meten, kalibreert u de afbeelding op iets met een bekende lengte of typt u de vergroting.</translation>
    </message>
    <message>
        <source>Calibrate…</source>
        <translation>Kalibreren…</translation>
    </message>
    <message>
        <source>Type magnification…</source>
        <translation>Vergroting typen…</translation>
    </message>
</context>
<context>
    <name>PreviewToolBar</name>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pijl</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Uit de vrije hand</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Tekenen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Lijn onder willekeurige hoek</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Polylijn</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Cirkel (straal)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Cirkel (diameter)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Hoek door drie punten</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meting</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Vergroting: </translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Lijneigenschappen</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Lijnkleur</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Teksteigenschappen</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Lettertype kiezen</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Eenheden instellen</translation>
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
        <translation>Vergroting instellen</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Afbeeldingsvergroting instellen</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Opnamevergroting instellen</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Vergroting herstellen</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Afbeeldingsvergroting herstellen</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Opnamevergroting herstellen</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Benoemde kalibraties</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Afbeeldingsvergroting instellen</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Opnamevergroting instellen</translation>
    </message>
    <message>
        <source>Image Preview</source>
        <translation>Afbeeldingsvoorbeeld</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Voorbeeldgrootte aanpassen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Gereedschap</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Bestand kopiëren</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergroting</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1. %2 was not applied.</source>
        <translation>Het bestand van deze afbeelding kan een vergroting van maximaal %1 opslaan. De vergroting %2 is niet toegepast.</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>Foto&apos;s kunnen een vergroting van maximaal %1 opslaan. De vergroting %2 is niet toegepast.</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1.</source>
        <translation>Het bestand van deze afbeelding kan een vergroting van maximaal %1 opslaan.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Opgeslagen als %1</translation>
    </message>
    <message>
        <source>The picture could not be saved to
%1
%2</source>
        <translation>De afbeelding kon niet worden opgeslagen als
%1
%2</translation>
    </message>
    <message>
        <source>This file type cannot be written.</source>
        <translation>Dit bestandstype kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>Picture copied to the clipboard</source>
        <translation>Afbeelding naar het klembord gekopieerd</translation>
    </message>
    <message>
        <source>File copied to the clipboard</source>
        <translation>Bestand naar het klembord gekopieerd</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>Kalibratie vereist een lengte-eenheid: een lengte in pixels zegt niets over de grootte van het object. Kies eerst mm, cm of inch in het eenhedenmenu.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Passend in venster</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>%1, %2 px (%3, %4)  RGB %5, %6, %7</source>
        <translation>%1, %2 px (%3, %4)  RGB %5, %6, %7</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotatie</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Schaalbalk</translation>
    </message>
    <message>
        <source>Scale Bar Position</source>
        <translation>Positie van de schaalbalk</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Rechtsonder</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Linksonder</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Rechtsboven</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Linksboven</translation>
    </message>
    <message>
        <source>Label Below the Bar</source>
        <translation>Label onder de balk</translation>
    </message>
    <message>
        <source>Results Table</source>
        <translation>Resultatentabel</translation>
    </message>
    <message>
        <source>Export Results…</source>
        <translation>Resultaten exporteren…</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Resultaten kopiëren</translation>
    </message>
    <message>
        <source>No scale bar: the picture&apos;s magnification is unknown. Calibrate the picture or set its magnification first.</source>
        <translation>Geen schaalbalk: de vergroting van de afbeelding is onbekend. Kalibreer de afbeelding of stel eerst de vergroting in.</translation>
    </message>
    <message>
        <source>The picture has a scale bar already.</source>
        <translation>De afbeelding heeft al een schaalbalk.</translation>
    </message>
    <message>
        <source>Scale bar of %1 added.</source>
        <translation>Schaalbalk van %1 toegevoegd.</translation>
    </message>
    <message>
        <source>The scale bar is hidden while the picture&apos;s magnification is unknown.</source>
        <translation>De schaalbalk is verborgen zolang de vergroting van de afbeelding onbekend is.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives this picture a magnification below 1 (%2); it was not applied.</source>
        <translation>Kalibratie &quot;%1&quot; geeft deze afbeelding een vergroting onder 1 (%2); ze is niet toegepast.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to this picture&apos;s %3 pixels: magnification %4.</source>
        <translation>Kalibratie &quot;%1&quot; is gemaakt bij %2 pixels breed; omgerekend naar de %3 pixels van deze afbeelding: vergroting %4.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>Kalibratie &quot;%1&quot; toegepast: vergroting %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>%1 files cannot store the picture&apos;s magnification.</source>
        <translation>%1-bestanden kunnen de vergroting van de afbeelding niet opslaan.</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2; this picture&apos;s is %3.</source>
        <translation>%1-bestanden kunnen een vergroting van hoogstens %2 opslaan; die van deze afbeelding is %3.</translation>
    </message>
    <message>
        <source>Formats that keep it: %1.</source>
        <translation>Formaten die haar bewaren: %1.</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~%1)</source>
        <translation>Voer de exacte vergroting in, anders kloppen de meetwaarden niet!

 Vergroting instellen:(1.00~%1)</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown. Calibrate it or set its magnification to measure in %1.</source>
        <translation>De vergroting van deze afbeelding is onbekend. Kalibreer haar of stel de vergroting in om in %1 te meten.</translation>
    </message>
    <message>
        <source>Uncalibrated: lengths in pixels</source>
        <translation>Niet gekalibreerd: lengtes in pixels</translation>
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
        <translation>De afbeelding is gewijzigd.
Wilt u de wijzigingen opslaan?</translation>
    </message>
</context>
<context>
    <name>ResultsDock</name>
    <message>
        <source>Results</source>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Measurements made on the picture are listed here.</source>
        <translation>Metingen op de afbeelding worden hier weergegeven.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Std.afw.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exporteren…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Tabel kopiëren</translation>
    </message>
    <message>
        <source>CSV, comma-separated (*.csv)</source>
        <translation>CSV, kommagescheiden (*.csv)</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Resultaten exporteren</translation>
    </message>
    <message>
        <source>Results saved to %1</source>
        <translation>Resultaten opgeslagen in %1</translation>
    </message>
    <message>
        <source>The results could not be saved to
%1
%2</source>
        <translation>De resultaten konden niet worden opgeslagen in
%1
%2</translation>
    </message>
    <message>
        <source>Results copied to the clipboard</source>
        <translation>Resultaten gekopieerd naar het klembord</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation>decimale komma</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>decimale punt</translation>
    </message>
    <message>
        <source>CSV, semicolon, %1 (%2) (*.csv)</source>
        <extracomment>%1 is &quot;decimal comma&quot; or &quot;decimal point&quot;, %2 the language&apos;s own name (&quot;Deutsch&quot;).</extracomment>
        <translation>CSV, puntkomma, %1 (%2) (*.csv)</translation>
    </message>
</context>
<context>
    <name>SafePicture</name>
    <message>
        <source>%1 does not exist any more.</source>
        <translation>%1 bestaat niet meer.</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 is geen normaal bestand en wordt niet als afbeelding geopend.</translation>
    </message>
    <message>
        <source>%1 is empty, damaged or not a picture this program can read.</source>
        <translation>%1 is leeg, beschadigd of geen afbeelding die dit programma kan lezen.</translation>
    </message>
    <message>
        <source>%1 is too large to show: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>%1 is te groot om te tonen: %2 x %3 pixels, meer dan %4 megapixels.</translation>
    </message>
    <message>
        <source>%1 is cut short; only part of the picture can be shown.</source>
        <translation>%1 is onvolledig; slechts een deel van de afbeelding kan worden getoond.</translation>
    </message>
</context>
</TS>
