<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>CalibrationManagerDialog</name>
    <message>
        <source>Calibrations (*.json)</source>
        <translation>Калибровки (*.json)</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Именованные калибровки</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Увеличение</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Переименовать…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Импорт…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>Переименовать калибровку</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Новое название:</translation>
    </message>
    <message>
        <source>Delete the calibration &quot;%1&quot;?</source>
        <translation>Удалить калибровку «%1»?</translation>
    </message>
    <message>
        <source>Import Calibrations</source>
        <translation>Импорт калибровок</translation>
    </message>
    <message>
        <source>Export Calibrations</source>
        <translation>Экспорт калибровок</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It is left as it is; before a calibration is saved, it is kept as %3.</source>
        <translation>Файл калибровок %1 не удаётся прочитать (%2). Он оставлен без изменений; перед сохранением калибровки он будет сохранён как %3.</translation>
    </message>
    <message>
        <source>The calibrations file cannot be read</source>
        <translation>Файл калибровок не удаётся прочитать</translation>
    </message>
    <message>
        <source>No named calibrations</source>
        <translation>Нет именованных калибровок</translation>
    </message>
    <message>
        <source>Manage Calibrations…</source>
        <translation>Управление калибровками…</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It was moved aside as %3.</source>
        <translation>Не удаётся прочитать файл калибровок %1 (%2). Он отложен как %3.</translation>
    </message>
</context>
<context>
    <name>CalibrationStore</name>
    <message>
        <source>not valid JSON at byte %1: %2</source>
        <translation>недопустимый JSON в байте %1: %2</translation>
    </message>
    <message>
        <source>not a calibrations file</source>
        <translation>это не файл калибровок</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>записан более новой версией программы</translation>
    </message>
    <message>
        <source>no list of calibrations</source>
        <translation>нет списка калибровок</translation>
    </message>
    <message>
        <source>entry %1 has no name or no valid magnification</source>
        <translation>у записи %1 нет названия или допустимого увеличения</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>файл слишком большой</translation>
    </message>
    <message>
        <source>The damaged calibrations file %1 could not be kept aside, so it was not replaced.</source>
        <translation>Повреждённый файл калибровок %1 не удалось отложить, поэтому он не был заменён.</translation>
    </message>
    <message>
        <source>The calibrations could not be saved to %1: %2</source>
        <translation>Не удалось сохранить калибровки в %1: %2</translation>
    </message>
    <message>
        <source>A calibration needs a name and a magnification of at least 1.</source>
        <translation>Калибровке нужны название и увеличение не меньше 1.</translation>
    </message>
    <message>
        <source>A calibration needs a name.</source>
        <translation>Калибровке нужно название.</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;.</source>
        <translation>Калибровка с названием «%1» уже существует.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>Не удалось открыть %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no calibrations: %2</source>
        <translation>%1 не содержит калибровок: %2</translation>
    </message>
    <message>
        <source>The calibrations could not be exported to %1: %2</source>
        <translation>Не удалось экспортировать калибровки в %1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
</context>
<context>
    <name>CameraControlsDialog</name>
    <message>
        <source>Camera Controls</source>
        <translation>Настройки камеры</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>Камера не подключена.</translation>
    </message>
    <message>
        <source>This camera offers no controls.</source>
        <translation>У этой камеры нет настраиваемых параметров.</translation>
    </message>
    <message>
        <source>Read only: the camera sets this itself.</source>
        <translation>Только чтение: это значение камера задаёт сама.</translation>
    </message>
    <message>
        <source>Inactive: an automatic setting of the camera is in charge.</source>
        <translation>Неактивно: этим значением управляет автоматическая настройка камеры.</translation>
    </message>
    <message>
        <source>The camera refused &quot;%1&quot; (%2).</source>
        <translation>Камера отклонила &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>The camera refused %1 for &quot;%2&quot; (%3); it keeps %4.</source>
        <translation>Камера отклонила значение %1 для &quot;%2&quot; (%3); остаётся %4.</translation>
    </message>
    <message>
        <source>The camera kept its own value for: %1.</source>
        <translation>Камера сохранила собственное значение для: %1.</translation>
    </message>
