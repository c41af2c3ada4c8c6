<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>CalibrationManagerDialog</name>
    <message>
        <source>Calibrations (*.json)</source>
        <translation>Étalonnages (*.json)</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Étalonnages nommés</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Grossissement</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>Renommer l&apos;étalonnage</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom :</translation>
    </message>
    <message>
        <source>Delete the calibration &quot;%1&quot;?</source>
        <translation>Supprimer l&apos;étalonnage « %1 » ?</translation>
    </message>
    <message>
        <source>Import Calibrations</source>
        <translation>Importer des étalonnages</translation>
    </message>
    <message>
        <source>Export Calibrations</source>
        <translation>Exporter des étalonnages</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It is left as it is; before a calibration is saved, it is kept as %3.</source>
        <translation>Le fichier d&apos;étalonnages %1 ne peut pas être lu (%2). Il est laissé tel quel ; avant l&apos;enregistrement d&apos;un étalonnage, il est conservé sous %3.</translation>
    </message>
    <message>
        <source>The calibrations file cannot be read</source>
        <translation>Le fichier d&apos;étalonnages ne peut pas être lu</translation>
    </message>
    <message>
        <source>No named calibrations</source>
        <translation>Aucun étalonnage nommé</translation>
    </message>
    <message>
        <source>Manage Calibrations…</source>
        <translation>Gérer les étalonnages…</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It was moved aside as %3.</source>
        <translation>Le fichier des étalonnages %1 ne peut pas être lu (%2). Il a été mis de côté sous %3.</translation>
    </message>
</context>
<context>
    <name>CalibrationStore</name>
    <message>
        <source>not valid JSON at byte %1: %2</source>
        <translation>JSON non valide à l&apos;octet %1 : %2</translation>
    </message>
    <message>
        <source>not a calibrations file</source>
        <translation>ce n&apos;est pas un fichier d&apos;étalonnages</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>écrit par une version plus récente du programme</translation>
    </message>
    <message>
        <source>no list of calibrations</source>
        <translation>aucune liste d&apos;étalonnages</translation>
    </message>
    <message>
        <source>entry %1 has no name or no valid magnification</source>
        <translation>l&apos;entrée %1 n&apos;a pas de nom ou pas de grossissement valide</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>The damaged calibrations file %1 could not be kept aside, so it was not replaced.</source>
        <translation>Le fichier d&apos;étalonnages endommagé %1 n&apos;a pas pu être mis de côté ; il n&apos;a donc pas été remplacé.</translation>
    </message>
    <message>
        <source>The calibrations could not be saved to %1: %2</source>
        <translation>Les étalonnages n&apos;ont pas pu être enregistrés dans %1 : %2</translation>
    </message>
    <message>
        <source>A calibration needs a name and a magnification of at least 1.</source>
        <translation>Un étalonnage doit avoir un nom et un grossissement d&apos;au moins 1.</translation>
    </message>
    <message>
        <source>A calibration needs a name.</source>
        <translation>Un étalonnage doit avoir un nom.</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;.</source>
        <translation>Il existe déjà un étalonnage nommé « %1 ».</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 n&apos;a pas pu être ouvert : %2</translation>
    </message>
    <message>
        <source>%1 holds no calibrations: %2</source>
        <translation>%1 ne contient aucun étalonnage : %2</translation>
    </message>
    <message>
        <source>The calibrations could not be exported to %1: %2</source>
        <translation>Les étalonnages n&apos;ont pas pu être exportés vers %1 : %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>CameraControlsDialog</name>
    <message>
        <source>Camera Controls</source>
        <translation>Réglages de la caméra</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>Aucune caméra n&apos;est connectée.</translation>
    </message>
    <message>
        <source>This camera offers no controls.</source>
        <translation>Cette caméra ne propose aucun réglage.</translation>
    </message>
    <message>
        <source>Read only: the camera sets this itself.</source>
        <translation>Lecture seule : la caméra règle cette valeur elle-même.</translation>
    </message>
    <message>
        <source>Inactive: an automatic setting of the camera is in charge.</source>
        <translation>Inactif : un réglage automatique de la caméra s&apos;en charge.</translation>
    </message>
    <message>
        <source>The camera refused &quot;%1&quot; (%2).</source>
        <translation>La caméra a refusé &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>The camera refused %1 for &quot;%2&quot; (%3); it keeps %4.</source>
        <translation>La caméra a refusé %1 pour &quot;%2&quot; (%3) ; elle conserve %4.</translation>
    </message>
    <message>
        <source>The camera kept its own value for: %1.</source>
        <translation>La caméra a conservé sa propre valeur pour : %1.</translation>
    </message>
