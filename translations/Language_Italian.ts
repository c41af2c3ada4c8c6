<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>CalibrationManagerDialog</name>
    <message>
        <source>Calibrations (*.json)</source>
        <translation>Calibrazioni (*.json)</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Calibrazioni con nome</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Ingrandimento</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Rinomina…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importa…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>Rinomina calibrazione</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <source>Delete the calibration &quot;%1&quot;?</source>
        <translation>Eliminare la calibrazione «%1»?</translation>
    </message>
    <message>
        <source>Import Calibrations</source>
        <translation>Importa calibrazioni</translation>
    </message>
    <message>
        <source>Export Calibrations</source>
        <translation>Esporta calibrazioni</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It is left as it is; before a calibration is saved, it is kept as %3.</source>
        <translation>Il file delle calibrazioni %1 non può essere letto (%2). Viene lasciato com&apos;è; prima di salvare una calibrazione, viene conservato come %3.</translation>
    </message>
    <message>
        <source>The calibrations file cannot be read</source>
        <translation>Il file delle calibrazioni non può essere letto</translation>
    </message>
    <message>
        <source>No named calibrations</source>
        <translation>Nessuna calibrazione con nome</translation>
    </message>
    <message>
        <source>Manage Calibrations…</source>
        <translation>Gestisci calibrazioni…</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It was moved aside as %3.</source>
        <translation>Il file delle calibrazioni %1 non può essere letto (%2). È stato messo da parte come %3.</translation>
    </message>
</context>
<context>
    <name>CalibrationStore</name>
    <message>
        <source>not valid JSON at byte %1: %2</source>
        <translation>JSON non valido al byte %1: %2</translation>
    </message>
    <message>
        <source>not a calibrations file</source>
        <translation>non è un file di calibrazioni</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>scritto da una versione più recente del programma</translation>
    </message>
    <message>
        <source>no list of calibrations</source>
        <translation>nessun elenco di calibrazioni</translation>
    </message>
    <message>
        <source>entry %1 has no name or no valid magnification</source>
        <translation>la voce %1 non ha nome o non ha un ingrandimento valido</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>il file è troppo grande</translation>
    </message>
    <message>
        <source>The damaged calibrations file %1 could not be kept aside, so it was not replaced.</source>
        <translation>Il file delle calibrazioni danneggiato %1 non ha potuto essere messo da parte, quindi non è stato sostituito.</translation>
    </message>
    <message>
        <source>The calibrations could not be saved to %1: %2</source>
        <translation>Le calibrazioni non hanno potuto essere salvate in %1: %2</translation>
    </message>
    <message>
        <source>A calibration needs a name and a magnification of at least 1.</source>
        <translation>Una calibrazione richiede un nome e un ingrandimento di almeno 1.</translation>
    </message>
    <message>
        <source>A calibration needs a name.</source>
        <translation>Una calibrazione richiede un nome.</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;.</source>
        <translation>Esiste già una calibrazione chiamata «%1».</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no calibrations: %2</source>
        <translation>%1 non contiene calibrazioni: %2</translation>
    </message>
    <message>
        <source>The calibrations could not be exported to %1: %2</source>
        <translation>Le calibrazioni non hanno potuto essere esportate in %1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
</context>
<context>
    <name>CameraControlsDialog</name>
    <message>
        <source>Camera Controls</source>
        <translation>Impostazioni fotocamera</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Ripristina valori predefiniti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>Nessuna fotocamera collegata.</translation>
    </message>
    <message>
        <source>This camera offers no controls.</source>
        <translation>Questa fotocamera non offre impostazioni.</translation>
    </message>
    <message>
        <source>Read only: the camera sets this itself.</source>
        <translation>Sola lettura: questo valore è impostato dalla fotocamera stessa.</translation>
    </message>
    <message>
        <source>Inactive: an automatic setting of the camera is in charge.</source>
        <translation>Inattivo: il valore è gestito da un&apos;impostazione automatica della fotocamera.</translation>
    </message>
    <message>
        <source>The camera refused &quot;%1&quot; (%2).</source>
        <translation>La fotocamera ha rifiutato &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>The camera refused %1 for &quot;%2&quot; (%3); it keeps %4.</source>
        <translation>La fotocamera ha rifiutato %1 per &quot;%2&quot; (%3); mantiene %4.</translation>
    </message>
    <message>
        <source>The camera kept its own value for: %1.</source>
        <translation>La fotocamera ha mantenuto il proprio valore per: %1.</translation>
    </message>
