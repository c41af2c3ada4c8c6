<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT" sourcelanguage="en_US">
<context>
    <name>CalibrationManagerDialog</name>
    <message>
        <source>Calibrations (*.json)</source>
        <translation>Kalibravimai (*.json)</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Pavadinti kalibravimai</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Didinimas</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Skyra</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Pastaba</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Pervadinti…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importuoti…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Eksportuoti…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>Pervadinti kalibravimą</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Naujas pavadinimas:</translation>
    </message>
    <message>
        <source>Delete the calibration &quot;%1&quot;?</source>
        <translation>Ištrinti kalibravimą „%1“?</translation>
    </message>
    <message>
        <source>Import Calibrations</source>
        <translation>Importuoti kalibravimus</translation>
    </message>
    <message>
        <source>Export Calibrations</source>
        <translation>Eksportuoti kalibravimus</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It is left as it is; before a calibration is saved, it is kept as %3.</source>
        <translation>Kalibravimų failo %1 nepavyksta perskaityti (%2). Jis paliekamas toks, koks yra; prieš išsaugant kalibravimą jis išsaugomas kaip %3.</translation>
    </message>
    <message>
        <source>The calibrations file cannot be read</source>
        <translation>Kalibravimų failo nepavyksta perskaityti</translation>
    </message>
    <message>
        <source>No named calibrations</source>
        <translation>Nėra pavadintų kalibravimų</translation>
    </message>
    <message>
        <source>Manage Calibrations…</source>
        <translation>Tvarkyti kalibravimus…</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It was moved aside as %3.</source>
        <translation>Kalibravimų failo %1 nepavyksta perskaityti (%2). Jis atidėtas kaip %3.</translation>
    </message>
</context>
<context>
    <name>CalibrationStore</name>
    <message>
        <source>not valid JSON at byte %1: %2</source>
        <translation>netinkamas JSON ties baitu %1: %2</translation>
    </message>
    <message>
        <source>not a calibrations file</source>
        <translation>tai ne kalibravimų failas</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>įrašyta naujesnės programos versijos</translation>
    </message>
    <message>
        <source>no list of calibrations</source>
        <translation>nėra kalibravimų sąrašo</translation>
    </message>
    <message>
        <source>entry %1 has no name or no valid magnification</source>
        <translation>įrašas %1 neturi pavadinimo arba tinkamo didinimo</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>failas per didelis</translation>
    </message>
    <message>
        <source>The damaged calibrations file %1 could not be kept aside, so it was not replaced.</source>
        <translation>Sugadinto kalibravimų failo %1 nepavyko padėti į šalį, todėl jis nebuvo pakeistas.</translation>
    </message>
    <message>
        <source>The calibrations could not be saved to %1: %2</source>
        <translation>Kalibravimų nepavyko išsaugoti į %1: %2</translation>
    </message>
    <message>
        <source>A calibration needs a name and a magnification of at least 1.</source>
        <translation>Kalibravimui reikia pavadinimo ir ne mažesnio kaip 1 didinimo.</translation>
    </message>
    <message>
        <source>A calibration needs a name.</source>
        <translation>Kalibravimui reikia pavadinimo.</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;.</source>
        <translation>Kalibravimas pavadinimu „%1“ jau yra.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>Nepavyko atverti %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no calibrations: %2</source>
        <translation>%1 neturi kalibravimų: %2</translation>
    </message>
    <message>
        <source>The calibrations could not be exported to %1: %2</source>
        <translation>Kalibravimų nepavyko eksportuoti į %1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ne įprastas failas</translation>
    </message>
</context>
<context>
    <name>CameraControlsDialog</name>
    <message>
        <source>Camera Controls</source>
        <translation>Kameros nustatymai</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Atstatyti numatytąsias reikšmes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Užverti</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>Neprijungta jokia kamera.</translation>
    </message>
    <message>
        <source>This camera offers no controls.</source>
        <translation>Ši kamera neturi reguliuojamų nustatymų.</translation>
    </message>
    <message>
        <source>Read only: the camera sets this itself.</source>
        <translation>Tik skaitoma: šią reikšmę kamera nustato pati.</translation>
    </message>
    <message>
        <source>Inactive: an automatic setting of the camera is in charge.</source>
        <translation>Neaktyvu: šią reikšmę valdo automatinis kameros nustatymas.</translation>
    </message>
    <message>
        <source>The camera refused &quot;%1&quot; (%2).</source>
        <translation>Kamera atmetė &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>The camera refused %1 for &quot;%2&quot; (%3); it keeps %4.</source>
        <translation>Kamera atmetė reikšmę %1 nustatymui &quot;%2&quot; (%3); paliekama %4.</translation>
    </message>
    <message>
        <source>The camera kept its own value for: %1.</source>
        <translation>Kamera paliko savo reikšmę šiems nustatymams: %1.</translation>
    </message>