</context>
<context>
    <name>Composite</name>
    <message>
        <source>Focus stacking needs %1 to %2 photos; %3 were given.</source>
        <translation>L&apos;empilement de mise au point demande de %1 à %2 photos ; %3 ont été données.</translation>
    </message>
    <message>
        <source>Stitching needs %1 to %2 photos; %3 were given.</source>
        <translation>L&apos;assemblage demande de %1 à %2 photos ; %3 ont été données.</translation>
    </message>
    <message>
        <source>No output file was named.</source>
        <translation>Aucun fichier de sortie n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>%1: the result can be written as .jpg, .png, .tif or .bmp only.</source>
        <translation>%1 : le résultat ne peut être écrit qu&apos;en .jpg, .png, .tif ou .bmp.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>Le dossier de %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The result %1 would replace one of the photos.</source>
        <translation>Le résultat %1 remplacerait l&apos;une des photos.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 ne peut pas être lu comme une image.</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels, but %4 is %5 x %6: focus stacking needs photos of one size.</source>
        <translation>%1 mesure %2 x %3 pixels, mais %4 mesure %5 x %6 : l&apos;empilement de mise au point demande des photos de même taille.</translation>
    </message>
    <message>
        <source>The photos carry different magnifications; the result carries that of %1.</source>
        <translation>Les photos portent des grossissements différents ; le résultat porte celui de %1.</translation>
    </message>
    <message>
        <source>The result could not be encoded for %1.</source>
        <translation>Le résultat n&apos;a pas pu être encodé pour %1.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>%1 could not be processed: %2</source>
        <translation>%1 n&apos;a pas pu être traité : %2</translation>
    </message>
    <message>
        <source>%1 could not be aligned with %2: it does not seem to show the same scene.</source>
        <translation>%1 n&apos;a pas pu être aligné sur %2 : il ne semble pas montrer la même scène.</translation>
    </message>
    <message>
        <source>Merging photo %1 of %2</source>
        <translation>Fusion de la photo %1 sur %2</translation>
    </message>
    <message>
        <source>Aligning photo %1 of %2</source>
        <translation>Alignement de la photo %1 sur %2</translation>
    </message>
    <message>
        <source>Composing the result</source>
        <translation>Composition du résultat</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Reading photo %1 of %2</source>
        <translation>Lecture de la photo %1 sur %2</translation>
    </message>
    <message>
        <source>Matching photos: pair %1 of %2</source>
        <translation>Comparaison des photos : paire %1 sur %2</translation>
    </message>
    <message>
        <source>No photo shares enough detail with another to be placed; neighbouring photos should overlap by 15 % or more. Not placed: %1.</source>
        <translation>Aucune photo n&apos;a assez de détails en commun avec une autre pour être placée ; les photos voisines doivent se chevaucher de 15 % ou plus. Non placées : %1.</translation>
    </message>
    <message>
        <source>These photos could not be placed: they do not share enough detail with the others (neighbouring photos should overlap by 15 % or more): %1.</source>
        <translation>Ces photos n&apos;ont pas pu être placées, car elles n&apos;ont pas assez de détails en commun avec les autres (les photos voisines doivent se chevaucher de 15 % ou plus) : %1.</translation>
    </message>
    <message>
        <source>Blending photo %1 of %2</source>
        <translation>Fondu de la photo %1 sur %2</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2, but the photos carry %3. Write the result as %4.</source>
        <translation>Les fichiers %1 peuvent stocker un grossissement d&apos;au plus %2, mais les photos portent %3. Enregistrez le résultat en %4.</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1.</source>
        <translation>Le grossissement n&apos;a pas pu être enregistré dans %1.</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 a échoué : %2</translation>
    </message>
    <message>
        <source>Reading the photos</source>
        <translation>Lecture des photos</translation>
    </message>