</context>
<context>
    <name>Composite</name>
    <message>
        <source>Focus stacking needs %1 to %2 photos; %3 were given.</source>
        <translation>Il focus stacking richiede da %1 a %2 foto; ne sono state date %3.</translation>
    </message>
    <message>
        <source>Stitching needs %1 to %2 photos; %3 were given.</source>
        <translation>L&apos;unione richiede da %1 a %2 foto; ne sono state date %3.</translation>
    </message>
    <message>
        <source>No output file was named.</source>
        <translation>Non è stato indicato alcun file di uscita.</translation>
    </message>
    <message>
        <source>%1: the result can be written as .jpg, .png, .tif or .bmp only.</source>
        <translation>%1: il risultato può essere scritto solo come .jpg, .png, .tif o .bmp.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>La cartella di %1 non esiste.</translation>
    </message>
    <message>
        <source>The result %1 would replace one of the photos.</source>
        <translation>Il risultato %1 sostituirebbe una delle foto.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 non può essere letto come immagine.</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels, but %4 is %5 x %6: focus stacking needs photos of one size.</source>
        <translation>%1 misura %2 x %3 pixel, ma %4 misura %5 x %6: il focus stacking richiede foto della stessa dimensione.</translation>
    </message>
    <message>
        <source>The photos carry different magnifications; the result carries that of %1.</source>
        <translation>Le foto hanno ingrandimenti diversi; il risultato ha quello di %1.</translation>
    </message>
    <message>
        <source>The result could not be encoded for %1.</source>
        <translation>Non è stato possibile codificare il risultato per %1.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be processed: %2</source>
        <translation>Impossibile elaborare %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be aligned with %2: it does not seem to show the same scene.</source>
        <translation>Impossibile allineare %1 con %2: non sembra mostrare la stessa scena.</translation>
    </message>
    <message>
        <source>Merging photo %1 of %2</source>
        <translation>Fusione della foto %1 di %2</translation>
    </message>
    <message>
        <source>Aligning photo %1 of %2</source>
        <translation>Allineamento della foto %1 di %2</translation>
    </message>
    <message>
        <source>Composing the result</source>
        <translation>Composizione del risultato</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Reading photo %1 of %2</source>
        <translation>Lettura della foto %1 di %2</translation>
    </message>
    <message>
        <source>Matching photos: pair %1 of %2</source>
        <translation>Confronto delle foto: coppia %1 di %2</translation>
    </message>
    <message>
        <source>No photo shares enough detail with another to be placed; neighbouring photos should overlap by 15 % or more. Not placed: %1.</source>
        <translation>Nessuna foto ha abbastanza dettagli in comune con un&apos;altra per essere collocata; le foto vicine dovrebbero sovrapporsi del 15 % o più. Non collocate: %1.</translation>
    </message>
    <message>
        <source>These photos could not be placed: they do not share enough detail with the others (neighbouring photos should overlap by 15 % or more): %1.</source>
        <translation>Queste foto non hanno potuto essere collocate perché non hanno abbastanza dettagli in comune con le altre (le foto vicine dovrebbero sovrapporsi del 15 % o più): %1.</translation>
    </message>
    <message>
        <source>Blending photo %1 of %2</source>
        <translation>Sfumatura della foto %1 di %2</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2, but the photos carry %3. Write the result as %4.</source>
        <translation>I file %1 possono memorizzare un ingrandimento di al massimo %2, ma le foto hanno %3. Salvare il risultato come %4.</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1.</source>
        <translation>Impossibile memorizzare l&apos;ingrandimento in %1.</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 non riuscito: %2</translation>
    </message>
    <message>
        <source>Reading the photos</source>
        <translation>Lettura delle foto</translation>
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
        <translation>Unisci</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Annullamento</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Premere Esc per uscire dalla modalità a schermo intero</translation>
    </message>