</context>
<context>
    <name>Composite</name>
    <message>
        <source>Focus stacking needs %1 to %2 photos; %3 were given.</source>
        <translation>Židinio sluoksniavimui reikia nuo %1 iki %2 nuotraukų; nurodyta %3.</translation>
    </message>
    <message>
        <source>Stitching needs %1 to %2 photos; %3 were given.</source>
        <translation>Sujungimui reikia nuo %1 iki %2 nuotraukų; nurodyta %3.</translation>
    </message>
    <message>
        <source>No output file was named.</source>
        <translation>Nenurodytas išvesties failas.</translation>
    </message>
    <message>
        <source>%1: the result can be written as .jpg, .png, .tif or .bmp only.</source>
        <translation>%1: rezultatą galima įrašyti tik kaip .jpg, .png, .tif arba .bmp.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>%1 aplankas neegzistuoja.</translation>
    </message>
    <message>
        <source>The result %1 would replace one of the photos.</source>
        <translation>Rezultatas %1 pakeistų vieną iš nuotraukų.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 negalima nuskaityti kaip paveikslėlio.</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels, but %4 is %5 x %6: focus stacking needs photos of one size.</source>
        <translation>%1 yra %2 x %3 pikselių, o %4 yra %5 x %6: židinio sluoksniavimui reikia vienodo dydžio nuotraukų.</translation>
    </message>
    <message>
        <source>The photos carry different magnifications; the result carries that of %1.</source>
        <translation>Nuotraukų didinimai skiriasi; rezultatui priskiriamas %1 didinimas.</translation>
    </message>
    <message>
        <source>The result could not be encoded for %1.</source>
        <translation>Nepavyko užkoduoti rezultato failui %1.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Nepavyko įrašyti %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be processed: %2</source>
        <translation>Nepavyko apdoroti %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be aligned with %2: it does not seem to show the same scene.</source>
        <translation>Nepavyko sulygiuoti %1 su %2: atrodo, kad joje kita scena.</translation>
    </message>
    <message>
        <source>Merging photo %1 of %2</source>
        <translation>Suliejama nuotrauka %1 iš %2</translation>
    </message>
    <message>
        <source>Aligning photo %1 of %2</source>
        <translation>Lygiuojama nuotrauka %1 iš %2</translation>
    </message>
    <message>
        <source>Composing the result</source>
        <translation>Sudaromas rezultatas</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Atlikta</translation>
    </message>
    <message>
        <source>Reading photo %1 of %2</source>
        <translation>Skaitoma nuotrauka %1 iš %2</translation>
    </message>
    <message>
        <source>Matching photos: pair %1 of %2</source>
        <translation>Lyginamos nuotraukos: pora %1 iš %2</translation>
    </message>
    <message>
        <source>No photo shares enough detail with another to be placed; neighbouring photos should overlap by 15 % or more. Not placed: %1.</source>
        <translation>Nė viena nuotrauka neturi pakankamai bendrų detalių su kita, kad būtų išdėstyta; gretimos nuotraukos turėtų persidengti 15 % ar daugiau. Neišdėstyta: %1.</translation>
    </message>
    <message>
        <source>These photos could not be placed: they do not share enough detail with the others (neighbouring photos should overlap by 15 % or more): %1.</source>
        <translation>Šių nuotraukų nepavyko išdėstyti, nes jos turi per mažai bendrų detalių su kitomis (gretimos nuotraukos turėtų persidengti 15 % ar daugiau): %1.</translation>
    </message>
    <message>
        <source>Blending photo %1 of %2</source>
        <translation>Perliejama nuotrauka %1 iš %2</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2, but the photos carry %3. Write the result as %4.</source>
        <translation>%1 failai gali saugoti ne didesnį nei %2 didinimą, o nuotraukų didinimas yra %3. Išsaugokite rezultatą kaip %4.</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1.</source>
        <translation>Nepavyko išsaugoti didinimo faile %1.</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nepakanka atminties</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 nepavyko: %2</translation>
    </message>
    <message>
        <source>Reading the photos</source>
        <translation>Nuotraukų skaitymas</translation>
    </message>
