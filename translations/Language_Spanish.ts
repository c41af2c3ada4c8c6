<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>CalibrationManagerDialog</name>
    <message>
        <source>Calibrations (*.json)</source>
        <translation>Calibraciones (*.json)</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Calibraciones con nombre</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Aumento</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renombrar…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>Renombrar calibración</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuevo nombre:</translation>
    </message>
    <message>
        <source>Delete the calibration &quot;%1&quot;?</source>
        <translation>¿Eliminar la calibración «%1»?</translation>
    </message>
    <message>
        <source>Import Calibrations</source>
        <translation>Importar calibraciones</translation>
    </message>
    <message>
        <source>Export Calibrations</source>
        <translation>Exportar calibraciones</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It is left as it is; before a calibration is saved, it is kept as %3.</source>
        <translation>El archivo de calibraciones %1 no se puede leer (%2). Se deja tal como está; antes de guardar una calibración, se conserva como %3.</translation>
    </message>
    <message>
        <source>The calibrations file cannot be read</source>
        <translation>El archivo de calibraciones no se puede leer</translation>
    </message>
    <message>
        <source>No named calibrations</source>
        <translation>No hay calibraciones con nombre</translation>
    </message>
    <message>
        <source>Manage Calibrations…</source>
        <translation>Administrar calibraciones…</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It was moved aside as %3.</source>
        <translation>No se puede leer el archivo de calibraciones %1 (%2). Se ha apartado como %3.</translation>
    </message>
</context>
<context>
    <name>CalibrationStore</name>
    <message>
        <source>not valid JSON at byte %1: %2</source>
        <translation>JSON no válido en el byte %1: %2</translation>
    </message>
    <message>
        <source>not a calibrations file</source>
        <translation>no es un archivo de calibraciones</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>escrito por una versión más reciente del programa</translation>
    </message>
    <message>
        <source>no list of calibrations</source>
        <translation>no hay lista de calibraciones</translation>
    </message>
    <message>
        <source>entry %1 has no name or no valid magnification</source>
        <translation>la entrada %1 no tiene nombre o no tiene un aumento válido</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>The damaged calibrations file %1 could not be kept aside, so it was not replaced.</source>
        <translation>El archivo de calibraciones dañado %1 no se pudo apartar, por lo que no se ha reemplazado.</translation>
    </message>
    <message>
        <source>The calibrations could not be saved to %1: %2</source>
        <translation>No se pudieron guardar las calibraciones en %1: %2</translation>
    </message>
    <message>
        <source>A calibration needs a name and a magnification of at least 1.</source>
        <translation>Una calibración necesita un nombre y un aumento de al menos 1.</translation>
    </message>
    <message>
        <source>A calibration needs a name.</source>
        <translation>Una calibración necesita un nombre.</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;.</source>
        <translation>Ya existe una calibración llamada «%1».</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no calibrations: %2</source>
        <translation>%1 no contiene calibraciones: %2</translation>
    </message>
    <message>
        <source>The calibrations could not be exported to %1: %2</source>
        <translation>No se pudieron exportar las calibraciones a %1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>CameraControlsDialog</name>
    <message>
        <source>Camera Controls</source>
        <translation>Ajustes de la cámara</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>No hay ninguna cámara conectada.</translation>
    </message>
    <message>
        <source>This camera offers no controls.</source>
        <translation>Esta cámara no ofrece ningún ajuste.</translation>
    </message>
    <message>
        <source>Read only: the camera sets this itself.</source>
        <translation>Solo lectura: la propia cámara fija este valor.</translation>
    </message>
    <message>
        <source>Inactive: an automatic setting of the camera is in charge.</source>
        <translation>Inactivo: un ajuste automático de la cámara controla este valor.</translation>
    </message>
    <message>
        <source>The camera refused &quot;%1&quot; (%2).</source>
        <translation>La cámara rechazó &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>The camera refused %1 for &quot;%2&quot; (%3); it keeps %4.</source>
        <translation>La cámara rechazó %1 para &quot;%2&quot; (%3); mantiene %4.</translation>
    </message>
    <message>
        <source>The camera kept its own value for: %1.</source>
        <translation>La cámara mantuvo su propio valor para: %1.</translation>
    </message>