</context>
<context>
    <name>Composite</name>
    <message>
        <source>Focus stacking needs %1 to %2 photos; %3 were given.</source>
        <translation>Для фокус-стекинга нужно от %1 до %2 фотографий; указано %3.</translation>
    </message>
    <message>
        <source>Stitching needs %1 to %2 photos; %3 were given.</source>
        <translation>Для сшивки нужно от %1 до %2 фотографий; указано %3.</translation>
    </message>
    <message>
        <source>No output file was named.</source>
        <translation>Выходной файл не указан.</translation>
    </message>
    <message>
        <source>%1: the result can be written as .jpg, .png, .tif or .bmp only.</source>
        <translation>%1: результат можно записать только в формате .jpg, .png, .tif или .bmp.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>Папка файла %1 не существует.</translation>
    </message>
    <message>
        <source>The result %1 would replace one of the photos.</source>
        <translation>Результат %1 заменил бы одну из фотографий.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 не удаётся прочитать как изображение.</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels, but %4 is %5 x %6: focus stacking needs photos of one size.</source>
        <translation>%1 имеет размер %2 x %3 пикселей, а %4 — %5 x %6: для фокус-стекинга нужны фотографии одного размера.</translation>
    </message>
    <message>
        <source>The photos carry different magnifications; the result carries that of %1.</source>
        <translation>У фотографий разное увеличение; результат получает увеличение %1.</translation>
    </message>
    <message>
        <source>The result could not be encoded for %1.</source>
        <translation>Не удалось закодировать результат для %1.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be processed: %2</source>
        <translation>Не удалось обработать %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be aligned with %2: it does not seem to show the same scene.</source>
        <translation>%1 не удалось выровнять по %2: похоже, на ней другая сцена.</translation>
    </message>
    <message>
        <source>Merging photo %1 of %2</source>
        <translation>Объединение фотографии %1 из %2</translation>
    </message>
    <message>
        <source>Aligning photo %1 of %2</source>
        <translation>Выравнивание фотографии %1 из %2</translation>
    </message>
    <message>
        <source>Composing the result</source>
        <translation>Сборка результата</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Reading photo %1 of %2</source>
        <translation>Чтение фотографии %1 из %2</translation>
    </message>
    <message>
        <source>Matching photos: pair %1 of %2</source>
        <translation>Сопоставление фотографий: пара %1 из %2</translation>
    </message>
    <message>
        <source>No photo shares enough detail with another to be placed; neighbouring photos should overlap by 15 % or more. Not placed: %1.</source>
        <translation>Ни у одной фотографии нет достаточно общих деталей с другой, чтобы её разместить; соседние фотографии должны перекрываться на 15 % или больше. Не размещены: %1.</translation>
    </message>
    <message>
        <source>These photos could not be placed: they do not share enough detail with the others (neighbouring photos should overlap by 15 % or more): %1.</source>
        <translation>Эти фотографии не удалось разместить: у них недостаточно общих деталей с остальными (соседние фотографии должны перекрываться на 15 % или больше): %1.</translation>
    </message>
    <message>
        <source>Blending photo %1 of %2</source>
        <translation>Смешивание фотографии %1 из %2</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2, but the photos carry %3. Write the result as %4.</source>
        <translation>Файлы %1 могут хранить увеличение не более %2, а у фотографий %3. Сохраните результат как %4.</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1.</source>
        <translation>Не удалось сохранить увеличение в %1.</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1: ошибка: %2</translation>
    </message>
    <message>
        <source>Reading the photos</source>
        <translation>Чтение фотографий</translation>
    </message>
</context>
<context>
    <name>CompositeRun</name>
    <message>
        <source>Focus Stack</source>
        <translation>Фокус-стекинг</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Сшить</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Отмена…</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Нажмите Esc, чтобы выйти из полноэкранного режима</translation>
    </message>