</context>
<context>
    <name>CompositeRun</name>
    <message>
        <source>Focus Stack</source>
        <translation>Empilement de mise au point</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Assembler</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Annulation</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Appuyez sur Échap pour quitter le mode plein écran</translation>
    </message>
</context>
<context>
    <name>GlobalSettings</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Ajuster le grossissement</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unité :</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Dimension réelle :</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Grossissement ajusté :</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Utiliser le grossissement ajusté pour mesurer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Measured length:</source>
        <translation>Longueur mesurée :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>L&apos;étalonnage nécessite une unité de longueur : une longueur en pixels ne dit rien de la taille de l&apos;objet. Choisissez d&apos;abord mm, cm ou inch dans le menu des unités.</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. Uncheck &quot;Use adjusted mag. as measure mag.&quot; to use it for this picture only.</source>
        <translation>Les photos peuvent enregistrer un grossissement de %1 au maximum. Décochez &quot;Utiliser le grossissement ajusté pour mesurer&quot; pour l&apos;utiliser uniquement pour cette image.</translation>
    </message>
    <message>
        <source>Save as named calibration…</source>
        <translation>Enregistrer comme étalonnage nommé…</translation>
    </message>
    <message>
        <source>Saved as named calibration &quot;%1&quot;.</source>
        <translation>Enregistré comme étalonnage nommé « %1 ».</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;. Replace it?</source>
        <translation>Il existe déjà un étalonnage nommé « %1 ». Le remplacer ?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Heure</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Réticule</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Dossier des photos</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Dossier des vidéos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Mode plein écran</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuterie</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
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
        <translation>Impossible d&apos;enregistrer la photo dans
%1
Vérifiez que le dossier existe et que vous pouvez y écrire.</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
Please check that the folder exists and that you may write to it.</source>
        <translation>Impossible d&apos;enregistrer la vidéo dans
%1
Vérifiez que le dossier existe et que vous pouvez y écrire.</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Sélectionner des images</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>Fichiers JPEG (*.jpg);;Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Grossissement</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Aucun grossissement enregistré n&apos;a été trouvé,
veuillez d&apos;abord réaliser un étalonnage !</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Grossissement : </translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>Aucun appareil détecté, veuillez brancher le microscope directement sur un port USB de votre PC !</translation>
    </message>
    <message>
        <source>The microscope was found, but its camera could not be opened.
Please check that you may use the camera (membership of the &quot;video&quot; group) and that no other program is using it.</source>
        <translation>Le microscope a été trouvé, mais sa caméra n&apos;a pas pu être ouverte.
Vérifiez que vous avez le droit d&apos;utiliser la caméra (membre du groupe &quot;video&quot;) et qu&apos;aucun autre programme ne l&apos;utilise.</translation>
    </message>
    <message>
        <source>A video is already being recorded, so the timed clip was not started.</source>
        <translation>Une vidéo est déjà en cours d&apos;enregistrement ; le clip programmé n&apos;a donc pas été lancé.</translation>
    </message>
    <message>
        <source>These files are not pictures this program can read and were not imported:
%1</source>
        <translation>Ces fichiers ne sont pas des images lisibles par ce programme et n&apos;ont pas été importés :
%1</translation>
    </message>
    <message>
        <source>These pictures could not be copied into the photo folder %1:
%2</source>
        <translation>Ces images n&apos;ont pas pu être copiées dans le dossier photo %1 :