</context>
<context>
    <name>Composite</name>
    <message>
        <source>Focus stacking needs %1 to %2 photos; %3 were given.</source>
        <translation>El apilado de enfoque necesita de %1 a %2 fotos; se dieron %3.</translation>
    </message>
    <message>
        <source>Stitching needs %1 to %2 photos; %3 were given.</source>
        <translation>La unión necesita de %1 a %2 fotos; se dieron %3.</translation>
    </message>
    <message>
        <source>No output file was named.</source>
        <translation>No se indicó ningún archivo de salida.</translation>
    </message>
    <message>
        <source>%1: the result can be written as .jpg, .png, .tif or .bmp only.</source>
        <translation>%1: el resultado solo puede escribirse como .jpg, .png, .tif o .bmp.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>La carpeta de %1 no existe.</translation>
    </message>
    <message>
        <source>The result %1 would replace one of the photos.</source>
        <translation>El resultado %1 reemplazaría una de las fotos.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 no se puede leer como imagen.</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels, but %4 is %5 x %6: focus stacking needs photos of one size.</source>
        <translation>%1 mide %2 x %3 píxeles, pero %4 mide %5 x %6: el apilado de enfoque necesita fotos del mismo tamaño.</translation>
    </message>
    <message>
        <source>The photos carry different magnifications; the result carries that of %1.</source>
        <translation>Las fotos llevan aumentos distintos; el resultado lleva el de %1.</translation>
    </message>
    <message>
        <source>The result could not be encoded for %1.</source>
        <translation>No se pudo codificar el resultado para %1.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be processed: %2</source>
        <translation>No se pudo procesar %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be aligned with %2: it does not seem to show the same scene.</source>
        <translation>%1 no se pudo alinear con %2: no parece mostrar la misma escena.</translation>
    </message>
    <message>
        <source>Merging photo %1 of %2</source>
        <translation>Fusionando la foto %1 de %2</translation>
    </message>
    <message>
        <source>Aligning photo %1 of %2</source>
        <translation>Alineando la foto %1 de %2</translation>
    </message>
    <message>
        <source>Composing the result</source>
        <translation>Componiendo el resultado</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Reading photo %1 of %2</source>
        <translation>Leyendo la foto %1 de %2</translation>
    </message>
    <message>
        <source>Matching photos: pair %1 of %2</source>
        <translation>Comparando fotos: par %1 de %2</translation>
    </message>
    <message>
        <source>No photo shares enough detail with another to be placed; neighbouring photos should overlap by 15 % or more. Not placed: %1.</source>
        <translation>Ninguna foto comparte suficientes detalles con otra para ser colocada; las fotos vecinas deberían solaparse un 15 % o más. Sin colocar: %1.</translation>
    </message>
    <message>
        <source>These photos could not be placed: they do not share enough detail with the others (neighbouring photos should overlap by 15 % or more): %1.</source>
        <translation>Estas fotos no se pudieron colocar porque no comparten suficientes detalles con las demás (las fotos vecinas deberían solaparse un 15 % o más): %1.</translation>
    </message>
    <message>
        <source>Blending photo %1 of %2</source>
        <translation>Fundiendo la foto %1 de %2</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2, but the photos carry %3. Write the result as %4.</source>
        <translation>Los archivos %1 pueden guardar un aumento de %2 como máximo, pero las fotos tienen %3. Guarde el resultado como %4.</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1.</source>
        <translation>No se pudo guardar el aumento en %1.</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 falló: %2</translation>
    </message>
    <message>
        <source>Reading the photos</source>
        <translation>Leyendo las fotos</translation>
    </message>
</context>
<context>
    <name>CompositeRun</name>
    <message>
        <source>Focus Stack</source>
        <translation>Apilado de enfoque</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Unir</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Iniciando</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Cancelando</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Pulse Esc para salir del modo de pantalla completa</translation>
    </message>