</context>
<context>
    <name>CompositeRun</name>
    <message>
        <source>Focus Stack</source>
        <translation>Židinio sluoksniavimas</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Sujungti</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Pradedama</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Atšaukiama</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Paspauskite Esc, kad išeitumėte iš viso ekrano režimo</translation>
    </message>
</context>
<context>
    <name>GlobalSettings</name>
    <message>
        <source>None</source>
        <translation>Nėra</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Didinimo koregavimas</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Vienetas:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Tikrasis dydis:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Koreguotas didinimas:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Naudoti koreguotą didinimą matavimams</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nėra</translation>
    </message>
    <message>
        <source>Measured length:</source>
        <translation>Išmatuotas ilgis:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>Kalibravimui reikia ilgio vieneto: ilgis pikseliais nieko nepasako apie objekto dydį. Pirmiausia vienetų meniu pasirinkite mm, cm arba inch.</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. Uncheck &quot;Use adjusted mag. as measure mag.&quot; to use it for this picture only.</source>
        <translation>Nuotraukose galima išsaugoti ne didesnį kaip %1 didinimą. Norėdami jį naudoti tik šiam paveikslėliui, išjunkite parinktį &quot;Naudoti koreguotą didinimą matavimams&quot;.</translation>
    </message>
    <message>
        <source>Save as named calibration…</source>
        <translation>Išsaugoti kaip pavadintą kalibravimą…</translation>
    </message>
    <message>
        <source>Saved as named calibration &quot;%1&quot;.</source>
        <translation>Išsaugota kaip pavadintas kalibravimas „%1“.</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;. Replace it?</source>
        <translation>Kalibravimas pavadinimu „%1“ jau yra. Pakeisti jį?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Photo</source>
        <translation>Nuotrauka</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Failas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Parinktys</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Skyra</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/laikas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Taikiklis</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Fiksavimas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Žinynas</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Nuotraukų aplankas</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Video aplankas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Išeiti</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Apie mus...</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Visas ekranas</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Laikmatis</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Įjungta</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Išjungta</translation>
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
        <translation>Nepavyko įrašyti nuotraukos į
%1
Patikrinkite, ar aplankas yra ir ar turite teisę į jį rašyti.</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
Please check that the folder exists and that you may write to it.</source>
        <translation>Nepavyko įrašyti vaizdo įrašo į
%1
Patikrinkite, ar aplankas yra ir ar turite teisę į jį rašyti.</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Pasirinkite paveikslėlius</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>JPEG failai (*.jpg);;PNG failai (*.png)</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Didinimas</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuoti</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nėra</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Išsaugoto didinimo nerasta,
pirmiausia atlikite kalibravimą!</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Didinimas: </translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>Įrenginys neaptiktas, prijunkite mikroskopą tiesiai prie kompiuterio USB prievado!</translation>
    </message>
    <message>
        <source>The microscope was found, but its camera could not be opened.
Please check that you may use the camera (membership of the &quot;video&quot; group) and that no other program is using it.</source>
        <translation>Mikroskopas rastas, bet nepavyko atverti jo kameros.
Patikrinkite, ar turite teisę naudoti kamerą (narystė grupėje &quot;video&quot;) ir ar jos nenaudoja kita programa.</translation>
    </message>
    <message>
        <source>A video is already being recorded, so the timed clip was not started.</source>
        <translation>Jau įrašomas vaizdo įrašas, todėl suplanuotas klipas nepradėtas.</translation>
    </message>
    <message>
        <source>These files are not pictures this program can read and were not imported:
%1</source>
        <translation>Šie failai nėra paveikslėliai, kuriuos ši programa gali perskaityti, ir nebuvo importuoti:
%1</translation>
    </message>
    <message>
        <source>These pictures could not be copied into the photo folder %1:
%2</source>
        <translation>Nepavyko nukopijuoti šių paveikslėlių į nuotraukų aplanką %1:
%2</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>Nuotraukose galima išsaugoti ne didesnį kaip %1 didinimą. Didinimas %2 nepritaikytas.</translation>
    </message>
    <message>
        <source>Photo saved: %1</source>
        <translation>Nuotrauka išsaugota: %1</translation>
    </message>
    <message>
        <source>Recording %1 - %2</source>
        <translation>Įrašoma %1 - %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Current folder: %1</source>
        <translation>Dabartinis aplankas: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a video or a picture.</source>
        <translation>Failo %1 nepavyko atidaryti kaip vaizdo įrašo ar paveikslėlio.</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Šaltinis: %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Camera Controls…</source>
        <translation>Kameros nustatymai…</translation>
    </message>
    <message>
        <source>%1 could not be opened: you are not allowed to use the camera.