</context>
<context>
    <name>GlobalSettings</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Regola ingrandimento</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Dimensione reale:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Ingrandimento regolato:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Usa l&apos;ingrandimento regolato per le misure</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Measured length:</source>
        <translation>Lunghezza misurata:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>La calibrazione richiede un&apos;unità di lunghezza: una lunghezza in pixel non dice nulla sulle dimensioni dell&apos;oggetto. Scegliere prima mm, cm o inch nel menu delle unità.</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. Uncheck &quot;Use adjusted mag. as measure mag.&quot; to use it for this picture only.</source>
        <translation>Le foto possono memorizzare un ingrandimento massimo di %1. Deselezionare &quot;Usa l&apos;ingrandimento regolato per le misure&quot; per usarlo solo per questa immagine.</translation>
    </message>
    <message>
        <source>Save as named calibration…</source>
        <translation>Salva come calibrazione con nome…</translation>
    </message>
    <message>
        <source>Saved as named calibration &quot;%1&quot;.</source>
        <translation>Salvato come calibrazione con nome «%1».</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;. Replace it?</source>
        <translation>Esiste già una calibrazione chiamata «%1». Sostituirla?</translation>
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
        <translation>File</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Ora</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Reticolo</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Acquisizione</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Cartella foto</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Cartella video</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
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
        <translation>Impossibile salvare la foto in
%1
Verificare che la cartella esista e di avere i permessi di scrittura.</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
Please check that the folder exists and that you may write to it.</source>
        <translation>Impossibile registrare il video in
%1
Verificare che la cartella esista e di avere i permessi di scrittura.</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Seleziona immagini</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>File JPEG (*.jpg);;File PNG (*.png)</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Ingrandimento</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Nessun ingrandimento memorizzato trovato,
eseguire prima una calibrazione!</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Ingrandimento: </translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>Nessun dispositivo rilevato, collegare il microscopio direttamente a una porta USB del PC!</translation>
    </message>
    <message>
        <source>The microscope was found, but its camera could not be opened.
Please check that you may use the camera (membership of the &quot;video&quot; group) and that no other program is using it.</source>
        <translation>Il microscopio è stato trovato, ma non è stato possibile aprirne la fotocamera.
Verificare di avere accesso alla fotocamera (appartenenza al gruppo &quot;video&quot;) e che nessun altro programma la stia usando.</translation>
    </message>
    <message>
        <source>A video is already being recorded, so the timed clip was not started.</source>
        <translation>È già in corso la registrazione di un video, quindi la clip programmata non è stata avviata.</translation>
    </message>
    <message>
        <source>These files are not pictures this program can read and were not imported:
%1</source>
        <translation>Questi file non sono immagini leggibili da questo programma e non sono stati importati:
%1</translation>
    </message>
    <message>
        <source>These pictures could not be copied into the photo folder %1:
%2</source>
        <translation>Impossibile copiare queste immagini nella cartella foto %1:
%2</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>Le foto possono memorizzare un ingrandimento massimo di %1. L&apos;ingrandimento %2 non è stato applicato.</translation>
    </message>
    <message>
        <source>Photo saved: %1</source>
        <translation>Foto salvata: %1</translation>
    </message>
    <message>
        <source>Recording %1 - %2</source>
        <translation>Registrazione %1 - %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Current folder: %1</source>
        <translation>Cartella attuale: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a video or a picture.</source>
        <translation>Impossibile aprire il file %1 come video o come immagine.</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Sorgente: %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Camera Controls…</source>
        <translation>Impostazioni fotocamera…</translation>
    </message>
    <message>
        <source>%1 could not be opened: you are not allowed to use the camera.
Add your user to the &quot;video&quot; group (sudo adduser $USER video), then log in again.</source>
        <translation>Impossibile aprire %1: non si dispone dell&apos;autorizzazione per usare la fotocamera.
Aggiungere il proprio utente al gruppo &quot;video&quot; (sudo adduser $USER video), quindi accedere di nuovo.</translation>
    </message>
    <message>
        <source>%1 could not be opened: another program is using it.
Close that program; the picture appears here by itself.</source>
        <translation>Impossibile aprire %1: un altro programma sta usando il dispositivo.
Chiudere quel programma; l&apos;immagine comparirà qui automaticamente.</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is no longer connected.
Plug it in again; the picture appears here by itself.</source>
        <translation>Impossibile aprire %1: il dispositivo non è più collegato.
