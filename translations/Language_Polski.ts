<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>CalibrationManagerDialog</name>
    <message>
        <source>Calibrations (*.json)</source>
        <translation>Kalibracje (*.json)</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Nazwane kalibracje</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Zmień nazwę…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importuj…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Eksportuj…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>Zmień nazwę kalibracji</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nowa nazwa:</translation>
    </message>
    <message>
        <source>Delete the calibration &quot;%1&quot;?</source>
        <translation>Usunąć kalibrację „%1”?</translation>
    </message>
    <message>
        <source>Import Calibrations</source>
        <translation>Importuj kalibracje</translation>
    </message>
    <message>
        <source>Export Calibrations</source>
        <translation>Eksportuj kalibracje</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It is left as it is; before a calibration is saved, it is kept as %3.</source>
        <translation>Nie można odczytać pliku kalibracji %1 (%2). Pozostaje bez zmian; przed zapisaniem kalibracji zostanie zachowany jako %3.</translation>
    </message>
    <message>
        <source>The calibrations file cannot be read</source>
        <translation>Nie można odczytać pliku kalibracji</translation>
    </message>
    <message>
        <source>No named calibrations</source>
        <translation>Brak nazwanych kalibracji</translation>
    </message>
    <message>
        <source>Manage Calibrations…</source>
        <translation>Zarządzaj kalibracjami…</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It was moved aside as %3.</source>
        <translation>Nie można odczytać pliku kalibracji %1 (%2). Odłożono go jako %3.</translation>
    </message>
</context>
<context>
    <name>CalibrationStore</name>
    <message>
        <source>not valid JSON at byte %1: %2</source>
        <translation>nieprawidłowy JSON w bajcie %1: %2</translation>
    </message>
    <message>
        <source>not a calibrations file</source>
        <translation>to nie jest plik kalibracji</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>zapisany przez nowszą wersję programu</translation>
    </message>
    <message>
        <source>no list of calibrations</source>
        <translation>brak listy kalibracji</translation>
    </message>
    <message>
        <source>entry %1 has no name or no valid magnification</source>
        <translation>wpis %1 nie ma nazwy lub prawidłowego powiększenia</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>plik jest za duży</translation>
    </message>
    <message>
        <source>The damaged calibrations file %1 could not be kept aside, so it was not replaced.</source>
        <translation>Uszkodzonego pliku kalibracji %1 nie udało się odłożyć, więc nie został zastąpiony.</translation>
    </message>
    <message>
        <source>The calibrations could not be saved to %1: %2</source>
        <translation>Nie udało się zapisać kalibracji w %1: %2</translation>
    </message>
    <message>
        <source>A calibration needs a name and a magnification of at least 1.</source>
        <translation>Kalibracja wymaga nazwy i powiększenia co najmniej 1.</translation>
    </message>
    <message>
        <source>A calibration needs a name.</source>
        <translation>Kalibracja wymaga nazwy.</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;.</source>
        <translation>Kalibracja o nazwie „%1” już istnieje.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>Nie udało się otworzyć %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no calibrations: %2</source>
        <translation>%1 nie zawiera kalibracji: %2</translation>
    </message>
    <message>
        <source>The calibrations could not be exported to %1: %2</source>
        <translation>Nie udało się wyeksportować kalibracji do %1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
</context>
<context>
    <name>CameraControlsDialog</name>
    <message>
        <source>Camera Controls</source>
        <translation>Ustawienia kamery</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>Nie podłączono kamery.</translation>
    </message>
    <message>
        <source>This camera offers no controls.</source>
        <translation>Ta kamera nie udostępnia żadnych ustawień.</translation>
    </message>
    <message>
        <source>Read only: the camera sets this itself.</source>
        <translation>Tylko do odczytu: kamera sama ustawia tę wartość.</translation>
    </message>
    <message>
        <source>Inactive: an automatic setting of the camera is in charge.</source>
        <translation>Nieaktywne: tą wartością steruje automatyczne ustawienie kamery.</translation>
    </message>
    <message>
        <source>The camera refused &quot;%1&quot; (%2).</source>
        <translation>Kamera odrzuciła &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>The camera refused %1 for &quot;%2&quot; (%3); it keeps %4.</source>
        <translation>Kamera odrzuciła wartość %1 dla &quot;%2&quot; (%3); pozostaje %4.</translation>
    </message>
    <message>
        <source>The camera kept its own value for: %1.</source>
        <translation>Kamera zachowała własną wartość dla: %1.</translation>
    </message>