</context>
<context>
    <name>GlobalSettings</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Настройка увеличения</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Единица:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Фактический размер:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Скорректированное увеличение:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Использовать новое увеличение для измерений</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Measured length:</source>
        <translation>Измеренная длина:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>Для калибровки нужна единица длины: длина в пикселях ничего не говорит о размере объекта. Сначала выберите mm, cm или inch в меню единиц измерения.</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. Uncheck &quot;Use adjusted mag. as measure mag.&quot; to use it for this picture only.</source>
        <translation>Фотографии могут хранить увеличение не более %1. Снимите флажок &quot;Использовать новое увеличение для измерений&quot;, чтобы применить его только к этому изображению.</translation>
    </message>
    <message>
        <source>Save as named calibration…</source>
        <translation>Сохранить как именованную калибровку…</translation>
    </message>
    <message>
        <source>Saved as named calibration &quot;%1&quot;.</source>
        <translation>Сохранено как именованная калибровка «%1».</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;. Replace it?</source>
        <translation>Калибровка с названием «%1» уже существует. Заменить?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Перекрестие</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Съёмка</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Папка фотографий</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Папка видео</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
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
        <translation>Не удалось сохранить фотографию в
%1
Убедитесь, что папка существует и у вас есть право записи в неё.</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
Please check that the folder exists and that you may write to it.</source>
        <translation>Не удалось записать видео в
%1
Убедитесь, что папка существует и у вас есть право записи в неё.</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Выбор изображений</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>Файлы JPEG (*.jpg);;Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Увеличение</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Сохранённое увеличение не найдено,
сначала выполните калибровку!</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Увеличение: </translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>Устройство не обнаружено. Подключите микроскоп напрямую к USB-порту компьютера!</translation>
    </message>
    <message>
        <source>The microscope was found, but its camera could not be opened.
Please check that you may use the camera (membership of the &quot;video&quot; group) and that no other program is using it.</source>
        <translation>Микроскоп найден, но его камеру не удалось открыть.
Убедитесь, что у вас есть доступ к камере (членство в группе &quot;video&quot;) и что её не использует другая программа.</translation>
    </message>
    <message>
        <source>A video is already being recorded, so the timed clip was not started.</source>
        <translation>Уже идёт запись видео, поэтому запланированный клип не был запущен.</translation>
    </message>
    <message>
        <source>These files are not pictures this program can read and were not imported:
%1</source>
        <translation>Эти файлы не являются изображениями, которые может прочитать программа, и не были импортированы:
%1</translation>
    </message>
    <message>
        <source>These pictures could not be copied into the photo folder %1:
%2</source>
        <translation>Не удалось скопировать эти изображения в папку фотографий %1:
%2</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>Фотографии могут хранить увеличение не более %1. Увеличение %2 не применено.</translation>
    </message>
    <message>
        <source>Photo saved: %1</source>
        <translation>Фото сохранено: %1</translation>
    </message>
    <message>
        <source>Recording %1 - %2</source>
        <translation>Запись %1 - %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Current folder: %1</source>
        <translation>Текущая папка: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a video or a picture.</source>
        <translation>Не удалось открыть файл %1 как видео или изображение.</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Источник: %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Camera Controls…</source>
        <translation>Настройки камеры…</translation>
    </message>
    <message>
        <source>%1 could not be opened: you are not allowed to use the camera.
Add your user to the &quot;video&quot; group (sudo adduser $USER video), then log in again.</source>
        <translation>Не удалось открыть %1: у вас нет прав на использование камеры.
Добавьте своего пользователя в группу &quot;video&quot; (sudo adduser $USER video), затем войдите в систему заново.</translation>
    </message>
    <message>
        <source>%1 could not be opened: another program is using it.
Close that program; the picture appears here by itself.</source>
        <translation>Не удалось открыть %1: устройство используется другой программой.
Закройте эту программу; изображение появится здесь автоматически.</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is no longer connected.
Plug it in again; the picture appears here by itself.</source>
        <translation>Не удалось открыть %1: устройство больше не подключено.