Add your user to the &quot;video&quot; group (sudo adduser $USER video), then log in again.</source>
        <translation>Nepavyko atverti įrenginio %1: neturite teisės naudoti kameros.
Pridėkite savo naudotoją prie grupės &quot;video&quot; (sudo adduser $USER video), tada prisijunkite iš naujo.</translation>
    </message>
    <message>
        <source>%1 could not be opened: another program is using it.
Close that program; the picture appears here by itself.</source>
        <translation>Nepavyko atverti įrenginio %1: jį naudoja kita programa.
Užverkite tą programą; vaizdas čia atsiras savaime.</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is no longer connected.
Plug it in again; the picture appears here by itself.</source>
        <translation>Nepavyko atverti įrenginio %1: jis nebeprijungtas.
Vėl jį prijunkite; vaizdas čia atsiras savaime.</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Kamerų nerasta</translation>
    </message>
    <message>
        <source>Stop the recording before choosing another camera.</source>
        <translation>Prieš pasirinkdami kitą kamerą, sustabdykite įrašymą.</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Kadrų dažnis</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Mastelio juosta</translation>
    </message>
    <message>
        <source>Show in Live View</source>
        <translation>Rodyti tiesioginiame vaizde</translation>
    </message>
    <message>
        <source>Burn into Photos</source>
        <translation>Įrašyti į nuotraukas</translation>
    </message>
    <message>
        <source>Named calibrations</source>
        <translation>Pavadinti kalibravimai</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Pavadinti kalibravimai</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives the camera&apos;s picture a magnification of %2, which a photo cannot carry (1 to %3). It was not applied.</source>
        <translation>Kalibravimas „%1“ kameros vaizdui suteikia %2 didinimą, kurio nuotrauka negali išsaugoti (nuo 1 iki %3). Jis nepritaikytas.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to the camera&apos;s %3 pixels: magnification %4.</source>
        <translation>Kalibravimas „%1“ atliktas esant %2 pikselių pločiui; perskaičiuota kameros %3 pikseliams: didinimas %4.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>Kalibravimas „%1“ pritaikytas: didinimas %2.</translation>
    </message>
    <message>
        <source>Making thumbnails: %1 of %2</source>
        <translation>Kuriamos miniatiūros: %1 iš %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read in full: default settings are used in place of what is unreadable or out of range. The file is left as it is until you change a setting.</source>
        <translation>Nustatymų failo %1 nepavyko perskaityti visiškai: vietoj to, kas neperskaitoma ar už leistinų ribų, naudojami numatytieji nustatymai. Failas paliekamas toks, koks yra, kol pakeisite kurį nors nustatymą.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1 (a folder in its place, a full disk or no permission).</source>
        <translation>Nustatymų nepavyksta išsaugoti į %1 (jo vietoje yra aplankas, diskas pilnas arba nėra leidimo).</translation>
    </message>
    <message>
        <source>Photo saved: %1. The photo folder %2 did not exist and was made.</source>
        <translation>Nuotrauka išsaugota: %1. Nuotraukų aplanko %2 nebuvo, jis sukurtas.</translation>
    </message>
    <message>
        <source>The video folder %1 did not exist and was made.</source>
        <translation>Vaizdo įrašų aplanko %1 nebuvo, jis sukurtas.</translation>
    </message>
    <message>
        <source>The photo folder %1 did not exist and was made.</source>
        <translation>Nuotraukų aplanko %1 nebuvo, jis sukurtas.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) or video(s) missing from the library were found in the media folders and listed again.</source>
        <translation>
            <numerusform>Aplankuose rasta %n bibliotekoje trūkusi nuotrauka ar vaizdo įrašas; ji vėl įtraukta.</numerusform>
            <numerusform>Aplankuose rastos %n bibliotekoje trūkusios nuotraukos ar vaizdo įrašai; jie vėl įtraukti.</numerusform>
            <numerusform>Aplankuose rasta %n bibliotekoje trūkusių nuotraukų ar vaizdo įrašų; jie vėl įtraukti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n library entries are offline because their files cannot be found: %1</source>
        <translation>
            <numerusform>%n bibliotekos įrašas nepasiekiamas, nes jo failas nerastas: %1</numerusform>
            <numerusform>%n bibliotekos įrašai nepasiekiami, nes jų failai nerasti: %1</numerusform>
            <numerusform>%n bibliotekos įrašų nepasiekiami, nes jų failai nerasti: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read. Default settings are used, and they cannot be saved until it is removed.</source>
        <translation>Nustatymų failas %1 nėra įprastas failas ir nebuvo perskaitytas. Naudojami numatytieji nustatymai; jų nepavyks išsaugoti, kol jis nebus pašalintas.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read; it was moved aside to %2. Default settings are used.</source>
        <translation>Nustatymų failas %1 nėra įprastas failas ir nebuvo perskaitytas; jis atidėtas kaip %2. Naudojami numatytieji nustatymai.</translation>
    </message>
    <message>
        <source>The video&apos;s snapshot %1 could not be saved: %2</source>
        <translation>Nepavyko įrašyti vaizdo įrašo momentinės nuotraukos %1: %2</translation>
    </message>
    <message>
        <source>The recording %1 stopped early:
%2
The video keeps what was recorded until then.</source>
        <translation>Įrašymas %1 sustojo anksčiau laiko:
%2
Vaizdo įraše lieka tai, kas buvo įrašyta iki tol.</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
%2</source>
        <translation>Nepavyko įrašyti vaizdo įrašo į
%1
%2</translation>
    </message>
    <message>
        <source>Recording %1 · %2 fps - %3</source>
        <translation>Įrašoma %1 · %2 kadr./s - %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a magnification. Type a number from 1 to %2, for example 40 or 12.5.</source>
        <translation>„%1“ nėra didinimas. Įveskite skaičių nuo 1 iki %2, pavyzdžiui, 40 arba 12.5.</translation>
    </message>
</context>
<context>
    <name>MeasurementResults</name>
    <message>
        <source>Line</source>
        <translation>Linija</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Laužtė</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Apskritimas (skersmuo)</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Apskritimas (spindulys)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kampas</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Ilgis</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Skersmuo</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Spindulys</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Apskritimo ilgis</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plotas</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Paveikslėlis</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numeris</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipas</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Vienetas</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Didinimas</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The picture&apos;s magnification: none is known.</extracomment>
        <translation>nežinomas</translation>
    </message>
    <message>
        <source>measured</source>
        <extracomment>The picture&apos;s magnification: found on this picture against an object of known size.</extracomment>
        <translation>išmatuotas</translation>
    </message>
    <message>
        <source>calibrated</source>
        <extracomment>The picture&apos;s magnification: stated by its file or set by the user.</extracomment>
        <translation>kalibruotas</translation>
    </message>
    <message>
        <source>Magnification Source</source>
        <translation>Didinimo šaltinis</translation>
    </message>
    <message>
        <source>Area Unit</source>
        <translation>Ploto vienetas</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Laikmatis</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Nuotrauka</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Pradžios laikas</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Intervalas (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Įrašo trukmė (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Iš viso:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Užfiksuota:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pradėti</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stabdyti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Užverti</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Įspėjimas</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>Pradžios laikas turi būti vėlesnis nei dabartinis sistemos laikas!</translation>
    </message>
</context>
<context>
    <name>NameCalibrationDialog</name>
    <message>
        <source>Save as named calibration</source>
        <translation>Išsaugoti kaip pavadintą kalibravimą</translation>
    </message>
    <message>
        <source>for example: Objective 40×</source>
        <translation>pavyzdžiui: Objektyvas 40×</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Pavadinimas:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Pastaba:</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Ištisinė linija</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Brūkšninė linija</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Taškinė linija</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Brūkšnys-taškas</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Brūkšnys-taškas-taškas</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Linijos storis</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Atverti</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Įrašyti kaip</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Įrašyti viską</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Šalinti</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Šalinti viską</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Nepavyko įrašyti failo %1: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Pašalinti paveikslėlius</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Ar tikrai norite pašalinti pažymėtas nuotraukas?</translation>
    </message>
    <message>
        <source>Movies (*.mp4)</source>
        <translation>Video (*.mp4)</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteka</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged and could not be kept aside; only the entries that could be read are shown.</source>
        <translation>Bibliotekos katalogas %1 sugadintas ir jo nepavyko išsaugoti atskirai; rodomi tik perskaityti įrašai.</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged; only the entries that could be read are shown. The damaged file was kept as %2.</source>
        <translation>Bibliotekos katalogas %1 sugadintas; rodomi tik perskaityti įrašai. Sugadintas failas išsaugotas kaip %2.</translation>
    </message>
    <message>
        <source>The video %1 no longer exists.</source>
        <translation>Vaizdo įrašo %1 nebėra.</translation>
    </message>
    <message>
        <source>Move all %1 files of this list to the trash?</source>
        <translation>Perkelti visus šio sąrašo failus (%1) į šiukšlinę?</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash.
Delete it and the other files that cannot be moved for good? They cannot be restored.</source>
        <translation>Nepavyksta perkelti %1 į šiukšlinę.
Ištrinti jį ir kitus neperkeliamus failus visam laikui? Jų nebus galima atkurti.</translation>
    </message>
    <message>
        <source>These files could not be deleted and stay in the list:
%1</source>
        <translation>Šių failų nepavyko ištrinti, jie lieka sąraše:
%1</translation>
    </message>
    <message>
        <source>Focus Stack</source>
        <translation>Židinio sluoksniavimas</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Sujungti</translation>
    </message>
    <message>
        <source>Stitch Without Cropping</source>
        <translation>Sujungti neapkarpant</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ne įprastas failas</translation>
    </message>
    <message>
        <source>A file named %1 already exists in %2.
Replace it, keep both files, or skip this one?</source>
        <translation>Aplanke %2 jau yra failas %1.
Pakeisti jį, palikti abu ar praleisti šį?</translation>
    </message>
    <message>
        <source>Offline: %1 cannot be found. The entry comes back when the file does.</source>
        <translation>Nepasiekiama: %1 nerastas. Įrašas sugrįš, kai sugrįš failas.</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read; it was moved aside to %2. The library starts empty.</source>
        <translation>Bibliotekos katalogas %1 nėra įprastas failas ir nebuvo perskaitytas; jis atidėtas kaip %2. Biblioteka pradedama tuščia.</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read. The library starts empty.</source>
        <translation>Bibliotekos katalogas %1 nėra įprastas failas ir nebuvo perskaitytas. Biblioteka pradedama tuščia.</translation>
    </message>
    <message>
        <source>These entries are missing or not pictures or videos, and were not saved:
%1</source>
        <translation>Šių įrašų trūksta arba tai nėra paveikslėliai ar vaizdo įrašai, todėl jie neišsaugoti:
%1</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1</source>
        <translation>Šių failų nepavyko išsaugoti:
%1</translation>
    </message>
    <message>
        <source>%1 is missing or not a picture or video, and was not saved.</source>
        <translation>%1 trūksta arba tai nėra paveikslėlis ar vaizdo įrašas, todėl jis neišsaugotas.</translation>
    </message>
    <message>
        <source>%1 could not be saved as %2: %3</source>
        <translation>Nepavyko išsaugoti %1 kaip %2: %3</translation>
    </message>
    <message>
        <source>Incomplete recording: %1 ended early. It plays up to its last complete part.</source>
        <translation>Nebaigtas įrašas: %1 baigėsi anksčiau laiko. Jis rodomas iki paskutinės pilnos dalies.</translation>
    </message>
    <message>
        <source>%1
(incomplete)</source>
        <translation>%1
(nebaigtas)</translation>
    </message>
</context>
<context>
    <name>PhotoViewDialogs</name>
    <message>
        <source>Replace</source>
        <translation>Pakeisti</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Palikti abu</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Praleisti</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Taikyti visiems</translation>
    </message>
</context>
<context>
    <name>PictureGate</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 neegzistuoja.</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 nėra įprastas failas ir neatidaromas kaip paveikslėlis.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 negalima perskaityti kaip paveikslėlio.</translation>
    </message>
    <message>
        <source>%1 is too small: %2 x %3 pixels, less than %4 pixels on a side.</source>
        <translation>%1 per mažas: %2 x %3 pikselių, mažiau nei %4 pikselių kraštinėje.</translation>
    </message>
    <message>
        <source>%1 is too large: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>%1 per didelis: %2 x %3 pikselių, daugiau nei %4 megapikselių.</translation>
    </message>
    <message>
        <source>%1 is cut short or damaged.</source>
        <translation>%1 nukirstas arba sugadintas.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Visas ekranas</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Paslauga nepasiekiama</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>QMediaPlayer objektas neturi tinkamos paslaugos.
Patikrinkite, ar įdiegti medijos paslaugos papildiniai.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Įkeliama...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Atkūrimas sustojo</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Buferizuojama %4%</translation>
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
        <translation>Pristabdyti</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Groti</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stabdyti</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Ankstesnis</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Kitas</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Atkūrimo greitis</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Įjungti garsą</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Išjungti garsą</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Garsumas</translation>
    </message>
</context>
<context>
    <name>PreviewDialogs</name>
    <message>
        <source>Magnification Unknown</source>
        <translation>Didinimas nežinomas</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown, so its lengths are shown in pixels. To measure in %1, calibrate the picture on something of known length or type its magnification.</source>
        <translation>Šio paveikslėlio didinimas nežinomas, todėl ilgiai rodomi pikseliais. Norėdami matuoti %1, sukalibruokite paveikslėlį pagal žinomo ilgio objektą arba įveskite jo didinimą.</translation>
    </message>
    <message>
        <source>Calibrate…</source>
        <translation>Kalibruoti…</translation>
    </message>
    <message>
        <source>Type magnification…</source>
        <translation>Įvesti didinimą…</translation>
    </message>
</context>
<context>
    <name>PreviewToolBar</name>
    <message>
        <source>Line</source>
        <translation>Linija</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Rodyklė</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Laisva ranka</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Stačiakampis</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Piešimas</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Pastaba</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Bet kokio kampo linija</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Laužtė</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Apskritimas (spindulys)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Apskritimas (skersmuo)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Trijų taškų kampas</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Matavimas</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibravimas</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Taisa</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Didinimas: </translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Linijos savybės</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Linijos spalva</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Teksto savybės</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Pasirinkti šriftą</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Teksto spalva</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Nustatyti vienetus</translation>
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
        <translation>Nustatyti didinimą</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Nustatyti paveikslėlio didinimą</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Nustatyti fiksavimo didinimą</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Atstatyti didinimą</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Atstatyti paveikslėlio didinimą</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Atstatyti fiksavimo didinimą</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Pavadinti kalibravimai</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>None</source>
        <translation>Nėra</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Nustatyti paveikslėlio didinimą</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Nustatyti fiksavimo didinimą</translation>
    </message>
    <message>
        <source>Image Preview</source>
        <translation>Paveikslėlio peržiūra</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Keisti peržiūros dydį</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Įrankiai</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopijuoti į iškarpinę</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Kopijuoti failą</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Ankstesnis</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Kitas</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Grąžinti</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibravimas</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Didinimas</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1. %2 was not applied.</source>
        <translation>Šio paveikslėlio faile galima išsaugoti ne didesnį kaip %1 didinimą. Didinimas %2 nepritaikytas.</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>Nuotraukose galima išsaugoti ne didesnį kaip %1 didinimą. Didinimas %2 nepritaikytas.</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1.</source>
        <translation>Šio paveikslėlio faile galima išsaugoti ne didesnį kaip %1 didinimą.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Išsaugota: %1</translation>
    </message>
    <message>
        <source>The picture could not be saved to
%1
%2</source>
        <translation>Nepavyko išsaugoti paveikslėlio
%1
%2</translation>
    </message>
    <message>
        <source>This file type cannot be written.</source>
        <translation>Šio tipo failo negalima įrašyti.</translation>
    </message>
    <message>
        <source>Picture copied to the clipboard</source>
        <translation>Paveikslėlis nukopijuotas į iškarpinę</translation>
    </message>
    <message>
        <source>File copied to the clipboard</source>
        <translation>Failas nukopijuotas į iškarpinę</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>Kalibravimui reikia ilgio vieneto: ilgis pikseliais nieko nepasako apie objekto dydį. Pirmiausia vienetų meniu pasirinkite mm, cm arba inch.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Priartinti</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Nutolinti</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Pritaikyti langui</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>%1, %2 px (%3, %4)  RGB %5, %6, %7</source>
        <translation>%1, %2 px (%3, %4)  RGB %5, %6, %7</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotacija</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Mastelio juosta</translation>
    </message>
    <message>
        <source>Scale Bar Position</source>
        <translation>Mastelio juostos padėtis</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Apačioje dešinėje</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Apačioje kairėje</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Viršuje dešinėje</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Viršuje kairėje</translation>
    </message>
    <message>
        <source>Label Below the Bar</source>
        <translation>Užrašas po juosta</translation>
    </message>
    <message>
        <source>Results Table</source>
        <translation>Rezultatų lentelė</translation>
    </message>
    <message>
        <source>Export Results…</source>
        <translation>Eksportuoti rezultatus…</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Kopijuoti rezultatus</translation>
    </message>
    <message>
        <source>No scale bar: the picture&apos;s magnification is unknown. Calibrate the picture or set its magnification first.</source>
        <translation>Nėra mastelio juostos: paveikslėlio didinimas nežinomas. Pirmiausia sukalibruokite paveikslėlį arba nustatykite jo didinimą.</translation>
    </message>
    <message>
        <source>The picture has a scale bar already.</source>
        <translation>Paveikslėlis jau turi mastelio juostą.</translation>
    </message>
    <message>
        <source>Scale bar of %1 added.</source>
        <translation>Pridėta %1 mastelio juosta.</translation>
    </message>
    <message>
        <source>The scale bar is hidden while the picture&apos;s magnification is unknown.</source>
        <translation>Mastelio juosta paslėpta, kol paveikslėlio didinimas nežinomas.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives this picture a magnification below 1 (%2); it was not applied.</source>
        <translation>Kalibravimas „%1“ šiam paveikslėliui suteikia mažesnį nei 1 didinimą (%2); jis nepritaikytas.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to this picture&apos;s %3 pixels: magnification %4.</source>
        <translation>Kalibravimas „%1“ atliktas esant %2 pikselių pločiui; perskaičiuota šio paveikslėlio %3 pikseliams: didinimas %4.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>Kalibravimas „%1“ pritaikytas: didinimas %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atverti</translation>
    </message>
    <message>
        <source>%1 files cannot store the picture&apos;s magnification.</source>
        <translation>%1 failai negali saugoti paveikslėlio didinimo.</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2; this picture&apos;s is %3.</source>
        <translation>%1 failai gali saugoti ne didesnį nei %2 didinimą; šio paveikslėlio yra %3.</translation>
    </message>
    <message>
        <source>Formats that keep it: %1.</source>
        <translation>Formatai, kurie jį išsaugo: %1.</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~%1)</source>
        <translation>Įveskite tikslų didinimą, kitaip matavimo reikšmės bus neteisingos!

 Nustatykite didinimą:(1.00~%1)</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown. Calibrate it or set its magnification to measure in %1.</source>
        <translation>Šio paveikslėlio didinimas nežinomas. Sukalibruokite jį arba nustatykite didinimą, kad matuotumėte %1.</translation>
    </message>
    <message>
        <source>Uncalibrated: lengths in pixels</source>
        <translation>Nekalibruota: ilgiai pikseliais</translation>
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
        <translation>Paveikslėlis pakeistas.
Ar norite įrašyti pakeitimus?</translation>
    </message>
</context>
<context>
    <name>ResultsDock</name>
    <message>
        <source>Results</source>
        <translation>Rezultatai</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipas</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Vienetas</translation>
    </message>
    <message>
        <source>Measurements made on the picture are listed here.</source>
        <translation>Čia pateikiami paveikslėlyje atlikti matavimai.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Suvestinė</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Reikšmė</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Kiekis</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Vidurkis</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Std. nuokr.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Eksportuoti CSV…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Kopijuoti lentelę</translation>
    </message>
    <message>
        <source>CSV, comma-separated (*.csv)</source>
        <translation>CSV, atskirta kableliais (*.csv)</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Eksportuoti rezultatus</translation>
    </message>
    <message>
        <source>Results saved to %1</source>
        <translation>Rezultatai išsaugoti į %1</translation>
    </message>
    <message>
        <source>The results could not be saved to
%1
%2</source>
        <translation>Rezultatų nepavyko išsaugoti į
%1
%2</translation>
    </message>
    <message>
        <source>Results copied to the clipboard</source>
        <translation>Rezultatai nukopijuoti į iškarpinę</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation>dešimtainis kablelis</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>dešimtainis taškas</translation>
    </message>
    <message>
        <source>CSV, semicolon, %1 (%2) (*.csv)</source>
        <extracomment>%1 is &quot;decimal comma&quot; or &quot;decimal point&quot;, %2 the language&apos;s own name (&quot;Deutsch&quot;).</extracomment>
        <translation>CSV, kabliataškis, %1 (%2) (*.csv)</translation>
    </message>
</context>
<context>
    <name>SafePicture</name>
    <message>
        <source>%1 does not exist any more.</source>
        <translation>%1 nebeegzistuoja.</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 nėra įprastas failas ir neatveriamas kaip paveikslėlis.</translation>
    </message>
    <message>
        <source>%1 is empty, damaged or not a picture this program can read.</source>
        <translation>Failas %1 yra tuščias, sugadintas arba tai nėra paveikslėlis, kurį ši programa gali perskaityti.</translation>
    </message>
    <message>
        <source>%1 is too large to show: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>Failas %1 per didelis, kad būtų parodytas: %2 x %3 pikselių, daugiau nei %4 megapikselių.</translation>
    </message>
    <message>
        <source>%1 is cut short; only part of the picture can be shown.</source>
        <translation>Failas %1 yra nepilnas; galima parodyti tik dalį paveikslėlio.</translation>
    </message>
</context>
</TS>