</context>
<context>
    <name>Composite</name>
    <message>
        <source>Focus stacking needs %1 to %2 photos; %3 were given.</source>
        <translation>Składanie ostrości wymaga od %1 do %2 zdjęć; podano %3.</translation>
    </message>
    <message>
        <source>Stitching needs %1 to %2 photos; %3 were given.</source>
        <translation>Zszywanie wymaga od %1 do %2 zdjęć; podano %3.</translation>
    </message>
    <message>
        <source>No output file was named.</source>
        <translation>Nie podano pliku wyjściowego.</translation>
    </message>
    <message>
        <source>%1: the result can be written as .jpg, .png, .tif or .bmp only.</source>
        <translation>%1: wynik można zapisać tylko jako .jpg, .png, .tif lub .bmp.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>Folder pliku %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The result %1 would replace one of the photos.</source>
        <translation>Wynik %1 zastąpiłby jedno ze zdjęć.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>Nie można odczytać %1 jako obrazu.</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels, but %4 is %5 x %6: focus stacking needs photos of one size.</source>
        <translation>%1 ma %2 x %3 pikseli, a %4 ma %5 x %6: składanie ostrości wymaga zdjęć jednego rozmiaru.</translation>
    </message>
    <message>
        <source>The photos carry different magnifications; the result carries that of %1.</source>
        <translation>Zdjęcia mają różne powiększenia; wynik otrzymuje powiększenie %1.</translation>
    </message>
    <message>
        <source>The result could not be encoded for %1.</source>
        <translation>Nie udało się zakodować wyniku dla %1.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be processed: %2</source>
        <translation>Nie udało się przetworzyć %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be aligned with %2: it does not seem to show the same scene.</source>
        <translation>Nie udało się wyrównać %1 do %2: wygląda na to, że pokazuje inną scenę.</translation>
    </message>
    <message>
        <source>Merging photo %1 of %2</source>
        <translation>Scalanie zdjęcia %1 z %2</translation>
    </message>
    <message>
        <source>Aligning photo %1 of %2</source>
        <translation>Wyrównywanie zdjęcia %1 z %2</translation>
    </message>
    <message>
        <source>Composing the result</source>
        <translation>Składanie wyniku</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Reading photo %1 of %2</source>
        <translation>Odczyt zdjęcia %1 z %2</translation>
    </message>
    <message>
        <source>Matching photos: pair %1 of %2</source>
        <translation>Porównywanie zdjęć: para %1 z %2</translation>
    </message>
    <message>
        <source>No photo shares enough detail with another to be placed; neighbouring photos should overlap by 15 % or more. Not placed: %1.</source>
        <translation>Żadne zdjęcie nie ma dość wspólnych szczegółów z innym, by je umieścić; sąsiednie zdjęcia powinny zachodzić na siebie o 15 % lub więcej. Nieumieszczone: %1.</translation>
    </message>
    <message>
        <source>These photos could not be placed: they do not share enough detail with the others (neighbouring photos should overlap by 15 % or more): %1.</source>
        <translation>Tych zdjęć nie udało się umieścić, bo mają za mało wspólnych szczegółów z pozostałymi (sąsiednie zdjęcia powinny zachodzić na siebie o 15 % lub więcej): %1.</translation>
    </message>
    <message>
        <source>Blending photo %1 of %2</source>
        <translation>Przenikanie zdjęcia %1 z %2</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2, but the photos carry %3. Write the result as %4.</source>
        <translation>Pliki %1 mogą zapisać powiększenie co najwyżej %2, a zdjęcia mają %3. Zapisz wynik jako %4.</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1.</source>
        <translation>Nie udało się zapisać powiększenia w %1.</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>za mało pamięci</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 nie powiodło się: %2</translation>
    </message>
    <message>
        <source>Reading the photos</source>
        <translation>Odczyt zdjęć</translation>
    </message>