Подключите его снова; изображение появится здесь автоматически.</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Камера не найдена</translation>
    </message>
    <message>
        <source>Stop the recording before choosing another camera.</source>
        <translation>Остановите запись, прежде чем выбрать другую камеру.</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Масштабная линейка</translation>
    </message>
    <message>
        <source>Show in Live View</source>
        <translation>Показывать в живом изображении</translation>
    </message>
    <message>
        <source>Burn into Photos</source>
        <translation>Впечатывать в фотографии</translation>
    </message>
    <message>
        <source>Named calibrations</source>
        <translation>Именованные калибровки</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Именованные калибровки</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives the camera&apos;s picture a magnification of %2, which a photo cannot carry (1 to %3). It was not applied.</source>
        <translation>Калибровка «%1» даёт изображению камеры увеличение %2, которое фотография не может хранить (от 1 до %3). Она не применена.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to the camera&apos;s %3 pixels: magnification %4.</source>
        <translation>Калибровка «%1» сделана при ширине %2 пикселей; пересчитано на %3 пикселей камеры: увеличение %4.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>Калибровка «%1» применена: увеличение %2.</translation>
    </message>
    <message>
        <source>Making thumbnails: %1 of %2</source>
        <translation>Создание миниатюр: %1 из %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read in full: default settings are used in place of what is unreadable or out of range. The file is left as it is until you change a setting.</source>
        <translation>Файл настроек %1 не удалось прочитать полностью: вместо нечитаемых значений и значений вне допустимого диапазона используются настройки по умолчанию. Файл остаётся без изменений, пока вы не измените какую-либо настройку.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1 (a folder in its place, a full disk or no permission).</source>
        <translation>Не удаётся сохранить настройки в %1 (на его месте папка, диск заполнен или нет прав доступа).</translation>
    </message>
    <message>
        <source>Photo saved: %1. The photo folder %2 did not exist and was made.</source>
        <translation>Фото сохранено: %1. Папки для фото %2 не было, она создана.</translation>
    </message>
    <message>
        <source>The video folder %1 did not exist and was made.</source>
        <translation>Папки для видео %1 не было, она создана.</translation>
    </message>
    <message>
        <source>The photo folder %1 did not exist and was made.</source>
        <translation>Папки для фото %1 не было, она создана.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) or video(s) missing from the library were found in the media folders and listed again.</source>
        <translation>
            <numerusform>В папках найдено %n фото или видео, которого не было в библиотеке; оно снова добавлено.</numerusform>
            <numerusform>В папках найдено %n фото или видео, которых не было в библиотеке; они снова добавлены.</numerusform>
            <numerusform>В папках найдено %n фото или видео, которых не было в библиотеке; они снова добавлены.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n library entries are offline because their files cannot be found: %1</source>
        <translation>
            <numerusform>%n запись библиотеки недоступна: её файл не найден: %1</numerusform>
            <numerusform>%n записи библиотеки недоступны: их файлы не найдены: %1</numerusform>
            <numerusform>%n записей библиотеки недоступны: их файлы не найдены: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read. Default settings are used, and they cannot be saved until it is removed.</source>
        <translation>Файл настроек %1 не является обычным файлом и не был прочитан. Используются настройки по умолчанию; сохранить их можно будет только после его удаления.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read; it was moved aside to %2. Default settings are used.</source>
        <translation>Файл настроек %1 не является обычным файлом и не был прочитан; он отложен как %2. Используются настройки по умолчанию.</translation>
    </message>
    <message>
        <source>The video&apos;s snapshot %1 could not be saved: %2</source>
        <translation>Не удалось сохранить снимок %1 видео: %2</translation>
    </message>
    <message>
        <source>The recording %1 stopped early:
%2
The video keeps what was recorded until then.</source>
        <translation>Запись %1 прервалась раньше времени:
%2
Видео содержит всё, что было записано до этого момента.</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
%2</source>
        <translation>Не удалось записать видео в
%1
%2</translation>
    </message>
    <message>
        <source>Recording %1 · %2 fps - %3</source>
        <translation>Запись %1 · %2 кадр/с - %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a magnification. Type a number from 1 to %2, for example 40 or 12.5.</source>
        <translation>«%1» — это не увеличение. Введите число от 1 до %2, например 40 или 12.5.</translation>
    </message>
</context>
<context>
    <name>MeasurementResults</name>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Ломаная</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Окружность по диаметру</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Окружность по радиусу</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Диаметр</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Длина окружности</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Увеличение</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The picture&apos;s magnification: none is known.</extracomment>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>measured</source>
        <extracomment>The picture&apos;s magnification: found on this picture against an object of known size.</extracomment>
        <translation>измерено</translation>
    </message>
    <message>
        <source>calibrated</source>
        <extracomment>The picture&apos;s magnification: stated by its file or set by the user.</extracomment>
        <translation>откалибровано</translation>
    </message>
    <message>
        <source>Magnification Source</source>
        <translation>Источник увеличения</translation>
    </message>
    <message>
        <source>Area Unit</source>
        <translation>Единица площади</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Интервал (с):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Длительность видео (с):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Всего снимков:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Сделано:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>Время начала должно быть позже текущего системного времени!</translation>
    </message>
