<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en_US">
<context>
    <name>CalibrationManagerDialog</name>
    <message>
        <source>Calibrations (*.json)</source>
        <translation>Kalibrációk (*.json)</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Elnevezett kalibrációk</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Felbontás</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Jegyzet</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Átnevezés…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importálás…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportálás…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>Kalibráció átnevezése</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Új név:</translation>
    </message>
    <message>
        <source>Delete the calibration &quot;%1&quot;?</source>
        <translation>Törli a(z) „%1” kalibrációt?</translation>
    </message>
    <message>
        <source>Import Calibrations</source>
        <translation>Kalibrációk importálása</translation>
    </message>
    <message>
        <source>Export Calibrations</source>
        <translation>Kalibrációk exportálása</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It is left as it is; before a calibration is saved, it is kept as %3.</source>
        <translation>A(z) %1 kalibrációs fájl nem olvasható (%2). Változatlanul marad; egy kalibráció mentése előtt %3 néven megőrződik.</translation>
    </message>
    <message>
        <source>The calibrations file cannot be read</source>
        <translation>A kalibrációs fájl nem olvasható</translation>
    </message>
    <message>
        <source>No named calibrations</source>
        <translation>Nincsenek elnevezett kalibrációk</translation>
    </message>
    <message>
        <source>Manage Calibrations…</source>
        <translation>Kalibrációk kezelése…</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It was moved aside as %3.</source>
        <translation>A(z) %1 kalibrációs fájl nem olvasható (%2). Félre lett téve ezen a néven: %3.</translation>
    </message>
</context>
<context>
    <name>CalibrationStore</name>
    <message>
        <source>not valid JSON at byte %1: %2</source>
        <translation>érvénytelen JSON a(z) %1. bájtnál: %2</translation>
    </message>
    <message>
        <source>not a calibrations file</source>
        <translation>nem kalibrációs fájl</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>a program újabb verziója írta</translation>
    </message>
    <message>
        <source>no list of calibrations</source>
        <translation>nincs kalibrációs lista</translation>
    </message>
    <message>
        <source>entry %1 has no name or no valid magnification</source>
        <translation>a(z) %1. bejegyzésnek nincs neve vagy érvényes nagyítása</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>a fájl túl nagy</translation>
    </message>
    <message>
        <source>The damaged calibrations file %1 could not be kept aside, so it was not replaced.</source>
        <translation>A(z) %1 sérült kalibrációs fájlt nem sikerült félretenni, ezért nem lett lecserélve.</translation>
    </message>
    <message>
        <source>The calibrations could not be saved to %1: %2</source>
        <translation>A kalibrációkat nem sikerült menteni ide: %1: %2</translation>
    </message>
    <message>
        <source>A calibration needs a name and a magnification of at least 1.</source>
        <translation>Egy kalibrációnak név és legalább 1-es nagyítás kell.</translation>
    </message>
    <message>
        <source>A calibration needs a name.</source>
        <translation>Egy kalibrációnak név kell.</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;.</source>
        <translation>Már van „%1” nevű kalibráció.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 nem nyitható meg: %2</translation>
    </message>
    <message>
        <source>%1 holds no calibrations: %2</source>
        <translation>%1 nem tartalmaz kalibrációt: %2</translation>
    </message>
    <message>
        <source>The calibrations could not be exported to %1: %2</source>
        <translation>A kalibrációkat nem sikerült exportálni ide: %1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nem közönséges fájl</translation>
    </message>
</context>
<context>
    <name>CameraControlsDialog</name>
    <message>
        <source>Camera Controls</source>
        <translation>Kamerabeállítások</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Alapértékek visszaállítása</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>Nincs csatlakoztatva kamera.</translation>
    </message>
    <message>
        <source>This camera offers no controls.</source>
        <translation>Ennek a kamerának nincsenek beállításai.</translation>
    </message>
    <message>
        <source>Read only: the camera sets this itself.</source>
        <translation>Csak olvasható: ezt az értéket a kamera maga állítja be.</translation>
    </message>
    <message>
        <source>Inactive: an automatic setting of the camera is in charge.</source>
        <translation>Inaktív: ezt az értéket a kamera egyik automatikus beállítása vezérli.</translation>
    </message>
    <message>
        <source>The camera refused &quot;%1&quot; (%2).</source>
        <translation>A kamera elutasította: &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>The camera refused %1 for &quot;%2&quot; (%3); it keeps %4.</source>
        <translation>A kamera elutasította a(z) %1 értéket a(z) &quot;%2&quot; beállításnál (%3); az érték továbbra is %4.</translation>
    </message>
    <message>
        <source>The camera kept its own value for: %1.</source>
        <translation>A kamera megtartotta a saját értékét a következőknél: %1.</translation>
    </message>