</context>
<context>
    <name>GlobalSettings</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Ajustar aumento</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Dimensión real:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Aumento ajustado:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Usar el aumento ajustado para medir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Measured length:</source>
        <translation>Longitud medida:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>La calibración necesita una unidad de longitud: una longitud en píxeles no dice nada del tamaño del objeto. Elija primero mm, cm o inch en el menú de unidades.</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. Uncheck &quot;Use adjusted mag. as measure mag.&quot; to use it for this picture only.</source>
        <translation>Las fotos pueden guardar un aumento máximo de %1. Desmarque &quot;Usar el aumento ajustado para medir&quot; para usarlo solo en esta imagen.</translation>
    </message>
    <message>
        <source>Save as named calibration…</source>
        <translation>Guardar como calibración con nombre…</translation>
    </message>
    <message>
        <source>Saved as named calibration &quot;%1&quot;.</source>
        <translation>Guardado como calibración con nombre «%1».</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;. Replace it?</source>
        <translation>Ya existe una calibración llamada «%1». ¿Reemplazarla?</translation>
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
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Retícula</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Carpeta de fotos</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Carpeta de vídeos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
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
        <translation>No se pudo guardar la foto en
%1
Compruebe que la carpeta existe y que tiene permiso de escritura en ella.</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
Please check that the folder exists and that you may write to it.</source>
        <translation>No se pudo grabar el vídeo en
%1
Compruebe que la carpeta existe y que tiene permiso de escritura en ella.</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Seleccionar imágenes</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>Archivos JPEG (*.jpg);;Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Aumento</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>No se ha encontrado ningún aumento guardado;
ejecute primero una calibración.</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Aumento: </translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>No se ha detectado ningún dispositivo. Conecte el microscopio directamente a un puerto USB de su PC.</translation>
    </message>
    <message>
        <source>The microscope was found, but its camera could not be opened.
Please check that you may use the camera (membership of the &quot;video&quot; group) and that no other program is using it.</source>
        <translation>Se ha encontrado el microscopio, pero no se pudo abrir su cámara.
Compruebe que tiene permiso para usar la cámara (pertenencia al grupo &quot;video&quot;) y que ningún otro programa la está usando.</translation>
    </message>
    <message>
        <source>A video is already being recorded, so the timed clip was not started.</source>
        <translation>Ya se está grabando un vídeo, por lo que no se inició el clip programado.</translation>
    </message>
    <message>
        <source>These files are not pictures this program can read and were not imported:
%1</source>
        <translation>Estos archivos no son imágenes que este programa pueda leer y no se importaron:
%1</translation>
    </message>
    <message>
        <source>These pictures could not be copied into the photo folder %1:
%2</source>
        <translation>Estas imágenes no se pudieron copiar en la carpeta de fotos %1:
%2</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>Las fotos pueden guardar un aumento máximo de %1. No se ha aplicado el aumento %2.</translation>
    </message>
    <message>
        <source>Photo saved: %1</source>
        <translation>Foto guardada: %1</translation>
    </message>
    <message>
        <source>Recording %1 - %2</source>
        <translation>Grabando %1 - %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Current folder: %1</source>
        <translation>Carpeta actual: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a video or a picture.</source>
        <translation>No se pudo abrir el archivo %1 como vídeo ni como imagen.</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Fuente: %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Camera Controls…</source>
        <translation>Ajustes de la cámara…</translation>
    </message>
    <message>
        <source>%1 could not be opened: you are not allowed to use the camera.
Add your user to the &quot;video&quot; group (sudo adduser $USER video), then log in again.</source>
        <translation>No se pudo abrir %1: no tiene permiso para usar la cámara.
Añada su usuario al grupo &quot;video&quot; (sudo adduser $USER video) y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>%1 could not be opened: another program is using it.
Close that program; the picture appears here by itself.</source>
        <translation>No se pudo abrir %1: otro programa está usando el dispositivo.
Cierre ese programa; la imagen aparecerá aquí automáticamente.</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is no longer connected.
Plug it in again; the picture appears here by itself.</source>
        <translation>No se pudo abrir %1: el dispositivo ya no está conectado.