%2</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>Les photos peuvent enregistrer un grossissement de %1 au maximum. Le grossissement %2 n&apos;a pas été appliqué.</translation>
    </message>
    <message>
        <source>Photo saved: %1</source>
        <translation>Photo enregistrée : %1</translation>
    </message>
    <message>
        <source>Recording %1 - %2</source>
        <translation>Enregistrement %1 - %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Current folder: %1</source>
        <translation>Dossier actuel : %1</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a video or a picture.</source>
        <translation>Le fichier %1 n&apos;a pas pu être ouvert comme vidéo ou comme image.</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Source : %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Camera Controls…</source>
        <translation>Réglages de la caméra…</translation>
    </message>
    <message>
        <source>%1 could not be opened: you are not allowed to use the camera.
Add your user to the &quot;video&quot; group (sudo adduser $USER video), then log in again.</source>
        <translation>Impossible d&apos;ouvrir %1 : vous n&apos;avez pas le droit d&apos;utiliser la caméra.
Ajoutez votre utilisateur au groupe &quot;video&quot; (sudo adduser $USER video), puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>%1 could not be opened: another program is using it.
Close that program; the picture appears here by itself.</source>
        <translation>Impossible d&apos;ouvrir %1 : un autre programme utilise l&apos;appareil.
Fermez ce programme ; l&apos;image apparaîtra ici d&apos;elle-même.</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is no longer connected.
Plug it in again; the picture appears here by itself.</source>
        <translation>Impossible d&apos;ouvrir %1 : l&apos;appareil n&apos;est plus connecté.
Rebranchez-le ; l&apos;image apparaîtra ici d&apos;elle-même.</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Aucune caméra trouvée</translation>
    </message>
    <message>
        <source>Stop the recording before choosing another camera.</source>
        <translation>Arrêtez l&apos;enregistrement avant de choisir une autre caméra.</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Barre d&apos;échelle</translation>
    </message>
    <message>
        <source>Show in Live View</source>
        <translation>Afficher dans la vue en direct</translation>
    </message>
    <message>
        <source>Burn into Photos</source>
        <translation>Incruster dans les photos</translation>
    </message>
    <message>
        <source>Named calibrations</source>
        <translation>Étalonnages nommés</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Étalonnages nommés</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives the camera&apos;s picture a magnification of %2, which a photo cannot carry (1 to %3). It was not applied.</source>
        <translation>L&apos;étalonnage « %1 » donne à l&apos;image de la caméra un grossissement de %2, qu&apos;une photo ne peut pas porter (1 à %3). Il n&apos;a pas été appliqué.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to the camera&apos;s %3 pixels: magnification %4.</source>
        <translation>L&apos;étalonnage « %1 » a été fait à %2 pixels de large ; adapté aux %3 pixels de la caméra : grossissement %4.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>Étalonnage « %1 » appliqué : grossissement %2.</translation>
    </message>
    <message>
        <source>Making thumbnails: %1 of %2</source>
        <translation>Création des vignettes : %1 sur %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read in full: default settings are used in place of what is unreadable or out of range. The file is left as it is until you change a setting.</source>
        <translation>Le fichier de paramètres %1 n&apos;a pas pu être lu entièrement : les paramètres par défaut remplacent ce qui est illisible ou hors limites. Le fichier reste tel quel jusqu&apos;à ce que vous modifiiez un paramètre.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1 (a folder in its place, a full disk or no permission).</source>
        <translation>Les paramètres ne peuvent pas être enregistrés dans %1 (un dossier à sa place, un disque plein ou une autorisation manquante).</translation>
    </message>
    <message>
        <source>Photo saved: %1. The photo folder %2 did not exist and was made.</source>
        <translation>Photo enregistrée : %1. Le dossier des photos %2 n&apos;existait pas et a été créé.</translation>
    </message>
    <message>
        <source>The video folder %1 did not exist and was made.</source>
        <translation>Le dossier des vidéos %1 n&apos;existait pas et a été créé.</translation>
    </message>
    <message>
        <source>The photo folder %1 did not exist and was made.</source>
        <translation>Le dossier des photos %1 n&apos;existait pas et a été créé.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) or video(s) missing from the library were found in the media folders and listed again.</source>
        <translation>
            <numerusform>%n photo ou vidéo absente de la bibliothèque a été trouvée dans les dossiers et ajoutée de nouveau.</numerusform>
            <numerusform>%n photos ou vidéos absentes de la bibliothèque ont été trouvées dans les dossiers et ajoutées de nouveau.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n library entries are offline because their files cannot be found: %1</source>
        <translation>
            <numerusform>%n entrée de la bibliothèque est hors ligne car son fichier est introuvable : %1</numerusform>
            <numerusform>%n entrées de la bibliothèque sont hors ligne car leurs fichiers sont introuvables : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read. Default settings are used, and they cannot be saved until it is removed.</source>
        <translation>Le fichier de réglages %1 n&apos;est pas un fichier ordinaire et n&apos;a pas été lu. Les réglages par défaut sont utilisés ; ils ne pourront être enregistrés qu&apos;une fois ce fichier retiré.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read; it was moved aside to %2. Default settings are used.</source>
        <translation>Le fichier de réglages %1 n&apos;est pas un fichier ordinaire et n&apos;a pas été lu ; il a été mis de côté sous %2. Les réglages par défaut sont utilisés.</translation>
    </message>
    <message>
        <source>The video&apos;s snapshot %1 could not be saved: %2</source>
        <translation>L&apos;instantané %1 de la vidéo n&apos;a pas pu être enregistré : %2</translation>
    </message>
    <message>
        <source>The recording %1 stopped early:
%2
The video keeps what was recorded until then.</source>
        <translation>L&apos;enregistrement %1 s&apos;est arrêté prématurément :
%2
La vidéo conserve ce qui a été enregistré jusque-là.</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
%2</source>
        <translation>La vidéo n&apos;a pas pu être enregistrée dans
%1
%2</translation>
    </message>
    <message>
        <source>Recording %1 · %2 fps - %3</source>
        <translation>Enregistrement %1 · %2 i/s - %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a magnification. Type a number from 1 to %2, for example 40 or 12.5.</source>
        <translation>« %1 » n&apos;est pas un grossissement. Saisissez un nombre de 1 à %2, par exemple 40 ou 12.5.</translation>
    </message>
</context>
<context>
    <name>MeasurementResults</name>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Polyligne</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Cercle (diamètre)</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Cercle (rayon)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Circonférence</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Grossissement</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The picture&apos;s magnification: none is known.</extracomment>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>measured</source>
        <extracomment>The picture&apos;s magnification: found on this picture against an object of known size.</extracomment>
        <translation>mesuré</translation>
    </message>
    <message>
        <source>calibrated</source>
        <extracomment>The picture&apos;s magnification: stated by its file or set by the user.</extracomment>
        <translation>étalonné</translation>
    </message>
    <message>
        <source>Magnification Source</source>
        <translation>Origine du grossissement</translation>
    </message>
    <message>
        <source>Area Unit</source>
        <translation>Unité de surface</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Minuterie</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Intervalle (s) :</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Durée vidéo (s) :</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Nombre total :</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Captures réalisées :</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>L&apos;heure de début doit être postérieure à l&apos;heure actuelle du système !</translation>
    </message>
</context>
<context>
    <name>NameCalibrationDialog</name>
    <message>
        <source>Save as named calibration</source>
        <translation>Enregistrer comme étalonnage nommé</translation>
    </message>
    <message>
        <source>for example: Objective 40×</source>
        <translation>par exemple : Objectif 40×</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Note :</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Ligne continue</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Ligne en tirets</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Ligne en pointillés</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Tiret-point</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Tiret-point-point</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Épaisseur du trait</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Impossible d&apos;écrire le fichier %1 : %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Supprimer les images</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Voulez-vous vraiment supprimer les photos sélectionnées ?</translation>
    </message>
    <message>
        <source>Movies (*.mp4)</source>
        <translation>Vidéos (*.mp4)</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged and could not be kept aside; only the entries that could be read are shown.</source>
        <translation>Le catalogue de la bibliothèque %1 est endommagé et n&apos;a pas pu être mis de côté ; seules les entrées lisibles sont affichées.</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged; only the entries that could be read are shown. The damaged file was kept as %2.</source>
        <translation>Le catalogue de la bibliothèque %1 est endommagé ; seules les entrées lisibles sont affichées. Le fichier endommagé a été conservé sous %2.</translation>
    </message>
    <message>
        <source>The video %1 no longer exists.</source>
        <translation>La vidéo %1 n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Move all %1 files of this list to the trash?</source>
        <translation>Mettre les %1 fichiers de cette liste à la corbeille ?</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash.