</context>
<context>
    <name>Composite</name>
    <message>
        <source>Focus stacking needs %1 to %2 photos; %3 were given.</source>
        <translation>A fókuszhalmozáshoz %1–%2 fénykép kell; %3 lett megadva.</translation>
    </message>
    <message>
        <source>Stitching needs %1 to %2 photos; %3 were given.</source>
        <translation>Az összefűzéshez %1–%2 fénykép kell; %3 lett megadva.</translation>
    </message>
    <message>
        <source>No output file was named.</source>
        <translation>Nincs megadva kimeneti fájl.</translation>
    </message>
    <message>
        <source>%1: the result can be written as .jpg, .png, .tif or .bmp only.</source>
        <translation>%1: az eredmény csak .jpg, .png, .tif vagy .bmp formátumban írható.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>%1 mappája nem létezik.</translation>
    </message>
    <message>
        <source>The result %1 would replace one of the photos.</source>
        <translation>Az eredmény (%1) felülírná az egyik fényképet.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 nem olvasható be képként.</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels, but %4 is %5 x %6: focus stacking needs photos of one size.</source>
        <translation>%1 mérete %2 x %3 képpont, de %4 mérete %5 x %6: a fókuszhalmozáshoz egyforma méretű fényképek kellenek.</translation>
    </message>
    <message>
        <source>The photos carry different magnifications; the result carries that of %1.</source>
        <translation>A fényképek nagyítása eltérő; az eredmény a(z) %1 nagyítását kapja.</translation>
    </message>
    <message>
        <source>The result could not be encoded for %1.</source>
        <translation>Az eredményt nem sikerült kódolni ehhez: %1.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 nem írható: %2</translation>
    </message>
    <message>
        <source>%1 could not be processed: %2</source>
        <translation>%1 nem dolgozható fel: %2</translation>
    </message>
    <message>
        <source>%1 could not be aligned with %2: it does not seem to show the same scene.</source>
        <translation>%1 nem igazítható ehhez: %2: úgy tűnik, nem ugyanazt a jelenetet mutatja.</translation>
    </message>
    <message>
        <source>Merging photo %1 of %2</source>
        <translation>%1. fénykép egyesítése (összesen %2)</translation>
    </message>
    <message>
        <source>Aligning photo %1 of %2</source>
        <translation>%1. fénykép igazítása (összesen %2)</translation>
    </message>
    <message>
        <source>Composing the result</source>
        <translation>Az eredmény összeállítása</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>Reading photo %1 of %2</source>
        <translation>%1. fénykép beolvasása (összesen %2)</translation>
    </message>
    <message>
        <source>Matching photos: pair %1 of %2</source>
        <translation>Fényképek összevetése: %1. pár (összesen %2)</translation>
    </message>
    <message>
        <source>No photo shares enough detail with another to be placed; neighbouring photos should overlap by 15 % or more. Not placed: %1.</source>
        <translation>Egyik fényképnek sincs elég közös részlete egy másikkal az elhelyezéshez; a szomszédos fényképeknek legalább 15 %-ban át kell fedniük egymást. Nincs elhelyezve: %1.</translation>
    </message>
    <message>
        <source>These photos could not be placed: they do not share enough detail with the others (neighbouring photos should overlap by 15 % or more): %1.</source>
        <translation>Ezeket a fényképeket nem sikerült elhelyezni, mert túl kevés közös részletük van a többivel (a szomszédos fényképeknek legalább 15 %-ban át kell fedniük egymást): %1.</translation>
    </message>
    <message>
        <source>Blending photo %1 of %2</source>
        <translation>%1. fénykép átúsztatása (összesen %2)</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2, but the photos carry %3. Write the result as %4.</source>
        <translation>A(z) %1 fájlok legfeljebb %2 nagyítást tárolhatnak, a fényképeké viszont %3. Mentse az eredményt %4 formátumban.</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1.</source>
        <translation>A nagyítást nem sikerült tárolni ebben: %1.</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nincs elég memória</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 sikertelen: %2</translation>
    </message>
    <message>
        <source>Reading the photos</source>
        <translation>Fényképek beolvasása</translation>
    </message>
