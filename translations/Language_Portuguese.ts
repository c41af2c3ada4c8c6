<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
<context>
    <name>CalibrationManagerDialog</name>
    <message>
        <source>Calibrations (*.json)</source>
        <translation>Calibrações (*.json)</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Calibrações nomeadas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Ampliação</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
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
        <translation>Renomear…</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>Renomear calibração</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Novo nome:</translation>
    </message>
    <message>
        <source>Delete the calibration &quot;%1&quot;?</source>
        <translation>Excluir a calibração &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Import Calibrations</source>
        <translation>Importar calibrações</translation>
    </message>
    <message>
        <source>Export Calibrations</source>
        <translation>Exportar calibrações</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It is left as it is; before a calibration is saved, it is kept as %3.</source>
        <translation>O arquivo de calibrações %1 não pode ser lido (%2). Ele é mantido como está; antes de salvar uma calibração, ele é guardado como %3.</translation>
    </message>
    <message>
        <source>The calibrations file cannot be read</source>
        <translation>O arquivo de calibrações não pode ser lido</translation>
    </message>
    <message>
        <source>No named calibrations</source>
        <translation>Nenhuma calibração nomeada</translation>
    </message>
    <message>
        <source>Manage Calibrations…</source>
        <translation>Gerenciar calibrações…</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It was moved aside as %3.</source>
        <translation>O arquivo de calibrações %1 não pode ser lido (%2). Ele foi posto de lado como %3.</translation>
    </message>
</context>
<context>
    <name>CalibrationStore</name>
    <message>
        <source>not valid JSON at byte %1: %2</source>
        <translation>JSON inválido no byte %1: %2</translation>
    </message>
    <message>
        <source>not a calibrations file</source>
        <translation>não é um arquivo de calibrações</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>gravado por uma versão mais recente do programa</translation>
    </message>
    <message>
        <source>no list of calibrations</source>
        <translation>nenhuma lista de calibrações</translation>
    </message>
    <message>
        <source>entry %1 has no name or no valid magnification</source>
        <translation>a entrada %1 não tem nome ou não tem ampliação válida</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>o arquivo é grande demais</translation>
    </message>
    <message>
        <source>The damaged calibrations file %1 could not be kept aside, so it was not replaced.</source>
        <translation>O arquivo de calibrações danificado %1 não pôde ser guardado à parte, por isso não foi substituído.</translation>
    </message>
    <message>
        <source>The calibrations could not be saved to %1: %2</source>
        <translation>Não foi possível salvar as calibrações em %1: %2</translation>
    </message>
    <message>
        <source>A calibration needs a name and a magnification of at least 1.</source>
        <translation>Uma calibração precisa de um nome e de uma ampliação de pelo menos 1.</translation>
    </message>
    <message>
        <source>A calibration needs a name.</source>
        <translation>Uma calibração precisa de um nome.</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;.</source>
        <translation>Já existe uma calibração chamada &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no calibrations: %2</source>
        <translation>%1 não contém calibrações: %2</translation>
    </message>
    <message>
        <source>The calibrations could not be exported to %1: %2</source>
        <translation>Não foi possível exportar as calibrações para %1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>CameraControlsDialog</name>
    <message>
        <source>Camera Controls</source>
        <translation>Definições da câmara</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Repor predefinições</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>Nenhuma câmara ligada.</translation>
    </message>
    <message>
        <source>This camera offers no controls.</source>
        <translation>Esta câmara não oferece definições.</translation>
    </message>
    <message>
        <source>Read only: the camera sets this itself.</source>
        <translation>Só de leitura: a própria câmara define este valor.</translation>
    </message>
    <message>
        <source>Inactive: an automatic setting of the camera is in charge.</source>
        <translation>Inativo: uma definição automática da câmara controla este valor.</translation>
    </message>
    <message>
        <source>The camera refused &quot;%1&quot; (%2).</source>
        <translation>A câmara recusou &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>The camera refused %1 for &quot;%2&quot; (%3); it keeps %4.</source>
        <translation>A câmara recusou %1 para &quot;%2&quot; (%3); mantém %4.</translation>
    </message>
    <message>
        <source>The camera kept its own value for: %1.</source>
        <translation>A câmara manteve o seu próprio valor para: %1.</translation>
    </message>