Delete it and the other files that cannot be moved for good? They cannot be restored.</source>
        <translation>%1 ne peut pas être mis à la corbeille.
Le supprimer définitivement, ainsi que les autres fichiers dans ce cas ? Ils ne pourront pas être restaurés.</translation>
    </message>
    <message>
        <source>These files could not be deleted and stay in the list:
%1</source>
        <translation>Ces fichiers n&apos;ont pas pu être supprimés et restent dans la liste :
%1</translation>
    </message>
    <message>
        <source>Focus Stack</source>
        <translation>Empilement de mise au point</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Assembler</translation>
    </message>
    <message>
        <source>Stitch Without Cropping</source>
        <translation>Assembler sans recadrer</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>A file named %1 already exists in %2.
Replace it, keep both files, or skip this one?</source>
        <translation>Un fichier nommé %1 existe déjà dans %2.
Le remplacer, garder les deux ou ignorer celui-ci ?</translation>
    </message>
    <message>
        <source>Offline: %1 cannot be found. The entry comes back when the file does.</source>
        <translation>Hors ligne : %1 est introuvable. L&apos;entrée reviendra dès que le fichier sera de retour.</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read; it was moved aside to %2. The library starts empty.</source>
        <translation>Le catalogue de la bibliothèque %1 n&apos;est pas un fichier ordinaire et n&apos;a pas été lu ; il a été mis de côté sous %2. La bibliothèque commence vide.</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read. The library starts empty.</source>
        <translation>Le catalogue de la bibliothèque %1 n&apos;est pas un fichier ordinaire et n&apos;a pas été lu. La bibliothèque commence vide.</translation>
    </message>
    <message>
        <source>These entries are missing or not pictures or videos, and were not saved:
%1</source>
        <translation>Ces entrées sont introuvables ou ne sont ni des images ni des vidéos, et n&apos;ont pas été enregistrées :
%1</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1</source>
        <translation>Ces fichiers n&apos;ont pas pu être enregistrés :
%1</translation>
    </message>
    <message>
        <source>%1 is missing or not a picture or video, and was not saved.</source>
        <translation>%1 est introuvable ou n&apos;est ni une image ni une vidéo, et n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>%1 could not be saved as %2: %3</source>
        <translation>%1 n&apos;a pas pu être enregistré sous %2 : %3</translation>
    </message>
    <message>
        <source>Incomplete recording: %1 ended early. It plays up to its last complete part.</source>
        <translation>Enregistrement incomplet : %1 s&apos;est terminé prématurément. Il se lit jusqu&apos;à sa dernière partie complète.</translation>
    </message>
    <message>
        <source>%1
(incomplete)</source>
        <translation>%1
(incomplet)</translation>
    </message>
</context>
<context>
    <name>PhotoViewDialogs</name>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Garder les deux</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Appliquer à tous</translation>
    </message>
</context>
<context>
    <name>PictureGate</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire et n&apos;est pas ouvert comme image.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 ne peut pas être lu comme image.</translation>
    </message>
    <message>
        <source>%1 is too small: %2 x %3 pixels, less than %4 pixels on a side.</source>
        <translation>%1 est trop petite : %2 x %3 pixels, moins de %4 pixels de côté.</translation>
    </message>
    <message>
        <source>%1 is too large: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>%1 est trop grande : %2 x %3 pixels, plus de %4 mégapixels.</translation>
    </message>
    <message>
        <source>%1 is cut short or damaged.</source>
        <translation>%1 est tronqué ou endommagé.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Mode plein écran</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Service non disponible</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>L&apos;objet QMediaPlayer n&apos;a pas de service valide.