</context>
<context>
    <name>CompositeRun</name>
    <message>
        <source>Focus Stack</source>
        <translation>Fókuszhalmozás</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Összefűzés</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Megszakítás</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>A teljes képernyős módból az Esc billentyűvel léphet ki</translation>
    </message>
</context>
<context>
    <name>GlobalSettings</name>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Nagyítás beállítása</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Mértékegység:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Tényleges méret:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Módosított nagyítás:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>A módosított nagyítás használata méréshez</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Measured length:</source>
        <translation>Mért hossz:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>A kalibráláshoz hosszmértékegység szükséges: a pixelben megadott hossz semmit sem mond a tárgy méretéről. Előbb válassza ki a mértékegység menüben a mm, cm vagy inch egységet.</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. Uncheck &quot;Use adjusted mag. as measure mag.&quot; to use it for this picture only.</source>
        <translation>A fényképek legfeljebb %1 nagyítást tudnak tárolni. Ha csak ehhez a képhez szeretné használni, kapcsolja ki a következőt: &quot;A módosított nagyítás használata méréshez&quot;.</translation>
    </message>
    <message>
        <source>Save as named calibration…</source>
        <translation>Mentés elnevezett kalibrációként…</translation>
    </message>
    <message>
        <source>Saved as named calibration &quot;%1&quot;.</source>
        <translation>Elmentve „%1” elnevezett kalibrációként.</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;. Replace it?</source>
        <translation>Már van „%1” nevű kalibráció. Lecseréli?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Photo</source>
        <translation>Fénykép</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Felbontás</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Dátum/idő</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Szálkereszt</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Rögzítés</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Fényképek mappája</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Videók mappája</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Névjegy...</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Időzítő</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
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
        <translation>A fényképet nem sikerült menteni ide:
%1
Ellenőrizze, hogy a mappa létezik-e, és van-e írási joga hozzá.</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
Please check that the folder exists and that you may write to it.</source>
        <translation>A videót nem sikerült rögzíteni ide:
%1
Ellenőrizze, hogy a mappa létezik-e, és van-e írási joga hozzá.</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Képfájlok kiválasztása</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>JPEG-fájlok (*.jpg);;PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importálás</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Nem található korábbi nagyítás,
előbb végezzen kalibrálást!</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Nagyítás: </translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>Nem található eszköz. Csatlakoztassa a mikroszkópot közvetlenül a számítógép egyik USB-portjához!</translation>
    </message>
    <message>
        <source>The microscope was found, but its camera could not be opened.
Please check that you may use the camera (membership of the &quot;video&quot; group) and that no other program is using it.</source>
        <translation>A mikroszkóp megvan, de a kameráját nem sikerült megnyitni.
Ellenőrizze, hogy használhatja-e a kamerát (a &quot;video&quot; csoport tagja-e), és hogy más program nem használja-e.</translation>
    </message>
    <message>
        <source>A video is already being recorded, so the timed clip was not started.</source>
        <translation>Már folyik egy videó felvétele, ezért az időzített klip nem indult el.</translation>
    </message>
    <message>
        <source>These files are not pictures this program can read and were not imported:
%1</source>
        <translation>Ezek a fájlok nem olyan képek, amelyeket a program be tud olvasni, ezért nem lettek importálva:
%1</translation>
    </message>
    <message>
        <source>These pictures could not be copied into the photo folder %1:
%2</source>
        <translation>Ezeket a képeket nem sikerült a(z) %1 fotómappába másolni:
%2</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>A fényképek legfeljebb %1 nagyítást tudnak tárolni. A(z) %2 nagyítást a program nem alkalmazta.</translation>
    </message>
    <message>
        <source>Photo saved: %1</source>
        <translation>Fénykép mentve: %1</translation>
    </message>
    <message>
        <source>Recording %1 - %2</source>
        <translation>Felvétel %1 - %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Current folder: %1</source>
        <translation>Jelenlegi mappa: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a video or a picture.</source>
        <translation>A(z) %1 fájl nem nyitható meg videóként vagy képként.</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Forrás: %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Camera Controls…</source>
        <translation>Kamerabeállítások…</translation>
    </message>
    <message>
        <source>%1 could not be opened: you are not allowed to use the camera.
Add your user to the &quot;video&quot; group (sudo adduser $USER video), then log in again.</source>
        <translation>A(z) %1 nem nyitható meg: nincs jogosultsága a kamera használatára.
Adja hozzá a felhasználóját a &quot;video&quot; csoporthoz (sudo adduser $USER video), majd jelentkezzen be újra.</translation>
    </message>
    <message>
        <source>%1 could not be opened: another program is using it.
Close that program; the picture appears here by itself.</source>
        <translation>A(z) %1 nem nyitható meg: egy másik program használja.
Zárja be azt a programot; a kép magától megjelenik itt.</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is no longer connected.
Plug it in again; the picture appears here by itself.</source>
        <translation>A(z) %1 nem nyitható meg: már nincs csatlakoztatva.
Csatlakoztassa újra; a kép magától megjelenik itt.</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Nem található kamera</translation>
    </message>
    <message>
        <source>Stop the recording before choosing another camera.</source>
        <translation>Másik kamera kiválasztása előtt állítsa le a felvételt.</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Képkockasebesség</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Méretarányjelző</translation>
    </message>
    <message>
        <source>Show in Live View</source>
        <translation>Megjelenítés az élő képen</translation>
    </message>
    <message>
        <source>Burn into Photos</source>
        <translation>Beégetés a fényképekbe</translation>
    </message>
    <message>
        <source>Named calibrations</source>
        <translation>Elnevezett kalibrációk</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Elnevezett kalibrációk</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives the camera&apos;s picture a magnification of %2, which a photo cannot carry (1 to %3). It was not applied.</source>
        <translation>A(z) „%1” kalibráció a kamera képének %2 nagyítást ad, amelyet egy fénykép nem tud tárolni (1 és %3 között). Nem lett alkalmazva.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to the camera&apos;s %3 pixels: magnification %4.</source>
        <translation>A(z) „%1” kalibráció %2 képpont szélességnél készült; átszámítva a kamera %3 képpontjára: nagyítás %4.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>A(z) „%1” kalibráció alkalmazva: nagyítás %2.</translation>
    </message>
    <message>
        <source>Making thumbnails: %1 of %2</source>
        <translation>Bélyegképek készítése: %1 / %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read in full: default settings are used in place of what is unreadable or out of range. The file is left as it is until you change a setting.</source>
        <translation>A(z) %1 beállításfájl nem olvasható be teljesen: ami olvashatatlan vagy tartományon kívül esik, annak helyén az alapértelmezett beállítások érvényesek. A fájl változatlan marad, amíg meg nem változtat egy beállítást.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1 (a folder in its place, a full disk or no permission).</source>
        <translation>A beállítások nem menthetők ide: %1 (a helyén egy mappa van, megtelt a lemez, vagy nincs jogosultság).</translation>
    </message>
    <message>
        <source>Photo saved: %1. The photo folder %2 did not exist and was made.</source>
        <translation>Fénykép mentve: %1. A(z) %2 fényképmappa nem létezett, létrehozva.</translation>
    </message>
    <message>
        <source>The video folder %1 did not exist and was made.</source>
        <translation>A(z) %1 videómappa nem létezett, létrehozva.</translation>
    </message>
    <message>
        <source>The photo folder %1 did not exist and was made.</source>
        <translation>A(z) %1 fényképmappa nem létezett, létrehozva.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) or video(s) missing from the library were found in the media folders and listed again.</source>
        <translation>
            <numerusform>A médiamappákban %n, a könyvtárból hiányzó fénykép vagy videó került elő, és újra fel lett véve.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n library entries are offline because their files cannot be found: %1</source>
        <translation>
            <numerusform>%n könyvtárbejegyzés nem elérhető, mert a fájlja nem található: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read. Default settings are used, and they cannot be saved until it is removed.</source>
        <translation>A(z) %1 beállításfájl nem közönséges fájl, ezért nem lett beolvasva. Az alapértelmezett beállítások vannak érvényben; ezeket csak az eltávolítása után lehet menteni.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read; it was moved aside to %2. Default settings are used.</source>
        <translation>A(z) %1 beállításfájl nem közönséges fájl, ezért nem lett beolvasva; félre lett téve ezen a néven: %2. Az alapértelmezett beállítások vannak érvényben.</translation>
    </message>
    <message>
        <source>The video&apos;s snapshot %1 could not be saved: %2</source>
        <translation>A videó %1 pillanatképét nem sikerült menteni: %2</translation>
    </message>
    <message>
        <source>The recording %1 stopped early:
%2
The video keeps what was recorded until then.</source>
        <translation>A(z) %1 felvétel idő előtt leállt:
%2
A videó megőrzi, amit addig felvett.</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
%2</source>
        <translation>A videót nem sikerült felvenni ide:
%1
%2</translation>
    </message>
    <message>
        <source>Recording %1 · %2 fps - %3</source>
        <translation>Felvétel %1 · %2 fps - %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a magnification. Type a number from 1 to %2, for example 40 or 12.5.</source>
        <translation>„%1” nem nagyítás. Írjon be egy számot 1 és %2 között, például 40 vagy 12.5.</translation>
    </message>
</context>
<context>
    <name>MeasurementResults</name>
    <message>
        <source>Line</source>
        <translation>Vonal</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Töröttvonal</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Kör (átmérő)</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Kör (sugár)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Szög</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Hossz</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Átmérő</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Sugár</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Kerület</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Szám</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Mértékegység</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The picture&apos;s magnification: none is known.</extracomment>
        <translation>ismeretlen</translation>
    </message>
    <message>
        <source>measured</source>
        <extracomment>The picture&apos;s magnification: found on this picture against an object of known size.</extracomment>
        <translation>mért</translation>
    </message>
    <message>
        <source>calibrated</source>
        <extracomment>The picture&apos;s magnification: stated by its file or set by the user.</extracomment>
        <translation>kalibrált</translation>
    </message>
    <message>
        <source>Magnification Source</source>
        <translation>A nagyítás forrása</translation>
    </message>
    <message>
        <source>Area Unit</source>
        <translation>Területegység</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Időzítő</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fénykép</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Kezdési idő</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Időköz (mp):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Videó hossza (mp):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Összesen:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Elkészült:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>A kezdési időnek későbbinek kell lennie a rendszer jelenlegi idejénél!</translation>
    </message>
</context>
<context>
    <name>NameCalibrationDialog</name>
    <message>
        <source>Save as named calibration</source>
        <translation>Mentés elnevezett kalibrációként</translation>
    </message>
    <message>
        <source>for example: Objective 40×</source>
        <translation>például: 40× objektív</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Megjegyzés:</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Folytonos vonal</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Szaggatott vonal</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Pontozott vonal</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Pont-vonal</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Pont-pont-vonal</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Vonalvastagság</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Összes mentése</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Összes törlése</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>A(z) %1 fájl nem írható: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Képek eltávolítása</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Biztosan eltávolítja a kijelölt fényképeket?</translation>
    </message>
    <message>
        <source>Movies (*.mp4)</source>
        <translation>Videók (*.mp4)</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Könyvtár</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged and could not be kept aside; only the entries that could be read are shown.</source>
        <translation>A(z) %1 könyvtárkatalógus sérült, és nem sikerült félretenni; csak az olvasható bejegyzések láthatók.</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged; only the entries that could be read are shown. The damaged file was kept as %2.</source>
        <translation>A(z) %1 könyvtárkatalógus sérült; csak az olvasható bejegyzések láthatók. A sérült fájl megmaradt ezen a néven: %2.</translation>
    </message>
    <message>
        <source>The video %1 no longer exists.</source>
        <translation>A(z) %1 videó már nem létezik.</translation>
    </message>
    <message>
        <source>Move all %1 files of this list to the trash?</source>
        <translation>A lista mind a(z) %1 fájlját áthelyezi a kukába?</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash.