</context>
<context>
    <name>Composite</name>
    <message>
        <source>Focus stacking needs %1 to %2 photos; %3 were given.</source>
        <translation>O empilhamento de foco precisa de %1 a %2 fotos; foram dadas %3.</translation>
    </message>
    <message>
        <source>Stitching needs %1 to %2 photos; %3 were given.</source>
        <translation>A junção precisa de %1 a %2 fotos; foram dadas %3.</translation>
    </message>
    <message>
        <source>No output file was named.</source>
        <translation>Nenhum arquivo de saída foi indicado.</translation>
    </message>
    <message>
        <source>%1: the result can be written as .jpg, .png, .tif or .bmp only.</source>
        <translation>%1: o resultado só pode ser gravado como .jpg, .png, .tif ou .bmp.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>A pasta de %1 não existe.</translation>
    </message>
    <message>
        <source>The result %1 would replace one of the photos.</source>
        <translation>O resultado %1 substituiria uma das fotos.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 não pode ser lido como imagem.</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels, but %4 is %5 x %6: focus stacking needs photos of one size.</source>
        <translation>%1 tem %2 x %3 pixels, mas %4 tem %5 x %6: o empilhamento de foco precisa de fotos do mesmo tamanho.</translation>
    </message>
    <message>
        <source>The photos carry different magnifications; the result carries that of %1.</source>
        <translation>As fotos têm ampliações diferentes; o resultado recebe a de %1.</translation>
    </message>
    <message>
        <source>The result could not be encoded for %1.</source>
        <translation>Não foi possível codificar o resultado para %1.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be processed: %2</source>
        <translation>Não foi possível processar %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be aligned with %2: it does not seem to show the same scene.</source>
        <translation>Não foi possível alinhar %1 com %2: parece não mostrar a mesma cena.</translation>
    </message>
    <message>
        <source>Merging photo %1 of %2</source>
        <translation>Mesclando a foto %1 de %2</translation>
    </message>
    <message>
        <source>Aligning photo %1 of %2</source>
        <translation>Alinhando a foto %1 de %2</translation>
    </message>
    <message>
        <source>Composing the result</source>
        <translation>Compondo o resultado</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Reading photo %1 of %2</source>
        <translation>Lendo a foto %1 de %2</translation>
    </message>
    <message>
        <source>Matching photos: pair %1 of %2</source>
        <translation>Comparando fotos: par %1 de %2</translation>
    </message>
    <message>
        <source>No photo shares enough detail with another to be placed; neighbouring photos should overlap by 15 % or more. Not placed: %1.</source>
        <translation>Nenhuma foto tem detalhes suficientes em comum com outra para ser posicionada; fotos vizinhas devem se sobrepor em 15 % ou mais. Não posicionadas: %1.</translation>
    </message>
    <message>
        <source>These photos could not be placed: they do not share enough detail with the others (neighbouring photos should overlap by 15 % or more): %1.</source>
        <translation>Estas fotos não puderam ser posicionadas porque não têm detalhes suficientes em comum com as outras (fotos vizinhas devem se sobrepor em 15 % ou mais): %1.</translation>
    </message>
    <message>
        <source>Blending photo %1 of %2</source>
        <translation>Fundindo a foto %1 de %2</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2, but the photos carry %3. Write the result as %4.</source>
        <translation>Os ficheiros %1 podem guardar uma ampliação de no máximo %2, mas as fotos têm %3. Guarde o resultado como %4.</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1.</source>
        <translation>Não foi possível guardar a ampliação em %1.</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 falhou: %2</translation>
    </message>
    <message>
        <source>Reading the photos</source>
        <translation>A ler as fotos</translation>
    </message>
</context>
<context>
    <name>CompositeRun</name>
    <message>
        <source>Focus Stack</source>
        <translation>Empilhamento de foco</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Juntar</translation>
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
        <translation>Prima Esc para sair do modo de ecrã inteiro</translation>
    </message>