Ricollegarlo; l&apos;immagine comparirà qui automaticamente.</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Nessuna fotocamera trovata</translation>
    </message>
    <message>
        <source>Stop the recording before choosing another camera.</source>
        <translation>Interrompere la registrazione prima di scegliere un&apos;altra fotocamera.</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Barra di scala</translation>
    </message>
    <message>
        <source>Show in Live View</source>
        <translation>Mostra nella vista dal vivo</translation>
    </message>
    <message>
        <source>Burn into Photos</source>
        <translation>Imprimi nelle foto</translation>
    </message>
    <message>
        <source>Named calibrations</source>
        <translation>Calibrazioni con nome</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Calibrazioni con nome</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives the camera&apos;s picture a magnification of %2, which a photo cannot carry (1 to %3). It was not applied.</source>
        <translation>La calibrazione «%1» dà all&apos;immagine della fotocamera un ingrandimento di %2, che una foto non può contenere (da 1 a %3). Non è stata applicata.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to the camera&apos;s %3 pixels: magnification %4.</source>
        <translation>La calibrazione «%1» è stata fatta a %2 pixel di larghezza; adattata ai %3 pixel della fotocamera: ingrandimento %4.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>Calibrazione «%1» applicata: ingrandimento %2.</translation>
    </message>
    <message>
        <source>Making thumbnails: %1 of %2</source>
        <translation>Creazione delle miniature: %1 di %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read in full: default settings are used in place of what is unreadable or out of range. The file is left as it is until you change a setting.</source>
        <translation>Il file delle impostazioni %1 non ha potuto essere letto per intero: per ciò che è illeggibile o fuori intervallo vengono usate le impostazioni predefinite. Il file viene lasciato com&apos;è finché non si modifica un&apos;impostazione.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1 (a folder in its place, a full disk or no permission).</source>
        <translation>Impossibile salvare le impostazioni in %1 (al suo posto c&apos;è una cartella, il disco è pieno o mancano i permessi).</translation>
    </message>
    <message>
        <source>Photo saved: %1. The photo folder %2 did not exist and was made.</source>
        <translation>Foto salvata: %1. La cartella delle foto %2 non esisteva ed è stata creata.</translation>
    </message>
    <message>
        <source>The video folder %1 did not exist and was made.</source>
        <translation>La cartella dei video %1 non esisteva ed è stata creata.</translation>
    </message>
    <message>
        <source>The photo folder %1 did not exist and was made.</source>
        <translation>La cartella delle foto %1 non esisteva ed è stata creata.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) or video(s) missing from the library were found in the media folders and listed again.</source>
        <translation>
            <numerusform>%n foto o video mancante dalla libreria è stato trovato nelle cartelle e aggiunto di nuovo.</numerusform>
            <numerusform>%n foto o video mancanti dalla libreria sono stati trovati nelle cartelle e aggiunti di nuovo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n library entries are offline because their files cannot be found: %1</source>
        <translation>
            <numerusform>%n voce della libreria non è in linea perché il suo file non si trova: %1</numerusform>
            <numerusform>%n voci della libreria non sono in linea perché i loro file non si trovano: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read. Default settings are used, and they cannot be saved until it is removed.</source>
        <translation>Il file delle impostazioni %1 non è un file normale e non è stato letto. Si usano le impostazioni predefinite, che non potranno essere salvate finché non verrà rimosso.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read; it was moved aside to %2. Default settings are used.</source>
        <translation>Il file delle impostazioni %1 non è un file normale e non è stato letto; è stato messo da parte come %2. Si usano le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>The video&apos;s snapshot %1 could not be saved: %2</source>
        <translation>Impossibile salvare l&apos;istantanea %1 del video: %2</translation>
    </message>
    <message>
        <source>The recording %1 stopped early:
%2
The video keeps what was recorded until then.</source>
        <translation>La registrazione %1 si è interrotta prima del previsto:
%2
Il video conserva quanto registrato fino ad allora.</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
%2</source>
        <translation>Impossibile registrare il video in
%1
%2</translation>
    </message>
    <message>
        <source>Recording %1 · %2 fps - %3</source>
        <translation>Registrazione %1 · %2 fps - %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a magnification. Type a number from 1 to %2, for example 40 or 12.5.</source>
        <translation>«%1» non è un ingrandimento. Digitare un numero da 1 a %2, ad esempio 40 o 12.5.</translation>
    </message>