</context>
<context>
    <name>CompositeRun</name>
    <message>
        <source>Focus Stack</source>
        <translation>Składanie ostrości</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Zszyj</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Uruchamianie</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Anulowanie</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Naciśnij Esc, aby wyjść z trybu pełnoekranowego</translation>
    </message>
</context>
<context>
    <name>GlobalSettings</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Dostosuj powiększenie</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Jednostka:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Rzeczywisty wymiar:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Skorygowane powiększenie:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Użyj skorygowanego powiększenia do pomiarów</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Measured length:</source>
        <translation>Zmierzona długość:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>Kalibracja wymaga jednostki długości: długość w pikselach nic nie mówi o rozmiarze obiektu. Najpierw wybierz mm, cm lub inch w menu jednostek.</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. Uncheck &quot;Use adjusted mag. as measure mag.&quot; to use it for this picture only.</source>
        <translation>W zdjęciach można zapisać powiększenie najwyżej %1. Odznacz &quot;Użyj skorygowanego powiększenia do pomiarów&quot;, aby użyć go tylko dla tego obrazu.</translation>
    </message>
    <message>
        <source>Save as named calibration…</source>
        <translation>Zapisz jako nazwaną kalibrację…</translation>
    </message>
    <message>
        <source>Saved as named calibration &quot;%1&quot;.</source>
        <translation>Zapisano jako nazwaną kalibrację „%1”.</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;. Replace it?</source>
        <translation>Kalibracja o nazwie „%1” już istnieje. Zastąpić ją?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/godzina</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Celownik</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Przechwytywanie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Folder zdjęć</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Folder wideo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Tryb pełnoekranowy</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minutnik</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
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
        <translation>Nie można zapisać zdjęcia w
%1
Sprawdź, czy folder istnieje i czy masz uprawnienia do zapisu w nim.</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
Please check that the folder exists and that you may write to it.</source>
        <translation>Nie można nagrać wideo w
%1
Sprawdź, czy folder istnieje i czy masz uprawnienia do zapisu w nim.</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Wybierz pliki obrazów</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>Pliki JPEG (*.jpg);;Pliki PNG (*.png)</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Nie znaleziono zapisanego powiększenia,
najpierw przeprowadź kalibrację!</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Powiększenie: </translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>Nie wykryto urządzenia. Podłącz mikroskop bezpośrednio do portu USB komputera!</translation>
    </message>
    <message>
        <source>The microscope was found, but its camera could not be opened.
Please check that you may use the camera (membership of the &quot;video&quot; group) and that no other program is using it.</source>
        <translation>Znaleziono mikroskop, ale nie można otworzyć jego kamery.
Sprawdź, czy masz dostęp do kamery (członkostwo w grupie &quot;video&quot;) i czy żaden inny program jej nie używa.</translation>
    </message>
    <message>
        <source>A video is already being recorded, so the timed clip was not started.</source>
        <translation>Trwa już nagrywanie wideo, więc zaplanowany klip nie został uruchomiony.</translation>
    </message>
    <message>
        <source>These files are not pictures this program can read and were not imported:
%1</source>
        <translation>Te pliki nie są obrazami, które ten program potrafi odczytać, i nie zostały zaimportowane:
%1</translation>
    </message>
    <message>
        <source>These pictures could not be copied into the photo folder %1:
%2</source>
        <translation>Nie udało się skopiować tych obrazów do folderu zdjęć %1:
%2</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>W zdjęciach można zapisać powiększenie najwyżej %1. Nie zastosowano powiększenia %2.</translation>
    </message>
    <message>
        <source>Photo saved: %1</source>
        <translation>Zapisano zdjęcie: %1</translation>
    </message>
    <message>
        <source>Recording %1 - %2</source>
        <translation>Nagrywanie %1 - %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Current folder: %1</source>
        <translation>Bieżący folder: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a video or a picture.</source>
        <translation>Nie można otworzyć pliku %1 jako filmu ani obrazu.</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Źródło: %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Camera Controls…</source>
        <translation>Ustawienia kamery…</translation>
    </message>
    <message>
        <source>%1 could not be opened: you are not allowed to use the camera.