</context>
<context>
    <name>GlobalSettings</name>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Ajustar ampliação</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unidade:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Dimensão real:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Ampliação ajustada:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Usar a ampliação ajustada nas medições</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Measured length:</source>
        <translation>Comprimento medido:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>A calibração requer uma unidade de comprimento: um comprimento em píxeis nada diz sobre o tamanho do objeto. Escolha primeiro mm, cm ou inch no menu de unidades.</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. Uncheck &quot;Use adjusted mag. as measure mag.&quot; to use it for this picture only.</source>
        <translation>As fotografias só podem guardar uma ampliação máxima de %1. Desmarque &quot;Usar a ampliação ajustada nas medições&quot; para a usar apenas nesta imagem.</translation>
    </message>
    <message>
        <source>Save as named calibration…</source>
        <translation>Salvar como calibração nomeada…</translation>
    </message>
    <message>
        <source>Saved as named calibration &quot;%1&quot;.</source>
        <translation>Salvo como calibração nomeada &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;. Replace it?</source>
        <translation>Já existe uma calibração chamada &quot;%1&quot;. Substituí-la?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Photo</source>
        <translation>Fotografia</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Hora</translation>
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
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Pasta de fotografias</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Pasta de vídeos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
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
        <translation>Não foi possível guardar a fotografia em
%1
Verifique se a pasta existe e se tem permissão de escrita.</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
Please check that the folder exists and that you may write to it.</source>
        <translation>Não foi possível gravar o vídeo em
%1
Verifique se a pasta existe e se tem permissão de escrita.</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Selecionar imagens</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>Ficheiros JPEG (*.jpg);;Ficheiros PNG (*.png)</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Ampliação</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Não foi encontrada nenhuma ampliação guardada,
execute primeiro uma calibração!</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Ampliação: </translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>Nenhum dispositivo detetado. Ligue o microscópio diretamente a uma porta USB do PC!</translation>
    </message>
    <message>
        <source>The microscope was found, but its camera could not be opened.
Please check that you may use the camera (membership of the &quot;video&quot; group) and that no other program is using it.</source>
        <translation>O microscópio foi encontrado, mas não foi possível abrir a respetiva câmara.
Verifique se tem permissão para usar a câmara (membro do grupo &quot;video&quot;) e se nenhum outro programa a está a usar.</translation>
    </message>
    <message>
        <source>A video is already being recorded, so the timed clip was not started.</source>
        <translation>Já está a ser gravado um vídeo, por isso o clipe programado não foi iniciado.</translation>
    </message>
    <message>
        <source>These files are not pictures this program can read and were not imported:
%1</source>
        <translation>Estes ficheiros não são imagens que este programa consiga ler e não foram importados:
%1</translation>
    </message>
    <message>
        <source>These pictures could not be copied into the photo folder %1:
%2</source>
        <translation>Não foi possível copiar estas imagens para a pasta de fotos %1:
%2</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>As fotografias só podem guardar uma ampliação máxima de %1. A ampliação %2 não foi aplicada.</translation>
    </message>
    <message>
        <source>Photo saved: %1</source>
        <translation>Foto guardada: %1</translation>
    </message>
    <message>
        <source>Recording %1 - %2</source>
        <translation>A gravar %1 - %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Current folder: %1</source>
        <translation>Pasta atual: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a video or a picture.</source>
        <translation>Não foi possível abrir o ficheiro %1 como vídeo ou imagem.</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Fonte: %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmara</translation>
    </message>
    <message>
        <source>Camera Controls…</source>
        <translation>Definições da câmara…</translation>
    </message>
    <message>
        <source>%1 could not be opened: you are not allowed to use the camera.
Add your user to the &quot;video&quot; group (sudo adduser $USER video), then log in again.</source>
        <translation>Não foi possível abrir %1: não tem permissão para usar a câmara.
Adicione o seu utilizador ao grupo &quot;video&quot; (sudo adduser $USER video) e volte a iniciar sessão.</translation>
    </message>
    <message>
        <source>%1 could not be opened: another program is using it.
Close that program; the picture appears here by itself.</source>
        <translation>Não foi possível abrir %1: outro programa está a usar o dispositivo.
Feche esse programa; a imagem aparece aqui automaticamente.</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is no longer connected.
Plug it in again; the picture appears here by itself.</source>
        <translation>Não foi possível abrir %1: o dispositivo já não está ligado.