</context>
<context>
    <name>MeasurementResults</name>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Polilinea</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Cerchio (diametro)</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Cerchio (raggio)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diametro</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Circonferenza</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Ingrandimento</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The picture&apos;s magnification: none is known.</extracomment>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>measured</source>
        <extracomment>The picture&apos;s magnification: found on this picture against an object of known size.</extracomment>
        <translation>misurato</translation>
    </message>
    <message>
        <source>calibrated</source>
        <extracomment>The picture&apos;s magnification: stated by its file or set by the user.</extracomment>
        <translation>calibrato</translation>
    </message>
    <message>
        <source>Magnification Source</source>
        <translation>Origine dell&apos;ingrandimento</translation>
    </message>
    <message>
        <source>Area Unit</source>
        <translation>Unità di area</translation>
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
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Intervallo (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Durata video (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Numero totale:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Acquisite:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>L&apos;ora di inizio deve essere successiva all&apos;ora di sistema attuale!</translation>
    </message>
</context>
<context>
    <name>NameCalibrationDialog</name>
    <message>
        <source>Save as named calibration</source>
        <translation>Salva come calibrazione con nome</translation>
    </message>
    <message>
        <source>for example: Objective 40×</source>
        <translation>per esempio: Obiettivo 40×</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Linea continua</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Linea tratteggiata</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Linea punteggiata</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Tratto-punto</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Tratto-punto-punto</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Spessore linea</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salva tutto</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Impossibile scrivere il file %1: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Rimuovi immagini</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Rimuovere davvero le foto selezionate?</translation>
    </message>
    <message>
        <source>Movies (*.mp4)</source>
        <translation>Video (*.mp4)</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged and could not be kept aside; only the entries that could be read are shown.</source>
        <translation>Il catalogo della libreria %1 è danneggiato e non è stato possibile metterlo da parte; sono mostrate solo le voci leggibili.</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged; only the entries that could be read are shown. The damaged file was kept as %2.</source>
        <translation>Il catalogo della libreria %1 è danneggiato; sono mostrate solo le voci leggibili. Il file danneggiato è stato conservato come %2.</translation>
    </message>
    <message>
        <source>The video %1 no longer exists.</source>
        <translation>Il video %1 non esiste più.</translation>
    </message>
    <message>
        <source>Move all %1 files of this list to the trash?</source>
        <translation>Spostare tutti i %1 file di questo elenco nel cestino?</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash.
Delete it and the other files that cannot be moved for good? They cannot be restored.</source>
        <translation>Impossibile spostare %1 nel cestino.
Eliminarlo definitivamente insieme agli altri file non spostabili? Non potranno essere ripristinati.</translation>
    </message>
    <message>
        <source>These files could not be deleted and stay in the list:
%1</source>
        <translation>Questi file non sono stati eliminati e restano nell&apos;elenco:
%1</translation>
    </message>
    <message>
        <source>Focus Stack</source>
        <translation>Focus stacking</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>Stitch Without Cropping</source>
        <translation>Unisci senza ritagliare</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>A file named %1 already exists in %2.
Replace it, keep both files, or skip this one?</source>
        <translation>In %2 esiste già un file chiamato %1.
Sostituirlo, tenere entrambi o saltare questo?</translation>
    </message>
    <message>
        <source>Offline: %1 cannot be found. The entry comes back when the file does.</source>
        <translation>Non in linea: %1 non si trova. La voce tornerà quando tornerà il file.</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read; it was moved aside to %2. The library starts empty.</source>
        <translation>Il catalogo della libreria %1 non è un file normale e non è stato letto; è stato messo da parte come %2. La libreria parte vuota.</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read. The library starts empty.</source>
        <translation>Il catalogo della libreria %1 non è un file normale e non è stato letto. La libreria parte vuota.</translation>
    </message>
    <message>
        <source>These entries are missing or not pictures or videos, and were not saved:
%1</source>
        <translation>Queste voci mancano o non sono immagini né video, e non sono state salvate:
%1</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1</source>
        <translation>Non è stato possibile salvare questi file:
%1</translation>
    </message>
    <message>
        <source>%1 is missing or not a picture or video, and was not saved.</source>
        <translation>%1 manca o non è un&apos;immagine né un video, e non è stato salvato.</translation>
    </message>
    <message>
        <source>%1 could not be saved as %2: %3</source>
        <translation>Impossibile salvare %1 come %2: %3</translation>
    </message>
    <message>
        <source>Incomplete recording: %1 ended early. It plays up to its last complete part.</source>
        <translation>Registrazione incompleta: %1 è terminata prima del previsto. Si riproduce fino all&apos;ultima parte completa.</translation>
    </message>
    <message>
        <source>%1
(incomplete)</source>
        <translation>%1
(incompleto)</translation>
    </message>
</context>
<context>
    <name>PhotoViewDialogs</name>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Tieni entrambi</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Applica a tutti</translation>
    </message>
</context>
<context>
    <name>PictureGate</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 non esiste.</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 non è un file normale e non viene aperto come immagine.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 non può essere letto come immagine.</translation>
    </message>
    <message>
        <source>%1 is too small: %2 x %3 pixels, less than %4 pixels on a side.</source>
        <translation>%1 è troppo piccola: %2 x %3 pixel, meno di %4 pixel per lato.</translation>
    </message>
    <message>
        <source>%1 is too large: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>%1 è troppo grande: %2 x %3 pixel, più di %4 megapixel.</translation>
    </message>
    <message>
        <source>%1 is cut short or damaged.</source>
        <translation>%1 è troncato o danneggiato.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Servizio non disponibile</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>L&apos;oggetto QMediaPlayer non dispone di un servizio valido.
Verificare che i plugin del servizio multimediale siano installati.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Riproduzione bloccata</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Buffering %4%</translation>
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
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Audio attivo</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muto</translation>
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
        <translation>Ingrandimento sconosciuto</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown, so its lengths are shown in pixels. To measure in %1, calibrate the picture on something of known length or type its magnification.</source>
        <translation>L&apos;ingrandimento di questa immagine è sconosciuto, quindi le lunghezze sono mostrate in pixel. Per misurare in %1, calibrare l&apos;immagine su qualcosa di lunghezza nota o digitarne l&apos;ingrandimento.</translation>
    </message>
    <message>
        <source>Calibrate…</source>
        <translation>Calibra…</translation>
    </message>
    <message>
        <source>Type magnification…</source>
        <translation>Digita ingrandimento…</translation>
    </message>
</context>
<context>
    <name>PreviewToolBar</name>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Mano libera</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Disegno</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Linea ad angolo libero</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Polilinea</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Cerchio (raggio)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Cerchio (diametro)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Angolo a tre punti</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Ingrandimento: </translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Proprietà linea</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Colore linea</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Proprietà testo</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Scegli carattere</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Colore testo</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Imposta unità</translation>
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
        <translation>Imposta ingrandimento</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Imposta ingrandimento immagine</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Imposta ingrandimento di acquisizione</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Ripristina ingrandimento</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Ripristina ingrandimento immagine</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Ripristina ingrandimento di acquisizione</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Calibrazioni con nome</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Imposta ingrandimento immagine</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Imposta ingrandimento di acquisizione</translation>
    </message>
    <message>
        <source>Image Preview</source>
        <translation>Anteprima immagine</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Regola dimensione anteprima</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copia file</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Ingrandimento</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1. %2 was not applied.</source>
        <translation>Il file di questa immagine può memorizzare un ingrandimento massimo di %1. L&apos;ingrandimento %2 non è stato applicato.</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>Le foto possono memorizzare un ingrandimento massimo di %1. L&apos;ingrandimento %2 non è stato applicato.</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1.</source>
        <translation>Il file di questa immagine può memorizzare un ingrandimento massimo di %1.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvato in %1</translation>
    </message>
    <message>
        <source>The picture could not be saved to
%1
%2</source>
        <translation>Impossibile salvare l&apos;immagine in
%1
%2</translation>
    </message>
    <message>
        <source>This file type cannot be written.</source>
        <translation>Questo tipo di file non può essere scritto.</translation>
    </message>
    <message>
        <source>Picture copied to the clipboard</source>
        <translation>Immagine copiata negli appunti</translation>
    </message>
    <message>
        <source>File copied to the clipboard</source>
        <translation>File copiato negli appunti</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>La calibrazione richiede un&apos;unità di lunghezza: una lunghezza in pixel non dice nulla sulle dimensioni dell&apos;oggetto. Scegliere prima mm, cm o inch nel menu delle unità.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1, %2 px (%3, %4)  RGB %5, %6, %7</source>
        <translation>%1, %2 px (%3, %4)  RGB %5, %6, %7</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotazione</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Barra di scala</translation>
    </message>
    <message>
        <source>Scale Bar Position</source>
        <translation>Posizione della barra di scala</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>Label Below the Bar</source>
        <translation>Etichetta sotto la barra</translation>
    </message>
    <message>
        <source>Results Table</source>
        <translation>Tabella dei risultati</translation>
    </message>
    <message>
        <source>Export Results…</source>
        <translation>Esporta risultati…</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Copia risultati</translation>
    </message>
    <message>
        <source>No scale bar: the picture&apos;s magnification is unknown. Calibrate the picture or set its magnification first.</source>
        <translation>Nessuna barra di scala: l&apos;ingrandimento dell&apos;immagine è sconosciuto. Calibra l&apos;immagine o impostane prima l&apos;ingrandimento.</translation>
    </message>
    <message>
        <source>The picture has a scale bar already.</source>
        <translation>L&apos;immagine ha già una barra di scala.</translation>
    </message>
    <message>
        <source>Scale bar of %1 added.</source>
        <translation>Barra di scala di %1 aggiunta.</translation>
    </message>
    <message>
        <source>The scale bar is hidden while the picture&apos;s magnification is unknown.</source>
        <translation>La barra di scala è nascosta finché l&apos;ingrandimento dell&apos;immagine è sconosciuto.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives this picture a magnification below 1 (%2); it was not applied.</source>
        <translation>La calibrazione «%1» dà a questa immagine un ingrandimento inferiore a 1 (%2); non è stata applicata.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to this picture&apos;s %3 pixels: magnification %4.</source>
        <translation>La calibrazione «%1» è stata fatta a %2 pixel di larghezza; adattata ai %3 pixel di questa immagine: ingrandimento %4.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>Calibrazione «%1» applicata: ingrandimento %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>%1 files cannot store the picture&apos;s magnification.</source>
        <translation>I file %1 non possono memorizzare l&apos;ingrandimento dell&apos;immagine.</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2; this picture&apos;s is %3.</source>
        <translation>I file %1 possono memorizzare un ingrandimento di al massimo %2; quello di questa immagine è %3.</translation>
    </message>
    <message>
        <source>Formats that keep it: %1.</source>
        <translation>Formati che lo conservano: %1.</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~%1)</source>
        <translation>Inserire l&apos;ingrandimento esatto, altrimenti le misure non saranno corrette!

 Imposta ingrandimento:(1.00~%1)</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown. Calibrate it or set its magnification to measure in %1.</source>
        <translation>L&apos;ingrandimento di questa immagine è sconosciuto. Calibrarla o impostarne l&apos;ingrandimento per misurare in %1.</translation>
    </message>
    <message>
        <source>Uncalibrated: lengths in pixels</source>
        <translation>Non calibrata: lunghezze in pixel</translation>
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
        <translation>L&apos;immagine è stata modificata.
Salvare le modifiche?</translation>
    </message>
</context>
<context>
    <name>ResultsDock</name>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Measurements made on the picture are listed here.</source>
        <translation>Le misure fatte sull&apos;immagine sono elencate qui.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Dev. std.</translation>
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
        <translation>Esporta CSV…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Copia tabella</translation>
    </message>
    <message>
        <source>CSV, comma-separated (*.csv)</source>
        <translation>CSV, separato da virgole (*.csv)</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Esporta risultati</translation>
    </message>
    <message>
        <source>Results saved to %1</source>
        <translation>Risultati salvati in %1</translation>
    </message>
    <message>
        <source>The results could not be saved to
%1
%2</source>
        <translation>Impossibile salvare i risultati in
%1
%2</translation>
    </message>
    <message>
        <source>Results copied to the clipboard</source>
        <translation>Risultati copiati negli appunti</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation>virgola decimale</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>punto decimale</translation>
    </message>
    <message>
        <source>CSV, semicolon, %1 (%2) (*.csv)</source>
        <extracomment>%1 is &quot;decimal comma&quot; or &quot;decimal point&quot;, %2 the language&apos;s own name (&quot;Deutsch&quot;).</extracomment>
        <translation>CSV, punto e virgola, %1 (%2) (*.csv)</translation>
    </message>
</context>
<context>
    <name>SafePicture</name>
    <message>
        <source>%1 does not exist any more.</source>
        <translation>%1 non esiste più.</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 non è un file regolare e non viene aperto come immagine.</translation>
    </message>
    <message>
        <source>%1 is empty, damaged or not a picture this program can read.</source>
        <translation>Il file %1 è vuoto, danneggiato o non è un&apos;immagine leggibile da questo programma.</translation>
    </message>
    <message>
        <source>%1 is too large to show: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>Il file %1 è troppo grande per essere mostrato: %2 x %3 pixel, più di %4 megapixel.</translation>
    </message>
    <message>
        <source>%1 is cut short; only part of the picture can be shown.</source>
        <translation>Il file %1 è troncato; è possibile mostrare solo una parte dell&apos;immagine.</translation>
    </message>
</context>
</TS>