Add your user to the &quot;video&quot; group (sudo adduser $USER video), then log in again.</source>
        <translation>Nie można otworzyć urządzenia %1: nie masz uprawnień do korzystania z kamery.
Dodaj swojego użytkownika do grupy &quot;video&quot; (sudo adduser $USER video), a następnie zaloguj się ponownie.</translation>
    </message>
    <message>
        <source>%1 could not be opened: another program is using it.
Close that program; the picture appears here by itself.</source>
        <translation>Nie można otworzyć urządzenia %1: używa go inny program.
Zamknij ten program; obraz pojawi się tutaj samoczynnie.</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is no longer connected.
Plug it in again; the picture appears here by itself.</source>
        <translation>Nie można otworzyć urządzenia %1: nie jest już podłączone.
Podłącz je ponownie; obraz pojawi się tutaj samoczynnie.</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Nie znaleziono kamery</translation>
    </message>
    <message>
        <source>Stop the recording before choosing another camera.</source>
        <translation>Zatrzymaj nagrywanie przed wybraniem innej kamery.</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Liczba klatek na sekundę</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Podziałka</translation>
    </message>
    <message>
        <source>Show in Live View</source>
        <translation>Pokaż w podglądzie na żywo</translation>
    </message>
    <message>
        <source>Burn into Photos</source>
        <translation>Wtapiaj w zdjęcia</translation>
    </message>
    <message>
        <source>Named calibrations</source>
        <translation>Nazwane kalibracje</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Nazwane kalibracje</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives the camera&apos;s picture a magnification of %2, which a photo cannot carry (1 to %3). It was not applied.</source>
        <translation>Kalibracja „%1” daje obrazowi kamery powiększenie %2, którego zdjęcie nie może przechować (od 1 do %3). Nie została zastosowana.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to the camera&apos;s %3 pixels: magnification %4.</source>
        <translation>Kalibracja „%1” została wykonana przy szerokości %2 pikseli; przeliczona na %3 pikseli kamery: powiększenie %4.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>Zastosowano kalibrację „%1”: powiększenie %2.</translation>
    </message>
    <message>
        <source>Making thumbnails: %1 of %2</source>
        <translation>Tworzenie miniatur: %1 z %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read in full: default settings are used in place of what is unreadable or out of range. The file is left as it is until you change a setting.</source>
        <translation>Nie udało się w całości odczytać pliku ustawień %1: w miejsce tego, co jest nieczytelne lub poza zakresem, użyto ustawień domyślnych. Plik pozostaje bez zmian, dopóki nie zmienisz jakiegoś ustawienia.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1 (a folder in its place, a full disk or no permission).</source>
        <translation>Nie można zapisać ustawień w %1 (w tym miejscu jest folder, dysk jest pełny lub brak uprawnień).</translation>
    </message>
    <message>
        <source>Photo saved: %1. The photo folder %2 did not exist and was made.</source>
        <translation>Zapisano zdjęcie: %1. Folder zdjęć %2 nie istniał i został utworzony.</translation>
    </message>
    <message>
        <source>The video folder %1 did not exist and was made.</source>
        <translation>Folder filmów %1 nie istniał i został utworzony.</translation>
    </message>
    <message>
        <source>The photo folder %1 did not exist and was made.</source>
        <translation>Folder zdjęć %1 nie istniał i został utworzony.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) or video(s) missing from the library were found in the media folders and listed again.</source>
        <translation>
            <numerusform>Znaleziono w folderach %n zdjęcie lub film brakujące w bibliotece i dodano je ponownie.</numerusform>
            <numerusform>Znaleziono w folderach %n zdjęcia lub filmy brakujące w bibliotece i dodano je ponownie.</numerusform>
            <numerusform>Znaleziono w folderach %n zdjęć lub filmów brakujących w bibliotece i dodano je ponownie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n library entries are offline because their files cannot be found: %1</source>
        <translation>
            <numerusform>%n wpis biblioteki jest niedostępny, bo nie można znaleźć jego pliku: %1</numerusform>
            <numerusform>%n wpisy biblioteki są niedostępne, bo nie można znaleźć ich plików: %1</numerusform>
            <numerusform>%n wpisów biblioteki jest niedostępnych, bo nie można znaleźć ich plików: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read. Default settings are used, and they cannot be saved until it is removed.</source>
        <translation>Plik ustawień %1 nie jest zwykłym plikiem i nie został odczytany. Używane są ustawienia domyślne; nie można ich zapisać, dopóki nie zostanie usunięty.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read; it was moved aside to %2. Default settings are used.</source>
        <translation>Plik ustawień %1 nie jest zwykłym plikiem i nie został odczytany; odłożono go jako %2. Używane są ustawienia domyślne.</translation>
    </message>
    <message>
        <source>The video&apos;s snapshot %1 could not be saved: %2</source>
        <translation>Nie można zapisać zdjęcia %1 z filmu: %2</translation>
    </message>
    <message>
        <source>The recording %1 stopped early:
%2
The video keeps what was recorded until then.</source>
        <translation>Nagrywanie %1 zatrzymało się przedwcześnie:
%2
Film zawiera to, co nagrano do tej chwili.</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
%2</source>
        <translation>Nie można nagrać filmu do
%1
%2</translation>
    </message>
    <message>
        <source>Recording %1 · %2 fps - %3</source>
        <translation>Nagrywanie %1 · %2 kl./s - %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a magnification. Type a number from 1 to %2, for example 40 or 12.5.</source>
        <translation>„%1” nie jest powiększeniem. Wpisz liczbę od 1 do %2, na przykład 40 lub 12.5.</translation>
    </message>
</context>
<context>
    <name>MeasurementResults</name>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Linia łamana</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Okrąg (średnica)</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Okrąg (promień)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Średnica</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Promień</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Obwód</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The picture&apos;s magnification: none is known.</extracomment>
        <translation>nieznane</translation>
    </message>
    <message>
        <source>measured</source>
        <extracomment>The picture&apos;s magnification: found on this picture against an object of known size.</extracomment>
        <translation>zmierzone</translation>
    </message>
    <message>
        <source>calibrated</source>
        <extracomment>The picture&apos;s magnification: stated by its file or set by the user.</extracomment>
        <translation>skalibrowane</translation>
    </message>
    <message>
        <source>Magnification Source</source>
        <translation>Źródło powiększenia</translation>
    </message>
    <message>
        <source>Area Unit</source>
        <translation>Jednostka pola</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Minutnik</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Czas rozpoczęcia</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Odstęp (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Czas nagrania (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Łączna liczba:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Wykonano:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>Czas rozpoczęcia musi być późniejszy niż bieżący czas systemowy!</translation>
    </message>
</context>
<context>
    <name>NameCalibrationDialog</name>
    <message>
        <source>Save as named calibration</source>
        <translation>Zapisz jako nazwaną kalibrację</translation>
    </message>
    <message>
        <source>for example: Objective 40×</source>
        <translation>na przykład: Obiektyw 40×</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Notatka:</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Linia ciągła</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Linia kreskowa</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Linia kropkowa</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Linia kreska-kropka</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Linia kreska-kropka-kropka</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Grubość linii</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Zapisz wszystko</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Nie można zapisać pliku %1: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Usuń zdjęcia</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Czy na pewno chcesz usunąć zaznaczone zdjęcia?</translation>
    </message>
    <message>
        <source>Movies (*.mp4)</source>
        <translation>Filmy (*.mp4)</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteka</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged and could not be kept aside; only the entries that could be read are shown.</source>
        <translation>Katalog biblioteki %1 jest uszkodzony i nie udało się go zachować; wyświetlane są tylko wpisy, które dało się odczytać.</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged; only the entries that could be read are shown. The damaged file was kept as %2.</source>
        <translation>Katalog biblioteki %1 jest uszkodzony; wyświetlane są tylko wpisy, które dało się odczytać. Uszkodzony plik zachowano jako %2.</translation>
    </message>
    <message>
        <source>The video %1 no longer exists.</source>
        <translation>Wideo %1 już nie istnieje.</translation>
    </message>
    <message>
        <source>Move all %1 files of this list to the trash?</source>
        <translation>Przenieść wszystkie pliki tej listy (%1) do kosza?</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash.
Delete it and the other files that cannot be moved for good? They cannot be restored.</source>
        <translation>Nie można przenieść %1 do kosza.
Usunąć go trwale wraz z innymi plikami, których nie można przenieść? Nie będzie można ich przywrócić.</translation>
    </message>
    <message>
        <source>These files could not be deleted and stay in the list:
%1</source>
        <translation>Nie udało się usunąć tych plików i pozostają na liście:
%1</translation>
    </message>
    <message>
        <source>Focus Stack</source>
        <translation>Składanie ostrości</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Zszyj</translation>
    </message>
    <message>
        <source>Stitch Without Cropping</source>
        <translation>Zszyj bez przycinania</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>A file named %1 already exists in %2.
Replace it, keep both files, or skip this one?</source>
        <translation>W %2 istnieje już plik o nazwie %1.
Zastąpić go, zachować oba czy pominąć ten?</translation>
    </message>
    <message>
        <source>Offline: %1 cannot be found. The entry comes back when the file does.</source>
        <translation>Niedostępny: nie znaleziono %1. Wpis wróci, gdy wróci plik.</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read; it was moved aside to %2. The library starts empty.</source>
        <translation>Katalog biblioteki %1 nie jest zwykłym plikiem i nie został odczytany; odłożono go jako %2. Biblioteka zaczyna się pusta.</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read. The library starts empty.</source>
        <translation>Katalog biblioteki %1 nie jest zwykłym plikiem i nie został odczytany. Biblioteka zaczyna się pusta.</translation>
    </message>
    <message>
        <source>These entries are missing or not pictures or videos, and were not saved:
%1</source>
        <translation>Tych wpisów brakuje lub nie są obrazami ani filmami i nie zostały zapisane:
%1</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1</source>
        <translation>Nie udało się zapisać tych plików:
%1</translation>
    </message>
    <message>
        <source>%1 is missing or not a picture or video, and was not saved.</source>
        <translation>Brak %1 lub nie jest to obraz ani film; nie zapisano.</translation>
    </message>
    <message>
        <source>%1 could not be saved as %2: %3</source>
        <translation>Nie udało się zapisać %1 jako %2: %3</translation>
    </message>
    <message>
        <source>Incomplete recording: %1 ended early. It plays up to its last complete part.</source>
        <translation>Niekompletne nagranie: %1 zakończyło się przedwcześnie. Odtwarza się do ostatniej pełnej części.</translation>
    </message>
    <message>
        <source>%1
(incomplete)</source>
        <translation>%1
(niekompletny)</translation>
    </message>
</context>
<context>
    <name>PhotoViewDialogs</name>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Zachowaj oba</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Zastosuj do wszystkich</translation>
    </message>
</context>
<context>
    <name>PictureGate</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 nie jest zwykłym plikiem i nie jest otwierany jako obraz.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 nie może zostać odczytany jako obraz.</translation>
    </message>
    <message>
        <source>%1 is too small: %2 x %3 pixels, less than %4 pixels on a side.</source>
        <translation>%1 jest za mały: %2 x %3 pikseli, mniej niż %4 pikseli na bok.</translation>
    </message>
    <message>
        <source>%1 is too large: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>%1 jest za duży: %2 x %3 pikseli, ponad %4 megapikseli.</translation>
    </message>
    <message>
        <source>%1 is cut short or damaged.</source>
        <translation>%1 jest obcięty lub uszkodzony.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Tryb pełnoekranowy</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Usługa niedostępna</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>Obiekt QMediaPlayer nie ma prawidłowej usługi.
Sprawdź, czy wtyczki usługi multimedialnej są zainstalowane.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Odtwarzanie wstrzymane</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Buforowanie %4%</translation>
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
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Szybkość odtwarzania</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Włącz dźwięk</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
</context>
<context>
    <name>PreviewDialogs</name>
    <message>
        <source>Magnification Unknown</source>
        <translation>Nieznane powiększenie</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown, so its lengths are shown in pixels. To measure in %1, calibrate the picture on something of known length or type its magnification.</source>
        <translation>Powiększenie tego obrazu jest nieznane, dlatego długości są podawane w pikselach. Aby mierzyć w %1, skalibruj obraz na obiekcie o znanej długości lub wpisz jego powiększenie.</translation>
    </message>
    <message>
        <source>Calibrate…</source>
        <translation>Kalibruj…</translation>
    </message>
    <message>
        <source>Type magnification…</source>
        <translation>Wpisz powiększenie…</translation>
    </message>
</context>
<context>
    <name>PreviewToolBar</name>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Odręcznie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Rysowanie</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Linia pod dowolnym kątem</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Linia łamana</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Okrąg (promień)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Okrąg (średnica)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Kąt z trzech punktów</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Powiększenie: </translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Właściwości linii</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Kolor linii</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Właściwości tekstu</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Wybierz czcionkę</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Ustaw jednostki</translation>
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
        <translation>Ustaw powiększenie</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Ustaw powiększenie obrazu</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Ustaw powiększenie przechwytywania</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Resetuj powiększenie</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Resetuj powiększenie obrazu</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Resetuj powiększenie przechwytywania</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Nazwane kalibracje</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Ustaw powiększenie obrazu</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Ustaw powiększenie przechwytywania</translation>
    </message>
    <message>
        <source>Image Preview</source>
        <translation>Podgląd obrazu</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Dostosuj rozmiar podglądu</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Kopiuj plik</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1. %2 was not applied.</source>
        <translation>W pliku tego obrazu można zapisać powiększenie najwyżej %1. Nie zastosowano powiększenia %2.</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>W zdjęciach można zapisać powiększenie najwyżej %1. Nie zastosowano powiększenia %2.</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1.</source>
        <translation>W pliku tego obrazu można zapisać powiększenie najwyżej %1.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Zapisano jako %1</translation>
    </message>
    <message>
        <source>The picture could not be saved to
%1
%2</source>
        <translation>Nie udało się zapisać obrazu jako
%1
%2</translation>
    </message>
    <message>
        <source>This file type cannot be written.</source>
        <translation>Tego typu pliku nie można zapisać.</translation>
    </message>
    <message>
        <source>Picture copied to the clipboard</source>
        <translation>Obraz skopiowano do schowka</translation>
    </message>
    <message>
        <source>File copied to the clipboard</source>
        <translation>Plik skopiowano do schowka</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>Kalibracja wymaga jednostki długości: długość w pikselach nic nie mówi o rozmiarze obiektu. Najpierw wybierz mm, cm lub inch w menu jednostek.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Dopasuj do okna</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1, %2 px (%3, %4)  RGB %5, %6, %7</source>
        <translation>%1, %2 px (%3, %4)  RGB %5, %6, %7</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Adnotacja</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Podziałka</translation>
    </message>
    <message>
        <source>Scale Bar Position</source>
        <translation>Położenie podziałki</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Prawy dolny róg</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Lewy dolny róg</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Prawy górny róg</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Lewy górny róg</translation>
    </message>
    <message>
        <source>Label Below the Bar</source>
        <translation>Opis pod podziałką</translation>
    </message>
    <message>
        <source>Results Table</source>
        <translation>Tabela wyników</translation>
    </message>
    <message>
        <source>Export Results…</source>
        <translation>Eksportuj wyniki…</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Kopiuj wyniki</translation>
    </message>
    <message>
        <source>No scale bar: the picture&apos;s magnification is unknown. Calibrate the picture or set its magnification first.</source>
        <translation>Brak podziałki: powiększenie obrazu jest nieznane. Najpierw skalibruj obraz lub ustaw jego powiększenie.</translation>
    </message>
    <message>
        <source>The picture has a scale bar already.</source>
        <translation>Obraz ma już podziałkę.</translation>
    </message>
    <message>
        <source>Scale bar of %1 added.</source>
        <translation>Dodano podziałkę %1.</translation>
    </message>
    <message>
        <source>The scale bar is hidden while the picture&apos;s magnification is unknown.</source>
        <translation>Podziałka jest ukryta, dopóki powiększenie obrazu jest nieznane.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives this picture a magnification below 1 (%2); it was not applied.</source>
        <translation>Kalibracja „%1” daje temu obrazowi powiększenie mniejsze niż 1 (%2); nie została zastosowana.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to this picture&apos;s %3 pixels: magnification %4.</source>
        <translation>Kalibracja „%1” została wykonana przy szerokości %2 pikseli; przeliczona na %3 pikseli tego obrazu: powiększenie %4.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>Zastosowano kalibrację „%1”: powiększenie %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>%1 files cannot store the picture&apos;s magnification.</source>
        <translation>Pliki %1 nie mogą zapisać powiększenia obrazu.</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2; this picture&apos;s is %3.</source>
        <translation>Pliki %1 mogą zapisać powiększenie co najwyżej %2; ten obraz ma %3.</translation>
    </message>
    <message>
        <source>Formats that keep it: %1.</source>
        <translation>Formaty, które je zachowują: %1.</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~%1)</source>
        <translation>Wprowadź dokładne powiększenie, w przeciwnym razie wyniki pomiarów będą błędne!

 Ustaw powiększenie:(1.00~%1)</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown. Calibrate it or set its magnification to measure in %1.</source>
        <translation>Powiększenie tego obrazu jest nieznane. Skalibruj go lub ustaw jego powiększenie, aby mierzyć w %1.</translation>
    </message>
    <message>
        <source>Uncalibrated: lengths in pixels</source>
        <translation>Nieskalibrowany: długości w pikselach</translation>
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
        <translation>Obraz został zmodyfikowany.
Czy chcesz zapisać zmiany?</translation>
    </message>
</context>
<context>
    <name>ResultsDock</name>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Measurements made on the picture are listed here.</source>
        <translation>Tutaj są wymienione pomiary wykonane na obrazie.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Odch. std.</translation>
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
        <translation>Eksportuj CSV…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Kopiuj tabelę</translation>
    </message>
    <message>
        <source>CSV, comma-separated (*.csv)</source>
        <translation>CSV, rozdzielany przecinkami (*.csv)</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Eksportuj wyniki</translation>
    </message>
    <message>
        <source>Results saved to %1</source>
        <translation>Wyniki zapisano w %1</translation>
    </message>
    <message>
        <source>The results could not be saved to
%1
%2</source>
        <translation>Nie udało się zapisać wyników w
%1
%2</translation>
    </message>
    <message>
        <source>Results copied to the clipboard</source>
        <translation>Wyniki skopiowano do schowka</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation>przecinek dziesiętny</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>kropka dziesiętna</translation>
    </message>
    <message>
        <source>CSV, semicolon, %1 (%2) (*.csv)</source>
        <extracomment>%1 is &quot;decimal comma&quot; or &quot;decimal point&quot;, %2 the language&apos;s own name (&quot;Deutsch&quot;).</extracomment>
        <translation>CSV, średnik, %1 (%2) (*.csv)</translation>
    </message>
</context>
<context>
    <name>SafePicture</name>
    <message>
        <source>%1 does not exist any more.</source>
        <translation>Plik %1 już nie istnieje.</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 nie jest zwykłym plikiem i nie zostanie otwarty jako obraz.</translation>
    </message>
    <message>
        <source>%1 is empty, damaged or not a picture this program can read.</source>
        <translation>Plik %1 jest pusty, uszkodzony lub nie jest obrazem, który ten program potrafi odczytać.</translation>
    </message>
    <message>
        <source>%1 is too large to show: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>Plik %1 jest za duży do wyświetlenia: %2 x %3 pikseli, więcej niż %4 megapikseli.</translation>
    </message>
    <message>
        <source>%1 is cut short; only part of the picture can be shown.</source>
        <translation>Plik %1 jest obcięty; można wyświetlić tylko część obrazu.</translation>
    </message>
</context>
</TS>