Volte a ligá-lo; a imagem aparece aqui automaticamente.</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Nenhuma câmara encontrada</translation>
    </message>
    <message>
        <source>Stop the recording before choosing another camera.</source>
        <translation>Pare a gravação antes de escolher outra câmara.</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Taxa de fotogramas</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Barra de escala</translation>
    </message>
    <message>
        <source>Show in Live View</source>
        <translation>Mostrar na visualização ao vivo</translation>
    </message>
    <message>
        <source>Burn into Photos</source>
        <translation>Gravar nas fotos</translation>
    </message>
    <message>
        <source>Named calibrations</source>
        <translation>Calibrações nomeadas</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Calibrações nomeadas</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives the camera&apos;s picture a magnification of %2, which a photo cannot carry (1 to %3). It was not applied.</source>
        <translation>A calibração &quot;%1&quot; dá à imagem da câmera uma ampliação de %2, que uma foto não pode guardar (1 a %3). Ela não foi aplicada.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to the camera&apos;s %3 pixels: magnification %4.</source>
        <translation>A calibração &quot;%1&quot; foi feita com %2 pixels de largura; ajustada aos %3 pixels da câmera: ampliação %4.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>Calibração &quot;%1&quot; aplicada: ampliação %2.</translation>
    </message>
    <message>
        <source>Making thumbnails: %1 of %2</source>
        <translation>A criar miniaturas: %1 de %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read in full: default settings are used in place of what is unreadable or out of range. The file is left as it is until you change a setting.</source>
        <translation>Não foi possível ler por completo o ficheiro de definições %1: são usadas as predefinições em vez do que está ilegível ou fora do intervalo. O ficheiro fica como está até alterar uma definição.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1 (a folder in its place, a full disk or no permission).</source>
        <translation>Não é possível guardar as definições em %1 (uma pasta no seu lugar, disco cheio ou falta de permissão).</translation>
    </message>
    <message>
        <source>Photo saved: %1. The photo folder %2 did not exist and was made.</source>
        <translation>Foto salva: %1. A pasta de fotos %2 não existia e foi criada.</translation>
    </message>
    <message>
        <source>The video folder %1 did not exist and was made.</source>
        <translation>A pasta de vídeos %1 não existia e foi criada.</translation>
    </message>
    <message>
        <source>The photo folder %1 did not exist and was made.</source>
        <translation>A pasta de fotos %1 não existia e foi criada.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) or video(s) missing from the library were found in the media folders and listed again.</source>
        <translation>
            <numerusform>%n foto ou vídeo ausente da biblioteca foi encontrado nas pastas e listado de novo.</numerusform>
            <numerusform>%n fotos ou vídeos ausentes da biblioteca foram encontrados nas pastas e listados de novo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n library entries are offline because their files cannot be found: %1</source>
        <translation>
            <numerusform>%n entrada da biblioteca está offline porque seu arquivo não foi encontrado: %1</numerusform>
            <numerusform>%n entradas da biblioteca estão offline porque seus arquivos não foram encontrados: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read. Default settings are used, and they cannot be saved until it is removed.</source>
        <translation>O arquivo de configurações %1 não é um arquivo comum e não foi lido. As configurações padrão são usadas e só poderão ser salvas depois que ele for removido.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read; it was moved aside to %2. Default settings are used.</source>
        <translation>O arquivo de configurações %1 não é um arquivo comum e não foi lido; ele foi posto de lado como %2. As configurações padrão são usadas.</translation>
    </message>
    <message>
        <source>The video&apos;s snapshot %1 could not be saved: %2</source>
        <translation>Não foi possível guardar a imagem %1 do vídeo: %2</translation>
    </message>
    <message>
        <source>The recording %1 stopped early:
%2
The video keeps what was recorded until then.</source>
        <translation>A gravação %1 parou antes do tempo:
%2
O vídeo mantém o que foi gravado até então.</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
%2</source>
        <translation>Não foi possível gravar o vídeo em
%1
%2</translation>
    </message>
    <message>
        <source>Recording %1 · %2 fps - %3</source>
        <translation>A gravar %1 · %2 fps - %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a magnification. Type a number from 1 to %2, for example 40 or 12.5.</source>
        <translation>«%1» não é uma ampliação. Escreva um número de 1 a %2, por exemplo 40 ou 12.5.</translation>
    </message>