Vuelva a conectarlo; la imagen aparecerá aquí automáticamente.</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>No se ha encontrado ninguna cámara</translation>
    </message>
    <message>
        <source>Stop the recording before choosing another camera.</source>
        <translation>Detenga la grabación antes de elegir otra cámara.</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Barra de escala</translation>
    </message>
    <message>
        <source>Show in Live View</source>
        <translation>Mostrar en la vista en vivo</translation>
    </message>
    <message>
        <source>Burn into Photos</source>
        <translation>Grabar en las fotos</translation>
    </message>
    <message>
        <source>Named calibrations</source>
        <translation>Calibraciones con nombre</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Calibraciones con nombre</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives the camera&apos;s picture a magnification of %2, which a photo cannot carry (1 to %3). It was not applied.</source>
        <translation>La calibración «%1» da a la imagen de la cámara un aumento de %2, que una foto no puede guardar (1 a %3). No se ha aplicado.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to the camera&apos;s %3 pixels: magnification %4.</source>
        <translation>La calibración «%1» se hizo con %2 píxeles de ancho; adaptada a los %3 píxeles de la cámara: aumento %4.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>Calibración «%1» aplicada: aumento %2.</translation>
    </message>
    <message>
        <source>Making thumbnails: %1 of %2</source>
        <translation>Creando miniaturas: %1 de %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read in full: default settings are used in place of what is unreadable or out of range. The file is left as it is until you change a setting.</source>
        <translation>El archivo de configuración %1 no se pudo leer por completo: se usan los valores predeterminados en lugar de lo que es ilegible o está fuera de rango. El archivo se deja tal como está hasta que cambie un ajuste.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1 (a folder in its place, a full disk or no permission).</source>
        <translation>La configuración no se puede guardar en %1 (hay una carpeta en su lugar, el disco está lleno o no hay permiso).</translation>
    </message>
    <message>
        <source>Photo saved: %1. The photo folder %2 did not exist and was made.</source>
        <translation>Foto guardada: %1. La carpeta de fotos %2 no existía y se ha creado.</translation>
    </message>
    <message>
        <source>The video folder %1 did not exist and was made.</source>
        <translation>La carpeta de vídeos %1 no existía y se ha creado.</translation>
    </message>
    <message>
        <source>The photo folder %1 did not exist and was made.</source>
        <translation>La carpeta de fotos %1 no existía y se ha creado.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) or video(s) missing from the library were found in the media folders and listed again.</source>
        <translation>
            <numerusform>Se encontró en las carpetas %n foto o vídeo que faltaba en la biblioteca y se ha vuelto a añadir.</numerusform>
            <numerusform>Se encontraron en las carpetas %n fotos o vídeos que faltaban en la biblioteca y se han vuelto a añadir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n library entries are offline because their files cannot be found: %1</source>
        <translation>
            <numerusform>%n entrada de la biblioteca está sin conexión porque no se encuentra su archivo: %1</numerusform>
            <numerusform>%n entradas de la biblioteca están sin conexión porque no se encuentran sus archivos: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read. Default settings are used, and they cannot be saved until it is removed.</source>
        <translation>El archivo de configuración %1 no es un archivo normal y no se ha leído. Se usa la configuración predeterminada, que no podrá guardarse hasta que se elimine.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read; it was moved aside to %2. Default settings are used.</source>
        <translation>El archivo de configuración %1 no es un archivo normal y no se ha leído; se ha apartado como %2. Se usa la configuración predeterminada.</translation>
    </message>
    <message>
        <source>The video&apos;s snapshot %1 could not be saved: %2</source>
        <translation>No se pudo guardar la instantánea %1 del vídeo: %2</translation>
    </message>
    <message>
        <source>The recording %1 stopped early:
%2
The video keeps what was recorded until then.</source>
        <translation>La grabación %1 se detuvo antes de tiempo:
%2
El vídeo conserva lo grabado hasta entonces.</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
%2</source>
        <translation>No se pudo grabar el vídeo en
%1
%2</translation>
    </message>
    <message>
        <source>Recording %1 · %2 fps - %3</source>
        <translation>Grabando %1 · %2 fps - %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a magnification. Type a number from 1 to %2, for example 40 or 12.5.</source>
        <translation>«%1» no es un aumento. Escriba un número de 1 a %2, por ejemplo 40 o 12.5.</translation>
    </message>