</context>
<context>
    <name>NameCalibrationDialog</name>
    <message>
        <source>Save as named calibration</source>
        <translation>Сохранить как именованную калибровку</translation>
    </message>
    <message>
        <source>for example: Objective 40×</source>
        <translation>например: Объектив 40×</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Примечание:</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Сплошная линия</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Штриховая линия</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Пунктирная линия</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Штрихпунктирная линия</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Штрихпунктирная с двумя точками</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Толщина линии</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Не удаётся записать файл %1: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Удаление изображений</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Вы действительно хотите удалить выбранные фотографии?</translation>
    </message>
    <message>
        <source>Movies (*.mp4)</source>
        <translation>Видео (*.mp4)</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged and could not be kept aside; only the entries that could be read are shown.</source>
        <translation>Каталог библиотеки %1 повреждён, и его не удалось сохранить отдельно; показаны только прочитанные записи.</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged; only the entries that could be read are shown. The damaged file was kept as %2.</source>
        <translation>Каталог библиотеки %1 повреждён; показаны только прочитанные записи. Повреждённый файл сохранён как %2.</translation>
    </message>
    <message>
        <source>The video %1 no longer exists.</source>
        <translation>Видео %1 больше не существует.</translation>
    </message>
    <message>
        <source>Move all %1 files of this list to the trash?</source>
        <translation>Переместить все файлы этого списка (%1) в корзину?</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash.
Delete it and the other files that cannot be moved for good? They cannot be restored.</source>
        <translation>Не удаётся переместить %1 в корзину.
Удалить его и другие такие файлы безвозвратно? Восстановить их будет невозможно.</translation>
    </message>
    <message>
        <source>These files could not be deleted and stay in the list:
%1</source>
        <translation>Не удалось удалить эти файлы, они остаются в списке:
%1</translation>
    </message>
    <message>
        <source>Focus Stack</source>
        <translation>Фокус-стекинг</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Сшить</translation>
    </message>
    <message>
        <source>Stitch Without Cropping</source>
        <translation>Сшить без обрезки</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>A file named %1 already exists in %2.
Replace it, keep both files, or skip this one?</source>
        <translation>В %2 уже есть файл с именем %1.
Заменить его, сохранить оба или пропустить этот?</translation>
    </message>
    <message>
        <source>Offline: %1 cannot be found. The entry comes back when the file does.</source>
        <translation>Недоступно: %1 не найден. Запись вернётся, когда вернётся файл.</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read; it was moved aside to %2. The library starts empty.</source>
        <translation>Каталог библиотеки %1 не является обычным файлом и не был прочитан; он отложен как %2. Библиотека начинается пустой.</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read. The library starts empty.</source>
        <translation>Каталог библиотеки %1 не является обычным файлом и не был прочитан. Библиотека начинается пустой.</translation>
    </message>
    <message>
        <source>These entries are missing or not pictures or videos, and were not saved:
%1</source>
        <translation>Эти записи отсутствуют или не являются изображениями или видео и не были сохранены:
%1</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1</source>
        <translation>Не удалось сохранить эти файлы:
%1</translation>
    </message>
    <message>
        <source>%1 is missing or not a picture or video, and was not saved.</source>
        <translation>%1 отсутствует или не является изображением или видео и не был сохранён.</translation>
    </message>
    <message>
        <source>%1 could not be saved as %2: %3</source>
        <translation>Не удалось сохранить %1 как %2: %3</translation>
    </message>
    <message>
        <source>Incomplete recording: %1 ended early. It plays up to its last complete part.</source>
        <translation>Неполная запись: %1 закончилась раньше времени. Она воспроизводится до последней полной части.</translation>
    </message>
    <message>
        <source>%1
(incomplete)</source>
        <translation>%1
(неполное)</translation>
    </message>
</context>
<context>
    <name>PhotoViewDialogs</name>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Сохранить оба</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Применить ко всем</translation>
    </message>