Delete it and the other files that cannot be moved for good? They cannot be restored.</source>
        <translation>A(z) %1 nem helyezhető át a kukába.
Véglegesen törli ezt és a többi át nem helyezhető fájlt? Nem lesznek visszaállíthatók.</translation>
    </message>
    <message>
        <source>These files could not be deleted and stay in the list:
%1</source>
        <translation>Ezeket a fájlokat nem sikerült törölni, a listában maradnak:
%1</translation>
    </message>
    <message>
        <source>Focus Stack</source>
        <translation>Fókuszhalmozás</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Összefűzés</translation>
    </message>
    <message>
        <source>Stitch Without Cropping</source>
        <translation>Összefűzés vágás nélkül</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nem közönséges fájl</translation>
    </message>
    <message>
        <source>A file named %1 already exists in %2.
Replace it, keep both files, or skip this one?</source>
        <translation>A(z) %2 mappában már van %1 nevű fájl.
Lecseréli, megtartja mindkettőt, vagy kihagyja ezt?</translation>
    </message>
    <message>
        <source>Offline: %1 cannot be found. The entry comes back when the file does.</source>
        <translation>Nem elérhető: %1 nem található. A bejegyzés visszatér, amikor a fájl is.</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read; it was moved aside to %2. The library starts empty.</source>
        <translation>A(z) %1 könyvtárkatalógus nem közönséges fájl, ezért nem lett beolvasva; félre lett téve ezen a néven: %2. A könyvtár üresen indul.</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read. The library starts empty.</source>
        <translation>A(z) %1 könyvtárkatalógus nem közönséges fájl, ezért nem lett beolvasva. A könyvtár üresen indul.</translation>
    </message>
    <message>
        <source>These entries are missing or not pictures or videos, and were not saved:
%1</source>
        <translation>Ezek a bejegyzések hiányoznak, vagy nem képek és nem videók, ezért nem lettek mentve:
%1</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1</source>
        <translation>Ezeket a fájlokat nem sikerült menteni:
%1</translation>
    </message>
    <message>
        <source>%1 is missing or not a picture or video, and was not saved.</source>
        <translation>%1 hiányzik, vagy nem kép és nem videó, ezért nem lett mentve.</translation>
    </message>
    <message>
        <source>%1 could not be saved as %2: %3</source>
        <translation>%1 nem menthető ezként: %2: %3</translation>
    </message>
    <message>
        <source>Incomplete recording: %1 ended early. It plays up to its last complete part.</source>
        <translation>Hiányos felvétel: %1 idő előtt véget ért. Az utolsó teljes részéig játszható le.</translation>
    </message>
    <message>
        <source>%1
(incomplete)</source>
        <translation>%1
(hiányos)</translation>
    </message>
</context>
<context>
    <name>PhotoViewDialogs</name>
    <message>
        <source>Replace</source>
        <translation>Csere</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Mindkettő megtartása</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Kihagyás</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Alkalmazás mindegyikre</translation>
    </message>
</context>
<context>
    <name>PictureGate</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 nem létezik.</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 nem szabályos fájl, ezért nem nyílik meg képként.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 nem olvasható be képként.</translation>
    </message>
    <message>
        <source>%1 is too small: %2 x %3 pixels, less than %4 pixels on a side.</source>
        <translation>%1 túl kicsi: %2 x %3 pixel, oldalanként kevesebb mint %4 pixel.</translation>
    </message>
    <message>
        <source>%1 is too large: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>%1 túl nagy: %2 x %3 pixel, több mint %4 megapixel.</translation>
    </message>
    <message>
        <source>%1 is cut short or damaged.</source>
        <translation>%1 csonka vagy sérült.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>A szolgáltatás nem érhető el</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>A QMediaPlayer objektumnak nincs érvényes szolgáltatása.
Ellenőrizze, hogy a médiaszolgáltatás bővítményei telepítve vannak-e.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Betöltés...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>A lejátszás megakadt</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Pufferelés %4%</translation>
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
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Lejátszási sebesség</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Hang be</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Némítás</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hangerő</translation>
    </message>