Vérifiez que les modules du service multimédia sont installés.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Lecture bloquée</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Mise en mémoire tampon %4%</translation>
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
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le son</translation>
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
        <translation>Grossissement inconnu</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown, so its lengths are shown in pixels. To measure in %1, calibrate the picture on something of known length or type its magnification.</source>
        <translation>Le grossissement de cette image est inconnu : ses longueurs sont donc affichées en pixels. Pour mesurer en %1, étalonnez l&apos;image sur un objet de longueur connue ou saisissez son grossissement.</translation>
    </message>
    <message>
        <source>Calibrate…</source>
        <translation>Étalonner…</translation>
    </message>
    <message>
        <source>Type magnification…</source>
        <translation>Saisir le grossissement…</translation>
    </message>
</context>
<context>
    <name>PreviewToolBar</name>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Main levée</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Ligne à angle libre</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Ligne brisée</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Cercle (rayon)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Cercle (diamètre)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Angle par trois points</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Grossissement : </translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Propriétés de la ligne</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Couleur de la ligne</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Propriétés du texte</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Choisir la police</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Définir l&apos;unité</translation>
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
        <translation>Définir le grossissement</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Définir le grossissement de l&apos;image</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Définir le grossissement de capture</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Réinitialiser le grossissement</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Réinitialiser le grossissement de l&apos;image</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Réinitialiser le grossissement de capture</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Étalonnages nommés</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Définir le grossissement de l&apos;image</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Définir le grossissement de capture</translation>
    </message>
    <message>
        <source>Image Preview</source>
        <translation>Aperçu de l&apos;image</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Ajuster la taille de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copier le fichier</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Grossissement</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1. %2 was not applied.</source>
        <translation>Le fichier de cette image peut enregistrer un grossissement de %1 au maximum. Le grossissement %2 n&apos;a pas été appliqué.</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>Les photos peuvent enregistrer un grossissement de %1 au maximum. Le grossissement %2 n&apos;a pas été appliqué.</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1.</source>
        <translation>Le fichier de cette image peut enregistrer un grossissement de %1 au maximum.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré sous %1</translation>
    </message>
    <message>
        <source>The picture could not be saved to