</context>
<context>
    <name>PictureGate</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 не существует.</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 — не обычный файл и не открывается как изображение.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 не удаётся прочитать как изображение.</translation>
    </message>
    <message>
        <source>%1 is too small: %2 x %3 pixels, less than %4 pixels on a side.</source>
        <translation>%1 слишком маленькое: %2 x %3 пикселей, меньше %4 пикселей по стороне.</translation>
    </message>
    <message>
        <source>%1 is too large: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>%1 слишком большое: %2 x %3 пикселей, больше %4 мегапикселей.</translation>
    </message>
    <message>
        <source>%1 is cut short or damaged.</source>
        <translation>%1 обрезан или повреждён.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Служба недоступна</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>У объекта QMediaPlayer нет действующей службы.
Убедитесь, что установлены модули службы мультимедиа.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Воспроизведение прервано</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Буферизация %4%</translation>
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
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущий</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующий</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Скорость воспроизведения</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
</context>
<context>
    <name>PreviewDialogs</name>
    <message>
        <source>Magnification Unknown</source>
        <translation>Увеличение неизвестно</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown, so its lengths are shown in pixels. To measure in %1, calibrate the picture on something of known length or type its magnification.</source>
        <translation>Увеличение этого изображения неизвестно, поэтому длины показаны в пикселях. Чтобы измерять в %1, откалибруйте изображение по объекту известной длины или введите его увеличение.</translation>
    </message>
    <message>
        <source>Calibrate…</source>
        <translation>Откалибровать…</translation>
    </message>
    <message>
        <source>Type magnification…</source>
        <translation>Ввести увеличение…</translation>
    </message>
</context>
<context>
    <name>PreviewToolBar</name>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>От руки</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Линия под любым углом</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Ломаная линия</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Окружность по радиусу</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Окружность по диаметру</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Угол по трём точкам</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Увеличение: </translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Свойства линии</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Цвет линии</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Свойства текста</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Выбрать шрифт</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Единицы измерения</translation>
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
        <translation>Задать увеличение</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Задать увеличение изображения</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Задать увеличение съёмки</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Сбросить увеличение</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Сбросить увеличение изображения</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Сбросить увеличение съёмки</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Именованные калибровки</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Задать увеличение изображения</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Задать увеличение съёмки</translation>
    </message>
    <message>
        <source>Image Preview</source>
        <translation>Просмотр изображения</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Масштаб просмотра</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Копировать файл</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущее</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующее</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Увеличение</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1. %2 was not applied.</source>
        <translation>Файл этого изображения может хранить увеличение не более %1. Увеличение %2 не применено.</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>Фотографии могут хранить увеличение не более %1. Увеличение %2 не применено.</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1.</source>
        <translation>Файл этого изображения может хранить увеличение не более %1.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Сохранено в %1</translation>
    </message>
    <message>
        <source>The picture could not be saved to
%1
%2</source>
        <translation>Не удалось сохранить изображение в