</context>
<context>
    <name>PreviewDialogs</name>
    <message>
        <source>Magnification Unknown</source>
        <translation>Ismeretlen nagyítás</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown, so its lengths are shown in pixels. To measure in %1, calibrate the picture on something of known length or type its magnification.</source>
        <translation>A kép nagyítása ismeretlen, ezért a hosszak pixelben jelennek meg. A(z) %1 mértékegységben való méréshez kalibrálja a képet egy ismert hosszúságú tárgyon, vagy írja be a nagyítását.</translation>
    </message>
    <message>
        <source>Calibrate…</source>
        <translation>Kalibrálás…</translation>
    </message>
    <message>
        <source>Type magnification…</source>
        <translation>Nagyítás beírása…</translation>
    </message>
</context>
<context>
    <name>PreviewToolBar</name>
    <message>
        <source>Line</source>
        <translation>Vonal</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Nyíl</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Szabadkézi</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Téglalap</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Rajzolás</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Jegyzet</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Tetszőleges szögű vonal</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Törött vonal</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Kör (sugár)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Kör (átmérő)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Hárompontos szög</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mérés</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Nagyítás: </translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Vonal tulajdonságai</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Vonal színe</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Szöveg tulajdonságai</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Betűtípus kiválasztása</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Szöveg színe</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Mértékegység beállítása</translation>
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
        <translation>Nagyítás beállítása</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Kép nagyításának beállítása</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Rögzítési nagyítás beállítása</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Nagyítás visszaállítása</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Kép nagyításának visszaállítása</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Rögzítési nagyítás visszaállítása</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Elnevezett kalibrációk</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Kép nagyításának beállítása</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Rögzítési nagyítás beállítása</translation>
    </message>
    <message>
        <source>Image Preview</source>
        <translation>Kép előnézete</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Előnézet méretének beállítása</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Másolás a vágólapra</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Fájl másolása</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1. %2 was not applied.</source>
        <translation>Ennek a képnek a fájlja legfeljebb %1 nagyítást tud tárolni. A(z) %2 nagyítást a program nem alkalmazta.</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>A fényképek legfeljebb %1 nagyítást tudnak tárolni. A(z) %2 nagyítást a program nem alkalmazta.</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1.</source>
        <translation>Ennek a képnek a fájlja legfeljebb %1 nagyítást tud tárolni.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Mentve: %1</translation>
    </message>
    <message>
        <source>The picture could not be saved to
%1
%2</source>
        <translation>A képet nem sikerült menteni ide:
%1
%2</translation>
    </message>
    <message>
        <source>This file type cannot be written.</source>
        <translation>Ez a fájltípus nem írható.</translation>
    </message>
    <message>
        <source>Picture copied to the clipboard</source>
        <translation>A kép a vágólapra került</translation>
    </message>
    <message>
        <source>File copied to the clipboard</source>
        <translation>A fájl a vágólapra került</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>A kalibráláshoz hosszmértékegység szükséges: a pixelben megadott hossz semmit sem mond a tárgy méretéről. Előbb válassza ki a mértékegység menüben a mm, cm vagy inch egységet.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Ablakhoz igazítás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>%1, %2 px (%3, %4)  RGB %5, %6, %7</source>
        <translation>%1, %2 px (%3, %4)  RGB %5, %6, %7</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Megjegyzések</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Méretarányjelző</translation>
    </message>
    <message>
        <source>Scale Bar Position</source>
        <translation>A méretarányjelző helye</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Jobbra lent</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Balra lent</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Jobbra fent</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Balra fent</translation>
    </message>
    <message>
        <source>Label Below the Bar</source>
        <translation>Felirat a sáv alatt</translation>
    </message>
    <message>
        <source>Results Table</source>
        <translation>Eredménytábla</translation>
    </message>
    <message>
        <source>Export Results…</source>
        <translation>Eredmények exportálása…</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Eredmények másolása</translation>
    </message>
    <message>
        <source>No scale bar: the picture&apos;s magnification is unknown. Calibrate the picture or set its magnification first.</source>
        <translation>Nincs méretarányjelző: a kép nagyítása ismeretlen. Először kalibrálja a képet, vagy állítsa be a nagyítását.</translation>
    </message>
    <message>
        <source>The picture has a scale bar already.</source>
        <translation>A képen már van méretarányjelző.</translation>
    </message>
    <message>
        <source>Scale bar of %1 added.</source>
        <translation>%1 méretarányjelző hozzáadva.</translation>
    </message>
    <message>
        <source>The scale bar is hidden while the picture&apos;s magnification is unknown.</source>
        <translation>A méretarányjelző rejtve van, amíg a kép nagyítása ismeretlen.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives this picture a magnification below 1 (%2); it was not applied.</source>
        <translation>A(z) „%1” kalibráció ennek a képnek 1 alatti nagyítást ad (%2); nem lett alkalmazva.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to this picture&apos;s %3 pixels: magnification %4.</source>
        <translation>A(z) „%1” kalibráció %2 képpont szélességnél készült; átszámítva a kép %3 képpontjára: nagyítás %4.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>A(z) „%1” kalibráció alkalmazva: nagyítás %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>%1 files cannot store the picture&apos;s magnification.</source>
        <translation>A(z) %1 fájlok nem tárolhatják a kép nagyítását.</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2; this picture&apos;s is %3.</source>
        <translation>A(z) %1 fájlok legfeljebb %2 nagyítást tárolhatnak; ennek a képnek %3.</translation>
    </message>
    <message>
        <source>Formats that keep it: %1.</source>
        <translation>Formátumok, amelyek megőrzik: %1.</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~%1)</source>
        <translation>Adja meg a pontos nagyítást, különben a mért értékek nem lesznek helyesek!

 Nagyítás beállítása:(1.00~%1)</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown. Calibrate it or set its magnification to measure in %1.</source>
        <translation>A kép nagyítása ismeretlen. Kalibrálja, vagy állítsa be a nagyítását a(z) %1 mértékegységben való méréshez.</translation>
    </message>
    <message>
        <source>Uncalibrated: lengths in pixels</source>
        <translation>Nincs kalibrálva: hosszak pixelben</translation>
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
        <translation>A kép megváltozott.