%1
%2</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée sous
%1
%2</translation>
    </message>
    <message>
        <source>This file type cannot be written.</source>
        <translation>Ce type de fichier ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>Picture copied to the clipboard</source>
        <translation>Image copiée dans le presse-papiers</translation>
    </message>
    <message>
        <source>File copied to the clipboard</source>
        <translation>Fichier copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>L&apos;étalonnage nécessite une unité de longueur : une longueur en pixels ne dit rien de la taille de l&apos;objet. Choisissez d&apos;abord mm, cm ou inch dans le menu des unités.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1, %2 px (%3, %4)  RGB %5, %6, %7</source>
        <translation>%1, %2 px (%3, %4)  RGB %5, %6, %7</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Barre d&apos;échelle</translation>
    </message>
    <message>
        <source>Scale Bar Position</source>
        <translation>Position de la barre d&apos;échelle</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Label Below the Bar</source>
        <translation>Légende sous la barre</translation>
    </message>
    <message>
        <source>Results Table</source>
        <translation>Tableau des résultats</translation>
    </message>
    <message>
        <source>Export Results…</source>
        <translation>Exporter les résultats…</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Copier les résultats</translation>
    </message>
    <message>
        <source>No scale bar: the picture&apos;s magnification is unknown. Calibrate the picture or set its magnification first.</source>
        <translation>Pas de barre d&apos;échelle : le grossissement de l&apos;image est inconnu. Étalonnez l&apos;image ou définissez d&apos;abord son grossissement.</translation>
    </message>
    <message>
        <source>The picture has a scale bar already.</source>
        <translation>L&apos;image a déjà une barre d&apos;échelle.</translation>
    </message>
    <message>
        <source>Scale bar of %1 added.</source>
        <translation>Barre d&apos;échelle de %1 ajoutée.</translation>
    </message>
    <message>
        <source>The scale bar is hidden while the picture&apos;s magnification is unknown.</source>
        <translation>La barre d&apos;échelle est masquée tant que le grossissement de l&apos;image est inconnu.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives this picture a magnification below 1 (%2); it was not applied.</source>
        <translation>L&apos;étalonnage « %1 » donne à cette image un grossissement inférieur à 1 (%2) ; il n&apos;a pas été appliqué.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to this picture&apos;s %3 pixels: magnification %4.</source>
        <translation>L&apos;étalonnage « %1 » a été fait à %2 pixels de large ; adapté aux %3 pixels de cette image : grossissement %4.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>Étalonnage « %1 » appliqué : grossissement %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>%1 files cannot store the picture&apos;s magnification.</source>
        <translation>Les fichiers %1 ne peuvent pas stocker le grossissement de l&apos;image.</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2; this picture&apos;s is %3.</source>
        <translation>Les fichiers %1 peuvent stocker un grossissement d&apos;au plus %2 ; celui de cette image est %3.</translation>
    </message>
    <message>
        <source>Formats that keep it: %1.</source>
        <translation>Formats qui le conservent : %1.</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~%1)</source>
        <translation>Saisissez le grossissement exact, sinon les mesures seront fausses !

 Définir le grossissement :(1.00~%1)</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown. Calibrate it or set its magnification to measure in %1.</source>
        <translation>Le grossissement de cette image est inconnu. Étalonnez-la ou définissez son grossissement pour mesurer en %1.</translation>
    </message>
    <message>
        <source>Uncalibrated: lengths in pixels</source>
        <translation>Non étalonnée : longueurs en pixels</translation>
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
        <translation>L&apos;image a été modifiée.
Voulez-vous enregistrer les modifications ?</translation>
    </message>
</context>
<context>
    <name>ResultsDock</name>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Measurements made on the picture are listed here.</source>
        <translation>Les mesures faites sur l&apos;image sont listées ici.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Écart type</translation>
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
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Copier le tableau</translation>
    </message>
    <message>
        <source>CSV, comma-separated (*.csv)</source>
        <translation>CSV, séparé par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Exporter les résultats</translation>
    </message>
    <message>
        <source>Results saved to %1</source>
        <translation>Résultats enregistrés dans %1</translation>
    </message>
    <message>
        <source>The results could not be saved to
%1
%2</source>
        <translation>Les résultats n&apos;ont pas pu être enregistrés dans
%1
%2</translation>
    </message>
    <message>
        <source>Results copied to the clipboard</source>
        <translation>Résultats copiés dans le presse-papiers</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation>virgule décimale</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>point décimal</translation>
    </message>
    <message>
        <source>CSV, semicolon, %1 (%2) (*.csv)</source>
        <extracomment>%1 is &quot;decimal comma&quot; or &quot;decimal point&quot;, %2 the language&apos;s own name (&quot;Deutsch&quot;).</extracomment>
        <translation>CSV, point-virgule, %1 (%2) (*.csv)</translation>
    </message>
</context>
<context>
    <name>SafePicture</name>
    <message>
        <source>%1 does not exist any more.</source>
        <translation>%1 n&apos;existe plus.</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire et n&apos;est pas ouvert comme image.</translation>
    </message>
    <message>
        <source>%1 is empty, damaged or not a picture this program can read.</source>
        <translation>Le fichier %1 est vide, endommagé ou n&apos;est pas une image que ce programme peut lire.</translation>
    </message>
    <message>
        <source>%1 is too large to show: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>Le fichier %1 est trop grand pour être affiché : %2 x %3 pixels, plus de %4 mégapixels.</translation>
    </message>
    <message>
        <source>%1 is cut short; only part of the picture can be shown.</source>
        <translation>Le fichier %1 est tronqué ; seule une partie de l&apos;image peut être affichée.</translation>
    </message>
</context>
</TS>