%1
%2</translation>
    </message>
    <message>
        <source>This file type cannot be written.</source>
        <translation>Этот тип файла не поддерживается для записи.</translation>
    </message>
    <message>
        <source>Picture copied to the clipboard</source>
        <translation>Изображение скопировано в буфер обмена</translation>
    </message>
    <message>
        <source>File copied to the clipboard</source>
        <translation>Файл скопирован в буфер обмена</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>Для калибровки нужна единица длины: длина в пикселях ничего не говорит о размере объекта. Сначала выберите mm, cm или inch в меню единиц измерения.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>%1, %2 px (%3, %4)  RGB %5, %6, %7</source>
        <translation>%1, %2 пикс. (%3, %4)  RGB %5, %6, %7</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Аннотация</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Масштабная линейка</translation>
    </message>
    <message>
        <source>Scale Bar Position</source>
        <translation>Положение масштабной линейки</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Справа внизу</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Слева внизу</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Справа вверху</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Слева вверху</translation>
    </message>
    <message>
        <source>Label Below the Bar</source>
        <translation>Подпись под линейкой</translation>
    </message>
    <message>
        <source>Results Table</source>
        <translation>Таблица результатов</translation>
    </message>
    <message>
        <source>Export Results…</source>
        <translation>Экспорт результатов…</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Копировать результаты</translation>
    </message>
    <message>
        <source>No scale bar: the picture&apos;s magnification is unknown. Calibrate the picture or set its magnification first.</source>
        <translation>Нет масштабной линейки: увеличение изображения неизвестно. Сначала откалибруйте изображение или задайте его увеличение.</translation>
    </message>
    <message>
        <source>The picture has a scale bar already.</source>
        <translation>На изображении уже есть масштабная линейка.</translation>
    </message>
    <message>
        <source>Scale bar of %1 added.</source>
        <translation>Добавлена масштабная линейка %1.</translation>
    </message>
    <message>
        <source>The scale bar is hidden while the picture&apos;s magnification is unknown.</source>
        <translation>Масштабная линейка скрыта, пока увеличение изображения неизвестно.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives this picture a magnification below 1 (%2); it was not applied.</source>
        <translation>Калибровка «%1» даёт этому изображению увеличение меньше 1 (%2); она не применена.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to this picture&apos;s %3 pixels: magnification %4.</source>
        <translation>Калибровка «%1» сделана при ширине %2 пикселей; пересчитано на %3 пикселей этого изображения: увеличение %4.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>Калибровка «%1» применена: увеличение %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>%1 files cannot store the picture&apos;s magnification.</source>
        <translation>Файлы %1 не могут хранить увеличение изображения.</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2; this picture&apos;s is %3.</source>
        <translation>Файлы %1 могут хранить увеличение не более %2; у этого изображения %3.</translation>
    </message>
    <message>
        <source>Formats that keep it: %1.</source>
        <translation>Форматы, которые его сохраняют: %1.</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~%1)</source>
        <translation>Введите точное увеличение, иначе результаты измерений будут неверны!

 Задайте увеличение:(1.00~%1)</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown. Calibrate it or set its magnification to measure in %1.</source>
        <translation>Увеличение этого изображения неизвестно. Откалибруйте его или задайте увеличение, чтобы измерять в %1.</translation>
    </message>
    <message>
        <source>Uncalibrated: lengths in pixels</source>
        <translation>Не откалибровано: длины в пикселях</translation>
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
        <translation>Изображение было изменено.
Сохранить изменения?</translation>
    </message>
</context>
<context>
    <name>ResultsDock</name>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Measurements made on the picture are listed here.</source>
        <translation>Здесь перечислены измерения, сделанные на изображении.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Величина</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Станд. откл.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Экспорт CSV…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Копировать таблицу</translation>
    </message>
    <message>
        <source>CSV, comma-separated (*.csv)</source>
        <translation>CSV, через запятую (*.csv)</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Экспорт результатов</translation>
    </message>
    <message>
        <source>Results saved to %1</source>
        <translation>Результаты сохранены в %1</translation>
    </message>
    <message>
        <source>The results could not be saved to
%1
%2</source>
        <translation>Не удалось сохранить результаты в
%1
%2</translation>
    </message>
    <message>
        <source>Results copied to the clipboard</source>
        <translation>Результаты скопированы в буфер обмена</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation>десятичная запятая</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>десятичная точка</translation>
    </message>
    <message>
        <source>CSV, semicolon, %1 (%2) (*.csv)</source>
        <extracomment>%1 is &quot;decimal comma&quot; or &quot;decimal point&quot;, %2 the language&apos;s own name (&quot;Deutsch&quot;).</extracomment>
        <translation>CSV, точка с запятой, %1 (%2) (*.csv)</translation>
    </message>
</context>
<context>
    <name>SafePicture</name>
    <message>
        <source>%1 does not exist any more.</source>
        <translation>Файл %1 больше не существует.</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 не является обычным файлом и не открывается как изображение.</translation>
    </message>
    <message>
        <source>%1 is empty, damaged or not a picture this program can read.</source>
        <translation>Файл %1 пуст, повреждён или не является изображением, которое может прочитать эта программа.</translation>
    </message>
    <message>
        <source>%1 is too large to show: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>Файл %1 слишком велик для показа: %2 x %3 пикселей, больше %4 мегапикселей.</translation>
    </message>
    <message>
        <source>%1 is cut short; only part of the picture can be shown.</source>
        <translation>Файл %1 обрезан; можно показать только часть изображения.</translation>
    </message>
</context>
</TS>