Menti a módosításokat?</translation>
    </message>
</context>
<context>
    <name>ResultsDock</name>
    <message>
        <source>Results</source>
        <translation>Eredmények</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Sz.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Mértékegység</translation>
    </message>
    <message>
        <source>Measurements made on the picture are listed here.</source>
        <translation>A képen végzett mérések itt jelennek meg.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Összesítés</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Darab</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Átlag</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Szórás</translation>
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
        <translation>CSV exportálása…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Táblázat másolása</translation>
    </message>
    <message>
        <source>CSV, comma-separated (*.csv)</source>
        <translation>CSV, vesszővel elválasztva (*.csv)</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Eredmények exportálása</translation>
    </message>
    <message>
        <source>Results saved to %1</source>
        <translation>Eredmények mentve ide: %1</translation>
    </message>
    <message>
        <source>The results could not be saved to
%1
%2</source>
        <translation>Az eredményeket nem sikerült menteni ide:
%1
%2</translation>
    </message>
    <message>
        <source>Results copied to the clipboard</source>
        <translation>Eredmények a vágólapra másolva</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation>tizedesvessző</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>tizedespont</translation>
    </message>
    <message>
        <source>CSV, semicolon, %1 (%2) (*.csv)</source>
        <extracomment>%1 is &quot;decimal comma&quot; or &quot;decimal point&quot;, %2 the language&apos;s own name (&quot;Deutsch&quot;).</extracomment>
        <translation>CSV, pontosvessző, %1 (%2) (*.csv)</translation>
    </message>
</context>
<context>
    <name>SafePicture</name>
    <message>
        <source>%1 does not exist any more.</source>
        <translation>%1 már nem létezik.</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 nem normál fájl, ezért nem nyílik meg képként.</translation>
    </message>
    <message>
        <source>%1 is empty, damaged or not a picture this program can read.</source>
        <translation>%1 üres, sérült, vagy nem olyan kép, amelyet a program be tud olvasni.</translation>
    </message>
    <message>
        <source>%1 is too large to show: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>%1 túl nagy a megjelenítéshez: %2 x %3 képpont, több mint %4 megapixel.</translation>
    </message>
    <message>
        <source>%1 is cut short; only part of the picture can be shown.</source>
        <translation>%1 csonka; a képnek csak egy része jeleníthető meg.</translation>
    </message>
</context>
</TS>