</context>
<context>
    <name>MeasurementResults</name>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Polilinha</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Círculo (diâmetro)</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Círculo (raio)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diâmetro</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Circunferência</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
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
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Ampliação</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The picture&apos;s magnification: none is known.</extracomment>
        <translation>desconhecida</translation>
    </message>
    <message>
        <source>measured</source>
        <extracomment>The picture&apos;s magnification: found on this picture against an object of known size.</extracomment>
        <translation>medida</translation>
    </message>
    <message>
        <source>calibrated</source>
        <extracomment>The picture&apos;s magnification: stated by its file or set by the user.</extracomment>
        <translation>calibrada</translation>
    </message>
    <message>
        <source>Magnification Source</source>
        <translation>Origem da ampliação</translation>
    </message>
    <message>
        <source>Area Unit</source>
        <translation>Unidade de área</translation>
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
        <translation>Fotografia</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Intervalo (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Duração do vídeo (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Número total:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Capturas feitas:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>A hora de início tem de ser posterior à hora atual do sistema!</translation>
    </message>
</context>
<context>
    <name>NameCalibrationDialog</name>
    <message>
        <source>Save as named calibration</source>
        <translation>Salvar como calibração nomeada</translation>
    </message>
    <message>
        <source>for example: Objective 40×</source>
        <translation>por exemplo: Objetiva 40×</translation>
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
        <translation>Linha contínua</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Linha tracejada</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Linha pontilhada</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Traço-ponto</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Traço-ponto-ponto</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Espessura da linha</translation>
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
        <translation>Guardar tudo</translation>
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
        <translation>Eliminar tudo</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Não é possível escrever o ficheiro %1: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Remover imagens</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Pretende mesmo remover as fotografias selecionadas?</translation>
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
        <translation>O catálogo da biblioteca %1 está danificado e não pôde ser guardado à parte; só são mostradas as entradas legíveis.</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged; only the entries that could be read are shown. The damaged file was kept as %2.</source>
        <translation>O catálogo da biblioteca %1 está danificado; só são mostradas as entradas legíveis. O ficheiro danificado foi guardado como %2.</translation>
    </message>
    <message>
        <source>The video %1 no longer exists.</source>
        <translation>O vídeo %1 já não existe.</translation>
    </message>
    <message>
        <source>Move all %1 files of this list to the trash?</source>
        <translation>Mover os %1 ficheiros desta lista para o lixo?</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash.
Delete it and the other files that cannot be moved for good? They cannot be restored.</source>
        <translation>Não é possível mover %1 para o lixo.
Eliminá-lo definitivamente, com os outros ficheiros que não podem ser movidos? Não poderão ser recuperados.</translation>
    </message>
    <message>
        <source>These files could not be deleted and stay in the list:
%1</source>
        <translation>Não foi possível eliminar estes ficheiros e permanecem na lista:
%1</translation>
    </message>
    <message>
        <source>Focus Stack</source>
        <translation>Empilhamento de foco</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Juntar</translation>
    </message>
    <message>
        <source>Stitch Without Cropping</source>
        <translation>Juntar sem recortar</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>A file named %1 already exists in %2.
Replace it, keep both files, or skip this one?</source>
        <translation>Já existe um arquivo chamado %1 em %2.
Substituí-lo, manter os dois ou pular este?</translation>
    </message>
    <message>
        <source>Offline: %1 cannot be found. The entry comes back when the file does.</source>
        <translation>Offline: %1 não foi encontrado. A entrada volta quando o arquivo voltar.</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read; it was moved aside to %2. The library starts empty.</source>
        <translation>O catálogo da biblioteca %1 não é um arquivo comum e não foi lido; ele foi posto de lado como %2. A biblioteca começa vazia.</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read. The library starts empty.</source>
        <translation>O catálogo da biblioteca %1 não é um arquivo comum e não foi lido. A biblioteca começa vazia.</translation>
    </message>
    <message>
        <source>These entries are missing or not pictures or videos, and were not saved:
%1</source>
        <translation>Estas entradas estão faltando ou não são imagens nem vídeos, e não foram salvas:
%1</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1</source>
        <translation>Não foi possível salvar estes arquivos:
%1</translation>
    </message>
    <message>
        <source>%1 is missing or not a picture or video, and was not saved.</source>
        <translation>%1 está faltando ou não é uma imagem nem um vídeo, e não foi salvo.</translation>
    </message>
    <message>
        <source>%1 could not be saved as %2: %3</source>
        <translation>Não foi possível salvar %1 como %2: %3</translation>
    </message>
    <message>
        <source>Incomplete recording: %1 ended early. It plays up to its last complete part.</source>
        <translation>Gravação incompleta: %1 terminou antes do tempo. Reproduz-se até à sua última parte completa.</translation>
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
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Manter os dois</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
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
        <translation>%1 não existe.</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 não é um ficheiro normal e não é aberto como imagem.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 não pode ser lido como imagem.</translation>
    </message>
    <message>
        <source>%1 is too small: %2 x %3 pixels, less than %4 pixels on a side.</source>
        <translation>%1 é demasiado pequena: %2 x %3 píxeis, menos de %4 píxeis por lado.</translation>
    </message>
    <message>
        <source>%1 is too large: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>%1 é demasiado grande: %2 x %3 píxeis, mais de %4 megapíxeis.</translation>
    </message>
    <message>
        <source>%1 is cut short or damaged.</source>
        <translation>%1 está truncado ou danificado.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Serviço indisponível</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>O objeto QMediaPlayer não tem um serviço válido.
Verifique se os plugins do serviço multimédia estão instalados.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>A carregar...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Reprodução interrompida</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>A armazenar em buffer %4%</translation>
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
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocidade de reprodução</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Som ligado</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sem som</translation>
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
        <translation>Ampliação desconhecida</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown, so its lengths are shown in pixels. To measure in %1, calibrate the picture on something of known length or type its magnification.</source>
        <translation>A ampliação desta imagem é desconhecida, por isso os comprimentos são mostrados em píxeis. Para medir em %1, calibre a imagem com algo de comprimento conhecido ou escreva a sua ampliação.</translation>
    </message>
    <message>
        <source>Calibrate…</source>
        <translation>Calibrar…</translation>
    </message>
    <message>
        <source>Type magnification…</source>
        <translation>Escrever ampliação…</translation>
    </message>
</context>
<context>
    <name>PreviewToolBar</name>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Mão livre</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Desenho</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Linha de ângulo livre</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Linha poligonal</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Círculo (raio)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Círculo (diâmetro)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Ângulo de três pontos</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medição</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Ampliação: </translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Propriedades da linha</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Cor da linha</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Propriedades do texto</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Escolher tipo de letra</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Definir unidades</translation>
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
        <translation>Definir ampliação</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Definir ampliação da imagem</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Definir ampliação de captura</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Repor ampliação</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Repor ampliação da imagem</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Repor ampliação de captura</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Calibrações nomeadas</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Definir ampliação da imagem</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Definir ampliação de captura</translation>
    </message>
    <message>
        <source>Image Preview</source>
        <translation>Pré-visualização da imagem</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Ajustar tamanho da pré-visualização</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copiar ficheiro</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Ampliação</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1. %2 was not applied.</source>
        <translation>O ficheiro desta imagem só pode guardar uma ampliação máxima de %1. A ampliação %2 não foi aplicada.</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>As fotografias só podem guardar uma ampliação máxima de %1. A ampliação %2 não foi aplicada.</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1.</source>
        <translation>O ficheiro desta imagem só pode guardar uma ampliação máxima de %1.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado em %1</translation>
    </message>
    <message>
        <source>The picture could not be saved to
%1
%2</source>
        <translation>Não foi possível guardar a imagem em
%1
%2</translation>
    </message>
    <message>
        <source>This file type cannot be written.</source>
        <translation>Este tipo de ficheiro não pode ser escrito.</translation>
    </message>
    <message>
        <source>Picture copied to the clipboard</source>
        <translation>Imagem copiada para a área de transferência</translation>
    </message>
    <message>
        <source>File copied to the clipboard</source>
        <translation>Ficheiro copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>A calibração requer uma unidade de comprimento: um comprimento em píxeis nada diz sobre o tamanho do objeto. Escolha primeiro mm, cm ou inch no menu de unidades.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1, %2 px (%3, %4)  RGB %5, %6, %7</source>
        <translation>%1, %2 px (%3, %4)  RGB %5, %6, %7</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotação</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Barra de escala</translation>
    </message>
    <message>
        <source>Scale Bar Position</source>
        <translation>Posição da barra de escala</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Inferior direito</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Inferior esquerdo</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Superior direito</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Superior esquerdo</translation>
    </message>
    <message>
        <source>Label Below the Bar</source>
        <translation>Rótulo abaixo da barra</translation>
    </message>
    <message>
        <source>Results Table</source>
        <translation>Tabela de resultados</translation>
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
        <translation>Sem barra de escala: a ampliação da imagem é desconhecida. Calibre a imagem ou defina primeiro a sua ampliação.</translation>
    </message>
    <message>
        <source>The picture has a scale bar already.</source>
        <translation>A imagem já tem uma barra de escala.</translation>
    </message>
    <message>
        <source>Scale bar of %1 added.</source>
        <translation>Barra de escala de %1 adicionada.</translation>
    </message>
    <message>
        <source>The scale bar is hidden while the picture&apos;s magnification is unknown.</source>
        <translation>A barra de escala fica oculta enquanto a ampliação da imagem for desconhecida.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives this picture a magnification below 1 (%2); it was not applied.</source>
        <translation>A calibração &quot;%1&quot; dá a esta imagem uma ampliação menor que 1 (%2); ela não foi aplicada.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to this picture&apos;s %3 pixels: magnification %4.</source>
        <translation>A calibração &quot;%1&quot; foi feita com %2 pixels de largura; ajustada aos %3 pixels desta imagem: ampliação %4.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>Calibração &quot;%1&quot; aplicada: ampliação %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>%1 files cannot store the picture&apos;s magnification.</source>
        <translation>Os ficheiros %1 não podem guardar a ampliação da imagem.</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2; this picture&apos;s is %3.</source>
        <translation>Os ficheiros %1 podem guardar uma ampliação de no máximo %2; a desta imagem é %3.</translation>
    </message>
    <message>
        <source>Formats that keep it: %1.</source>
        <translation>Formatos que a mantêm: %1.</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~%1)</source>
        <translation>Introduza a ampliação exata; caso contrário, as medições não serão corretas!

 Definir ampliação:(1.00~%1)</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown. Calibrate it or set its magnification to measure in %1.</source>
        <translation>A ampliação desta imagem é desconhecida. Calibre-a ou defina a sua ampliação para medir em %1.</translation>
    </message>
    <message>
        <source>Uncalibrated: lengths in pixels</source>
        <translation>Não calibrada: comprimentos em píxeis</translation>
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
        <translation>A imagem foi modificada.
Pretende guardar as alterações?</translation>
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
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Measurements made on the picture are listed here.</source>
        <translation>As medições feitas na imagem são listadas aqui.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Desvio padrão</translation>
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
        <translation>Copiar tabela</translation>
    </message>
    <message>
        <source>CSV, comma-separated (*.csv)</source>
        <translation>CSV, separado por vírgulas (*.csv)</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Exportar resultados</translation>
    </message>
    <message>
        <source>Results saved to %1</source>
        <translation>Resultados salvos em %1</translation>
    </message>
    <message>
        <source>The results could not be saved to
%1
%2</source>
        <translation>Não foi possível salvar os resultados em
%1
%2</translation>
    </message>
    <message>
        <source>Results copied to the clipboard</source>
        <translation>Resultados copiados para a área de transferência</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation>vírgula decimal</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>ponto decimal</translation>
    </message>
    <message>
        <source>CSV, semicolon, %1 (%2) (*.csv)</source>
        <extracomment>%1 is &quot;decimal comma&quot; or &quot;decimal point&quot;, %2 the language&apos;s own name (&quot;Deutsch&quot;).</extracomment>
        <translation>CSV, ponto e vírgula, %1 (%2) (*.csv)</translation>
    </message>
</context>
<context>
    <name>SafePicture</name>
    <message>
        <source>%1 does not exist any more.</source>
        <translation>%1 já não existe.</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 não é um ficheiro normal e não é aberto como imagem.</translation>
    </message>
    <message>
        <source>%1 is empty, damaged or not a picture this program can read.</source>
        <translation>O ficheiro %1 está vazio, danificado ou não é uma imagem que este programa consiga ler.</translation>
    </message>
    <message>
        <source>%1 is too large to show: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>O ficheiro %1 é demasiado grande para mostrar: %2 x %3 pixels, mais de %4 megapixels.</translation>
    </message>
    <message>
        <source>%1 is cut short; only part of the picture can be shown.</source>
        <translation>O ficheiro %1 está truncado; só é possível mostrar parte da imagem.</translation>
    </message>
</context>
</TS>