</context>
<context>
    <name>MeasurementResults</name>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Polilínea</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Círculo (diámetro)</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Círculo (radio)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Circunferencia</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Aumento</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The picture&apos;s magnification: none is known.</extracomment>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>measured</source>
        <extracomment>The picture&apos;s magnification: found on this picture against an object of known size.</extracomment>
        <translation>medido</translation>
    </message>
    <message>
        <source>calibrated</source>
        <extracomment>The picture&apos;s magnification: stated by its file or set by the user.</extracomment>
        <translation>calibrado</translation>
    </message>
    <message>
        <source>Magnification Source</source>
        <translation>Origen del aumento</translation>
    </message>
    <message>
        <source>Area Unit</source>
        <translation>Unidad de área</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Intervalo (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Duración del vídeo (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Número total:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Capturas realizadas:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>La hora de inicio debe ser posterior a la hora actual del sistema.</translation>
    </message>
</context>
<context>
    <name>NameCalibrationDialog</name>
    <message>
        <source>Save as named calibration</source>
        <translation>Guardar como calibración con nombre</translation>
    </message>
    <message>
        <source>for example: Objective 40×</source>
        <translation>por ejemplo: Objetivo 40×</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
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
        <translation>Línea continua</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Línea discontinua</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Línea de puntos</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Línea de raya y punto</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Línea de raya y dos puntos</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Grosor de línea</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>No se puede escribir el archivo %1: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Eliminar imágenes</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>¿Seguro que desea eliminar las fotos seleccionadas?</translation>
    </message>
    <message>
        <source>Movies (*.mp4)</source>
        <translation>Vídeos (*.mp4)</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged and could not be kept aside; only the entries that could be read are shown.</source>
        <translation>El catálogo de la biblioteca %1 está dañado y no se pudo apartar; solo se muestran las entradas legibles.</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged; only the entries that could be read are shown. The damaged file was kept as %2.</source>
        <translation>El catálogo de la biblioteca %1 está dañado; solo se muestran las entradas legibles. El archivo dañado se guardó como %2.</translation>
    </message>
    <message>
        <source>The video %1 no longer exists.</source>
        <translation>El vídeo %1 ya no existe.</translation>
    </message>
    <message>
        <source>Move all %1 files of this list to the trash?</source>
        <translation>¿Mover los %1 archivos de esta lista a la papelera?</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash.
Delete it and the other files that cannot be moved for good? They cannot be restored.</source>
        <translation>%1 no se puede mover a la papelera.
¿Eliminarlo definitivamente junto con los demás archivos que no se pueden mover? No se podrán recuperar.</translation>
    </message>
    <message>
        <source>These files could not be deleted and stay in the list:
%1</source>
        <translation>Estos archivos no se pudieron eliminar y permanecen en la lista:
%1</translation>
    </message>
    <message>
        <source>Focus Stack</source>
        <translation>Apilado de enfoque</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Unir</translation>
    </message>
    <message>
        <source>Stitch Without Cropping</source>
        <translation>Unir sin recortar</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>A file named %1 already exists in %2.
Replace it, keep both files, or skip this one?</source>
        <translation>Ya existe un archivo llamado %1 en %2.
¿Reemplazarlo, conservar ambos u omitir este?</translation>
    </message>
    <message>
        <source>Offline: %1 cannot be found. The entry comes back when the file does.</source>
        <translation>Sin conexión: no se encuentra %1. La entrada volverá cuando vuelva el archivo.</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read; it was moved aside to %2. The library starts empty.</source>
        <translation>El catálogo de la biblioteca %1 no es un archivo normal y no se ha leído; se ha apartado como %2. La biblioteca empieza vacía.</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read. The library starts empty.</source>
        <translation>El catálogo de la biblioteca %1 no es un archivo normal y no se ha leído. La biblioteca empieza vacía.</translation>
    </message>
    <message>
        <source>These entries are missing or not pictures or videos, and were not saved:
%1</source>
        <translation>Estas entradas faltan o no son imágenes ni vídeos, y no se han guardado:
%1</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1</source>
        <translation>No se han podido guardar estos archivos:
%1</translation>
    </message>
    <message>
        <source>%1 is missing or not a picture or video, and was not saved.</source>
        <translation>%1 falta o no es una imagen ni un vídeo, y no se ha guardado.</translation>
    </message>
    <message>
        <source>%1 could not be saved as %2: %3</source>
        <translation>No se ha podido guardar %1 como %2: %3</translation>
    </message>
    <message>
        <source>Incomplete recording: %1 ended early. It plays up to its last complete part.</source>
        <translation>Grabación incompleta: %1 terminó antes de tiempo. Se reproduce hasta su última parte completa.</translation>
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
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Conservar ambos</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Aplicar a todos</translation>
    </message>
</context>
<context>
    <name>PictureGate</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 no es un archivo normal y no se abre como imagen.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 no se puede leer como imagen.</translation>
    </message>
    <message>
        <source>%1 is too small: %2 x %3 pixels, less than %4 pixels on a side.</source>
        <translation>%1 es demasiado pequeña: %2 x %3 píxeles, menos de %4 píxeles por lado.</translation>
    </message>
    <message>
        <source>%1 is too large: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>%1 es demasiado grande: %2 x %3 píxeles, más de %4 megapíxeles.</translation>
    </message>
    <message>
        <source>%1 is cut short or damaged.</source>
        <translation>%1 está incompleto o dañado.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Servicio no disponible</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>El objeto QMediaPlayer no tiene un servicio válido.
Compruebe que los complementos del servicio multimedia están instalados.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Reproducción detenida</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Almacenando en búfer %4%</translation>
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
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
</context>
<context>
    <name>PreviewDialogs</name>
    <message>
        <source>Magnification Unknown</source>
        <translation>Aumento desconocido</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown, so its lengths are shown in pixels. To measure in %1, calibrate the picture on something of known length or type its magnification.</source>
        <translation>El aumento de esta imagen es desconocido, por lo que sus longitudes se muestran en píxeles. Para medir en %1, calibre la imagen con algo de longitud conocida o escriba su aumento.</translation>
    </message>
    <message>
        <source>Calibrate…</source>
        <translation>Calibrar…</translation>
    </message>
    <message>
        <source>Type magnification…</source>
        <translation>Escribir aumento…</translation>
    </message>
</context>
<context>
    <name>PreviewToolBar</name>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Mano alzada</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Línea de ángulo libre</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Polilínea</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Círculo (radio)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Círculo (diámetro)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Ángulo de tres puntos</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Aumento: </translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Propiedades de línea</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Color de línea</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Propiedades de texto</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Elegir fuente</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color de texto</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Establecer unidades</translation>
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
        <translation>Establecer aumento</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Establecer aumento de la imagen</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Establecer aumento de captura</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Restablecer aumento</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Restablecer aumento de la imagen</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Restablecer aumento de captura</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Calibraciones con nombre</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Establecer aumento de la imagen</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Establecer aumento de captura</translation>
    </message>
    <message>
        <source>Image Preview</source>
        <translation>Vista previa de la imagen</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Ajustar el tamaño de la vista previa</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copiar archivo</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Aumento</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1. %2 was not applied.</source>
        <translation>El archivo de esta imagen puede guardar un aumento máximo de %1. No se ha aplicado el aumento %2.</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>Las fotos pueden guardar un aumento máximo de %1. No se ha aplicado el aumento %2.</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1.</source>
        <translation>El archivo de esta imagen puede guardar un aumento máximo de %1.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>The picture could not be saved to
%1
%2</source>
        <translation>No se pudo guardar la imagen en
%1
%2</translation>
    </message>
    <message>
        <source>This file type cannot be written.</source>
        <translation>Este tipo de archivo no se puede escribir.</translation>
    </message>
    <message>
        <source>Picture copied to the clipboard</source>
        <translation>Imagen copiada al portapapeles</translation>
    </message>
    <message>
        <source>File copied to the clipboard</source>
        <translation>Archivo copiado al portapapeles</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>La calibración necesita una unidad de longitud: una longitud en píxeles no dice nada del tamaño del objeto. Elija primero mm, cm o inch en el menú de unidades.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1, %2 px (%3, %4)  RGB %5, %6, %7</source>
        <translation>%1, %2 px (%3, %4)  RGB %5, %6, %7</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Barra de escala</translation>
    </message>
    <message>
        <source>Scale Bar Position</source>
        <translation>Posición de la barra de escala</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>Label Below the Bar</source>
        <translation>Etiqueta debajo de la barra</translation>
    </message>
    <message>
        <source>Results Table</source>
        <translation>Tabla de resultados</translation>
    </message>
    <message>
        <source>Export Results…</source>
        <translation>Exportar resultados…</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Copiar resultados</translation>
    </message>
    <message>
        <source>No scale bar: the picture&apos;s magnification is unknown. Calibrate the picture or set its magnification first.</source>
        <translation>Sin barra de escala: el aumento de la imagen es desconocido. Calibre la imagen o fije primero su aumento.</translation>
    </message>
    <message>
        <source>The picture has a scale bar already.</source>
        <translation>La imagen ya tiene una barra de escala.</translation>
    </message>
    <message>
        <source>Scale bar of %1 added.</source>
        <translation>Barra de escala de %1 añadida.</translation>
    </message>
    <message>
        <source>The scale bar is hidden while the picture&apos;s magnification is unknown.</source>
        <translation>La barra de escala está oculta mientras el aumento de la imagen sea desconocido.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives this picture a magnification below 1 (%2); it was not applied.</source>
        <translation>La calibración «%1» da a esta imagen un aumento inferior a 1 (%2); no se ha aplicado.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to this picture&apos;s %3 pixels: magnification %4.</source>
        <translation>La calibración «%1» se hizo con %2 píxeles de ancho; adaptada a los %3 píxeles de esta imagen: aumento %4.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>Calibración «%1» aplicada: aumento %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>%1 files cannot store the picture&apos;s magnification.</source>
        <translation>Los archivos %1 no pueden guardar el aumento de la imagen.</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2; this picture&apos;s is %3.</source>
        <translation>Los archivos %1 pueden guardar un aumento de %2 como máximo; el de esta imagen es %3.</translation>
    </message>
    <message>
        <source>Formats that keep it: %1.</source>
        <translation>Formatos que lo conservan: %1.</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~%1)</source>
        <translation>Introduzca el aumento exacto; de lo contrario, las mediciones no serán correctas.

 Establecer aumento:(1.00~%1)</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown. Calibrate it or set its magnification to measure in %1.</source>
        <translation>El aumento de esta imagen es desconocido. Calíbrela o establezca su aumento para medir en %1.</translation>
    </message>
    <message>
        <source>Uncalibrated: lengths in pixels</source>
        <translation>Sin calibrar: longitudes en píxeles</translation>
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
        <translation>La imagen se ha modificado.
¿Desea guardar los cambios?</translation>
    </message>
</context>
<context>
    <name>ResultsDock</name>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Measurements made on the picture are listed here.</source>
        <translation>Las mediciones hechas en la imagen se listan aquí.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Desv. est.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exportar CSV…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Copiar tabla</translation>
    </message>
    <message>
        <source>CSV, comma-separated (*.csv)</source>
        <translation>CSV, separado por comas (*.csv)</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Exportar resultados</translation>
    </message>
    <message>
        <source>Results saved to %1</source>
        <translation>Resultados guardados en %1</translation>
    </message>
    <message>
        <source>The results could not be saved to
%1
%2</source>
        <translation>No se pudieron guardar los resultados en
%1
%2</translation>
    </message>
    <message>
        <source>Results copied to the clipboard</source>
        <translation>Resultados copiados al portapapeles</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation>coma decimal</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>punto decimal</translation>
    </message>
    <message>
        <source>CSV, semicolon, %1 (%2) (*.csv)</source>
        <extracomment>%1 is &quot;decimal comma&quot; or &quot;decimal point&quot;, %2 the language&apos;s own name (&quot;Deutsch&quot;).</extracomment>
        <translation>CSV, punto y coma, %1 (%2) (*.csv)</translation>
    </message>
</context>
<context>
    <name>SafePicture</name>
    <message>
        <source>%1 does not exist any more.</source>
        <translation>%1 ya no existe.</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 no es un archivo normal y no se abre como imagen.</translation>
    </message>
    <message>
        <source>%1 is empty, damaged or not a picture this program can read.</source>
        <translation>El archivo %1 está vacío, dañado o no es una imagen que este programa pueda leer.</translation>
    </message>
    <message>
        <source>%1 is too large to show: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>El archivo %1 es demasiado grande para mostrarlo: %2 x %3 píxeles, más de %4 megapíxeles.</translation>
    </message>
    <message>
        <source>%1 is cut short; only part of the picture can be shown.</source>
        <translation>El archivo %1 está truncado; solo se puede mostrar parte de la imagen.</translation>
    </message>
</context>
</TS>
