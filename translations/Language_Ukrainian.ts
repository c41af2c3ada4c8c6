<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en_US">
<context>
    <name>CalibrationManagerDialog</name>
    <message>
        <source>Calibrations (*.json)</source>
        <translation>Калібрування (*.json)</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Іменовані калібрування</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Збільшення</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Роздільна здатність</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Нотатка</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Перейменувати…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Імпорт…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Експорт…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>Перейменувати калібрування</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Нова назва:</translation>
    </message>
    <message>
        <source>Delete the calibration &quot;%1&quot;?</source>
        <translation>Видалити калібрування «%1»?</translation>
    </message>
    <message>
        <source>Import Calibrations</source>
        <translation>Імпорт калібрувань</translation>
    </message>
    <message>
        <source>Export Calibrations</source>
        <translation>Експорт калібрувань</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It is left as it is; before a calibration is saved, it is kept as %3.</source>
        <translation>Файл калібрувань %1 не вдається прочитати (%2). Його залишено без змін; перед збереженням калібрування його буде збережено як %3.</translation>
    </message>
    <message>
        <source>The calibrations file cannot be read</source>
        <translation>Файл калібрувань не вдається прочитати</translation>
    </message>
    <message>
        <source>No named calibrations</source>
        <translation>Немає іменованих калібрувань</translation>
    </message>
    <message>
        <source>Manage Calibrations…</source>
        <translation>Керування калібруваннями…</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It was moved aside as %3.</source>
        <translation>Не вдається прочитати файл калібрувань %1 (%2). Його відкладено як %3.</translation>
    </message>
</context>
<context>
    <name>CalibrationStore</name>
    <message>
        <source>not valid JSON at byte %1: %2</source>
        <translation>недійсний JSON у байті %1: %2</translation>
    </message>
    <message>
        <source>not a calibrations file</source>
        <translation>це не файл калібрувань</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>записаний новішою версією програми</translation>
    </message>
    <message>
        <source>no list of calibrations</source>
        <translation>немає списку калібрувань</translation>
    </message>
    <message>
        <source>entry %1 has no name or no valid magnification</source>
        <translation>запис %1 не має назви або дійсного збільшення</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>файл завеликий</translation>
    </message>
    <message>
        <source>The damaged calibrations file %1 could not be kept aside, so it was not replaced.</source>
        <translation>Пошкоджений файл калібрувань %1 не вдалося відкласти, тому його не замінено.</translation>
    </message>
    <message>
        <source>The calibrations could not be saved to %1: %2</source>
        <translation>Не вдалося зберегти калібрування в %1: %2</translation>
    </message>
    <message>
        <source>A calibration needs a name and a magnification of at least 1.</source>
        <translation>Калібруванню потрібні назва і збільшення не менше 1.</translation>
    </message>
    <message>
        <source>A calibration needs a name.</source>
        <translation>Калібруванню потрібна назва.</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;.</source>
        <translation>Калібрування з назвою «%1» вже існує.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>Не вдалося відкрити %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no calibrations: %2</source>
        <translation>%1 не містить калібрувань: %2</translation>
    </message>
    <message>
        <source>The calibrations could not be exported to %1: %2</source>
        <translation>Не вдалося експортувати калібрування в %1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не звичайний файл</translation>
    </message>
</context>
<context>
    <name>CameraControlsDialog</name>
    <message>
        <source>Camera Controls</source>
        <translation>Налаштування камери</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Скинути до типових значень</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>Камеру не під&apos;єднано.</translation>
    </message>
    <message>
        <source>This camera offers no controls.</source>
        <translation>Ця камера не має параметрів для налаштування.</translation>
    </message>
    <message>
        <source>Read only: the camera sets this itself.</source>
        <translation>Лише читання: це значення камера встановлює сама.</translation>
    </message>
    <message>
        <source>Inactive: an automatic setting of the camera is in charge.</source>
        <translation>Неактивно: цим значенням керує автоматичне налаштування камери.</translation>
    </message>
    <message>
        <source>The camera refused &quot;%1&quot; (%2).</source>
        <translation>Камера відхилила &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>The camera refused %1 for &quot;%2&quot; (%3); it keeps %4.</source>
        <translation>Камера відхилила значення %1 для &quot;%2&quot; (%3); залишається %4.</translation>
    </message>
    <message>
        <source>The camera kept its own value for: %1.</source>
        <translation>Камера зберегла власне значення для: %1.</translation>
    </message>
</context>
<context>
    <name>Composite</name>
    <message>
        <source>Focus stacking needs %1 to %2 photos; %3 were given.</source>
        <translation>Для фокус-стекінгу потрібно від %1 до %2 фотографій; вказано %3.</translation>
    </message>
    <message>
        <source>Stitching needs %1 to %2 photos; %3 were given.</source>
        <translation>Для зшивання потрібно від %1 до %2 фотографій; вказано %3.</translation>
    </message>
    <message>
        <source>No output file was named.</source>
        <translation>Вихідний файл не вказано.</translation>
    </message>
    <message>
        <source>%1: the result can be written as .jpg, .png, .tif or .bmp only.</source>
        <translation>%1: результат можна записати лише як .jpg, .png, .tif або .bmp.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>Папка файлу %1 не існує.</translation>
    </message>
    <message>
        <source>The result %1 would replace one of the photos.</source>
        <translation>Результат %1 замінив би одну з фотографій.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 не вдається прочитати як зображення.</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels, but %4 is %5 x %6: focus stacking needs photos of one size.</source>
        <translation>%1 має розмір %2 x %3 пікселів, а %4 — %5 x %6: для фокус-стекінгу потрібні фотографії одного розміру.</translation>
    </message>
    <message>
        <source>The photos carry different magnifications; the result carries that of %1.</source>
        <translation>Фотографії мають різне збільшення; результат отримує збільшення %1.</translation>
    </message>
    <message>
        <source>The result could not be encoded for %1.</source>
        <translation>Не вдалося закодувати результат для %1.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be processed: %2</source>
        <translation>Не вдалося обробити %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be aligned with %2: it does not seem to show the same scene.</source>
        <translation>%1 не вдалося вирівняти за %2: схоже, на ній інша сцена.</translation>
    </message>
    <message>
        <source>Merging photo %1 of %2</source>
        <translation>Об&apos;єднання фотографії %1 з %2</translation>
    </message>
    <message>
        <source>Aligning photo %1 of %2</source>
        <translation>Вирівнювання фотографії %1 з %2</translation>
    </message>
    <message>
        <source>Composing the result</source>
        <translation>Складання результату</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Reading photo %1 of %2</source>
        <translation>Читання фотографії %1 з %2</translation>
    </message>
    <message>
        <source>Matching photos: pair %1 of %2</source>
        <translation>Зіставлення фотографій: пара %1 з %2</translation>
    </message>
    <message>
        <source>No photo shares enough detail with another to be placed; neighbouring photos should overlap by 15 % or more. Not placed: %1.</source>
        <translation>Жодна фотографія не має достатньо спільних деталей з іншою, щоб її розмістити; сусідні фотографії мають перекриватися на 15 % або більше. Не розміщено: %1.</translation>
    </message>
    <message>
        <source>These photos could not be placed: they do not share enough detail with the others (neighbouring photos should overlap by 15 % or more): %1.</source>
        <translation>Ці фотографії не вдалося розмістити: вони мають замало спільних деталей з іншими (сусідні фотографії мають перекриватися на 15 % або більше): %1.</translation>
    </message>
    <message>
        <source>Blending photo %1 of %2</source>
        <translation>Змішування фотографії %1 з %2</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2, but the photos carry %3. Write the result as %4.</source>
        <translation>Файли %1 можуть зберігати збільшення не більше %2, а у фотографій %3. Збережіть результат як %4.</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1.</source>
        <translation>Не вдалося зберегти збільшення в %1.</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>недостатньо пам&apos;яті</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1: помилка: %2</translation>
    </message>
    <message>
        <source>Reading the photos</source>
        <translation>Читання фотографій</translation>
    </message>
</context>
<context>
    <name>CompositeRun</name>
    <message>
        <source>Focus Stack</source>
        <translation>Фокус-стекінг</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Зшити</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Скасування</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Натисніть Esc, щоб вийти з повноекранного режиму</translation>
    </message>
</context>
<context>
    <name>GlobalSettings</name>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Налаштування збільшення</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Одиниця:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Фактичний розмір:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Скориговане збільшення:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Використовувати нове збільшення для вимірювань</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Measured length:</source>
        <translation>Виміряна довжина:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>Для калібрування потрібна одиниця довжини: довжина в пікселях нічого не говорить про розмір об&apos;єкта. Спочатку виберіть mm, cm або inch у меню одиниць вимірювання.</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. Uncheck &quot;Use adjusted mag. as measure mag.&quot; to use it for this picture only.</source>
        <translation>Фотографії можуть зберігати збільшення не більше %1. Зніміть позначку &quot;Використовувати нове збільшення для вимірювань&quot;, щоб застосувати його лише до цього зображення.</translation>
    </message>
    <message>
        <source>Save as named calibration…</source>
        <translation>Зберегти як іменоване калібрування…</translation>
    </message>
    <message>
        <source>Saved as named calibration &quot;%1&quot;.</source>
        <translation>Збережено як іменоване калібрування «%1».</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;. Replace it?</source>
        <translation>Калібрування з назвою «%1» вже існує. Замінити?</translation>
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
        <translation>Відео</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Роздільна здатність</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Дата/час</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Перехрестя</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Зйомка</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Тека фотографій</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Тека відео</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Про програму...</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Повноекранний режим</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімк.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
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
        <translation>Не вдалося зберегти фотографію в
%1
Переконайтеся, що тека існує і ви маєте право запису до неї.</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
Please check that the folder exists and that you may write to it.</source>
        <translation>Не вдалося записати відео в
%1
Переконайтеся, що тека існує і ви маєте право запису до неї.</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Вибір зображень</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>Файли JPEG (*.jpg);;Файли PNG (*.png)</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Збільшення</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Збережене збільшення не знайдено,
спочатку виконайте калібрування!</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Збільшення: </translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>Пристрій не виявлено. Під&apos;єднайте мікроскоп безпосередньо до USB-порту комп&apos;ютера!</translation>
    </message>
    <message>
        <source>The microscope was found, but its camera could not be opened.
Please check that you may use the camera (membership of the &quot;video&quot; group) and that no other program is using it.</source>
        <translation>Мікроскоп знайдено, але його камеру не вдалося відкрити.
Переконайтеся, що ви маєте доступ до камери (членство в групі &quot;video&quot;) і що її не використовує інша програма.</translation>
    </message>
    <message>
        <source>A video is already being recorded, so the timed clip was not started.</source>
        <translation>Уже триває запис відео, тому запланований кліп не запущено.</translation>
    </message>
    <message>
        <source>These files are not pictures this program can read and were not imported:
%1</source>
        <translation>Ці файли не є зображеннями, які може прочитати програма, і їх не імпортовано:
%1</translation>
    </message>
    <message>
        <source>These pictures could not be copied into the photo folder %1:
%2</source>
        <translation>Не вдалося скопіювати ці зображення до теки фото %1:
%2</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>Фотографії можуть зберігати збільшення не більше %1. Збільшення %2 не застосовано.</translation>
    </message>
    <message>
        <source>Photo saved: %1</source>
        <translation>Фото збережено: %1</translation>
    </message>
    <message>
        <source>Recording %1 - %2</source>
        <translation>Запис %1 - %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Current folder: %1</source>
        <translation>Поточна тека: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a video or a picture.</source>
        <translation>Не вдалося відкрити файл %1 як відео або зображення.</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Джерело: %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Camera Controls…</source>
        <translation>Налаштування камери…</translation>
    </message>
    <message>
        <source>%1 could not be opened: you are not allowed to use the camera.
Add your user to the &quot;video&quot; group (sudo adduser $USER video), then log in again.</source>
        <translation>Не вдалося відкрити %1: у вас немає дозволу на використання камери.
Додайте свого користувача до групи &quot;video&quot; (sudo adduser $USER video), а потім увійдіть у систему знову.</translation>
    </message>
    <message>
        <source>%1 could not be opened: another program is using it.
Close that program; the picture appears here by itself.</source>
        <translation>Не вдалося відкрити %1: пристрій використовує інша програма.
Закрийте цю програму; зображення з&apos;явиться тут автоматично.</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is no longer connected.
Plug it in again; the picture appears here by itself.</source>
        <translation>Не вдалося відкрити %1: пристрій більше не під&apos;єднано.
Під&apos;єднайте його знову; зображення з&apos;явиться тут автоматично.</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Камеру не знайдено</translation>
    </message>
    <message>
        <source>Stop the recording before choosing another camera.</source>
        <translation>Зупиніть запис, перш ніж вибрати іншу камеру.</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Частота кадрів</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Масштабна лінійка</translation>
    </message>
    <message>
        <source>Show in Live View</source>
        <translation>Показувати в живому зображенні</translation>
    </message>
    <message>
        <source>Burn into Photos</source>
        <translation>Впечатувати у фотографії</translation>
    </message>
    <message>
        <source>Named calibrations</source>
        <translation>Іменовані калібрування</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Іменовані калібрування</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives the camera&apos;s picture a magnification of %2, which a photo cannot carry (1 to %3). It was not applied.</source>
        <translation>Калібрування «%1» дає зображенню камери збільшення %2, якого фотографія не може зберігати (від 1 до %3). Його не застосовано.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to the camera&apos;s %3 pixels: magnification %4.</source>
        <translation>Калібрування «%1» зроблено при ширині %2 пікселів; перераховано на %3 пікселів камери: збільшення %4.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>Калібрування «%1» застосовано: збільшення %2.</translation>
    </message>
    <message>
        <source>Making thumbnails: %1 of %2</source>
        <translation>Створення мініатюр: %1 з %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read in full: default settings are used in place of what is unreadable or out of range. The file is left as it is until you change a setting.</source>
        <translation>Файл налаштувань %1 не вдалося прочитати повністю: замість нечитабельних значень і значень поза допустимим діапазоном використано типові налаштування. Файл залишається без змін, доки ви не зміните якесь налаштування.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1 (a folder in its place, a full disk or no permission).</source>
        <translation>Не вдається зберегти налаштування в %1 (на його місці тека, диск заповнено або немає дозволу).</translation>
    </message>
    <message>
        <source>Photo saved: %1. The photo folder %2 did not exist and was made.</source>
        <translation>Фото збережено: %1. Теки для фото %2 не було, її створено.</translation>
    </message>
    <message>
        <source>The video folder %1 did not exist and was made.</source>
        <translation>Теки для відео %1 не було, її створено.</translation>
    </message>
    <message>
        <source>The photo folder %1 did not exist and was made.</source>
        <translation>Теки для фото %1 не було, її створено.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) or video(s) missing from the library were found in the media folders and listed again.</source>
        <translation>
            <numerusform>У теках знайдено %n фото чи відео, якого не було в бібліотеці; його знову додано.</numerusform>
            <numerusform>У теках знайдено %n фото чи відео, яких не було в бібліотеці; їх знову додано.</numerusform>
            <numerusform>У теках знайдено %n фото чи відео, яких не було в бібліотеці; їх знову додано.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n library entries are offline because their files cannot be found: %1</source>
        <translation>
            <numerusform>%n запис бібліотеки недоступний: його файл не знайдено: %1</numerusform>
            <numerusform>%n записи бібліотеки недоступні: їхні файли не знайдено: %1</numerusform>
            <numerusform>%n записів бібліотеки недоступні: їхні файли не знайдено: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read. Default settings are used, and they cannot be saved until it is removed.</source>
        <translation>Файл налаштувань %1 не є звичайним файлом і не був прочитаний. Використовуються типові налаштування; зберегти їх можна буде лише після його вилучення.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read; it was moved aside to %2. Default settings are used.</source>
        <translation>Файл налаштувань %1 не є звичайним файлом і не був прочитаний; його відкладено як %2. Використовуються типові налаштування.</translation>
    </message>
    <message>
        <source>The video&apos;s snapshot %1 could not be saved: %2</source>
        <translation>Не вдалося зберегти знімок %1 відео: %2</translation>
    </message>
    <message>
        <source>The recording %1 stopped early:
%2
The video keeps what was recorded until then.</source>
        <translation>Запис %1 перервався завчасно:
%2
Відео містить усе, що було записано до цього моменту.</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
%2</source>
        <translation>Не вдалося записати відео до
%1
%2</translation>
    </message>
    <message>
        <source>Recording %1 · %2 fps - %3</source>
        <translation>Запис %1 · %2 кадр/с - %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a magnification. Type a number from 1 to %2, for example 40 or 12.5.</source>
        <translation>«%1» — це не збільшення. Введіть число від 1 до %2, наприклад 40 або 12.5.</translation>
    </message>
</context>
<context>
    <name>MeasurementResults</name>
    <message>
        <source>Line</source>
        <translation>Лінія</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Ламана</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Коло за діаметром</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Коло за радіусом</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Кут</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Довжина</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Діаметр</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радіус</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Довжина кола</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площа</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Зображення</translation>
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
        <translation>Одиниця</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Збільшення</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The picture&apos;s magnification: none is known.</extracomment>
        <translation>невідомо</translation>
    </message>
    <message>
        <source>measured</source>
        <extracomment>The picture&apos;s magnification: found on this picture against an object of known size.</extracomment>
        <translation>виміряно</translation>
    </message>
    <message>
        <source>calibrated</source>
        <extracomment>The picture&apos;s magnification: stated by its file or set by the user.</extracomment>
        <translation>відкалібровано</translation>
    </message>
    <message>
        <source>Magnification Source</source>
        <translation>Джерело збільшення</translation>
    </message>
    <message>
        <source>Area Unit</source>
        <translation>Одиниця площі</translation>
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
        <translation>Відео</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Час початку</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Інтервал (с):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Тривалість відео (с):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Усього знімків:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Зроблено:</translation>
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
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>Час початку має бути пізнішим за поточний системний час!</translation>
    </message>
</context>
<context>
    <name>NameCalibrationDialog</name>
    <message>
        <source>Save as named calibration</source>
        <translation>Зберегти як іменоване калібрування</translation>
    </message>
    <message>
        <source>for example: Objective 40×</source>
        <translation>наприклад: Об&apos;єктив 40×</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Примітка:</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Суцільна лінія</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Штрихова лінія</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Пунктирна лінія</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Штрихпунктирна лінія</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Штрихпунктирна з двома точками</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Товщина лінії</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Зберегти все</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Видалити все</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Не вдається записати файл %1: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Вилучення зображень</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Ви справді бажаєте вилучити вибрані фотографії?</translation>
    </message>
    <message>
        <source>Movies (*.mp4)</source>
        <translation>Відео (*.mp4)</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Бібліотека</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged and could not be kept aside; only the entries that could be read are shown.</source>
        <translation>Каталог бібліотеки %1 пошкоджено, і його не вдалося зберегти окремо; показано лише прочитані записи.</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged; only the entries that could be read are shown. The damaged file was kept as %2.</source>
        <translation>Каталог бібліотеки %1 пошкоджено; показано лише прочитані записи. Пошкоджений файл збережено як %2.</translation>
    </message>
    <message>
        <source>The video %1 no longer exists.</source>
        <translation>Відео %1 більше не існує.</translation>
    </message>
    <message>
        <source>Move all %1 files of this list to the trash?</source>
        <translation>Перемістити всі файли цього списку (%1) до смітника?</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash.
Delete it and the other files that cannot be moved for good? They cannot be restored.</source>
        <translation>Неможливо перемістити %1 до смітника.
Видалити його та інші такі файли назавжди? Відновити їх буде неможливо.</translation>
    </message>
    <message>
        <source>These files could not be deleted and stay in the list:
%1</source>
        <translation>Не вдалося видалити ці файли, вони лишаються у списку:
%1</translation>
    </message>
    <message>
        <source>Focus Stack</source>
        <translation>Фокус-стекінг</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Зшити</translation>
    </message>
    <message>
        <source>Stitch Without Cropping</source>
        <translation>Зшити без обрізання</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не звичайний файл</translation>
    </message>
    <message>
        <source>A file named %1 already exists in %2.
Replace it, keep both files, or skip this one?</source>
        <translation>У %2 вже є файл з назвою %1.
Замінити його, зберегти обидва чи пропустити цей?</translation>
    </message>
    <message>
        <source>Offline: %1 cannot be found. The entry comes back when the file does.</source>
        <translation>Недоступно: %1 не знайдено. Запис повернеться, коли повернеться файл.</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read; it was moved aside to %2. The library starts empty.</source>
        <translation>Каталог бібліотеки %1 не є звичайним файлом і не був прочитаний; його відкладено як %2. Бібліотека починається порожньою.</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read. The library starts empty.</source>
        <translation>Каталог бібліотеки %1 не є звичайним файлом і не був прочитаний. Бібліотека починається порожньою.</translation>
    </message>
    <message>
        <source>These entries are missing or not pictures or videos, and were not saved:
%1</source>
        <translation>Ці записи відсутні або не є зображеннями чи відео і не були збережені:
%1</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1</source>
        <translation>Не вдалося зберегти ці файли:
%1</translation>
    </message>
    <message>
        <source>%1 is missing or not a picture or video, and was not saved.</source>
        <translation>%1 відсутній або не є зображенням чи відео і не був збережений.</translation>
    </message>
    <message>
        <source>%1 could not be saved as %2: %3</source>
        <translation>Не вдалося зберегти %1 як %2: %3</translation>
    </message>
    <message>
        <source>Incomplete recording: %1 ended early. It plays up to its last complete part.</source>
        <translation>Неповний запис: %1 закінчився завчасно. Він відтворюється до останньої повної частини.</translation>
    </message>
    <message>
        <source>%1
(incomplete)</source>
        <translation>%1
(неповне)</translation>
    </message>
</context>
<context>
    <name>PhotoViewDialogs</name>
    <message>
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Зберегти обидва</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Застосувати до всіх</translation>
    </message>
</context>
<context>
    <name>PictureGate</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 не існує.</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 — не звичайний файл і не відкривається як зображення.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 не вдається прочитати як зображення.</translation>
    </message>
    <message>
        <source>%1 is too small: %2 x %3 pixels, less than %4 pixels on a side.</source>
        <translation>%1 замале: %2 x %3 пікселів, менше %4 пікселів на сторону.</translation>
    </message>
    <message>
        <source>%1 is too large: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>%1 завелике: %2 x %3 пікселів, більше %4 мегапікселів.</translation>
    </message>
    <message>
        <source>%1 is cut short or damaged.</source>
        <translation>%1 обрізаний або пошкоджений.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Повноекранний режим</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Служба недоступна</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>Об&apos;єкт QMediaPlayer не має дійсної служби.
Переконайтеся, що встановлено модулі служби мультимедіа.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Завантаження...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Відтворення перервано</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Буферизація %4%</translation>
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
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Попередній</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Наступний</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Швидкість відтворення</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Увімкнути звук</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Вимкнути звук</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Гучність</translation>
    </message>
</context>
<context>
    <name>PreviewDialogs</name>
    <message>
        <source>Magnification Unknown</source>
        <translation>Збільшення невідоме</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown, so its lengths are shown in pixels. To measure in %1, calibrate the picture on something of known length or type its magnification.</source>
        <translation>Збільшення цього зображення невідоме, тому довжини показано в пікселях. Щоб вимірювати в %1, відкалібруйте зображення за об&apos;єктом відомої довжини або введіть його збільшення.</translation>
    </message>
    <message>
        <source>Calibrate…</source>
        <translation>Відкалібрувати…</translation>
    </message>
    <message>
        <source>Type magnification…</source>
        <translation>Ввести збільшення…</translation>
    </message>
</context>
<context>
    <name>PreviewToolBar</name>
    <message>
        <source>Line</source>
        <translation>Лінія</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрілка</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Від руки</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямокутник</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Малювання</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Нотатка</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Лінія під довільним кутом</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Ламана лінія</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Коло за радіусом</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Коло за діаметром</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Кут за трьома точками</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калібрування</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагування</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Збільшення: </translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Властивості лінії</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Колір лінії</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Властивості тексту</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Вибрати шрифт</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Колір тексту</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Одиниці вимірювання</translation>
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
        <translation>Задати збільшення</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Задати збільшення зображення</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Задати збільшення зйомки</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Скинути збільшення</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Скинути збільшення зображення</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Скинути збільшення зйомки</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>Іменовані калібрування</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Задати збільшення зображення</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Задати збільшення зйомки</translation>
    </message>
    <message>
        <source>Image Preview</source>
        <translation>Перегляд зображення</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Масштаб перегляду</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Інструменти</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копіювати до буфера обміну</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Копіювати файл</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Попереднє</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Наступне</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калібрування</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Збільшення</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1. %2 was not applied.</source>
        <translation>Файл цього зображення може зберігати збільшення не більше %1. Збільшення %2 не застосовано.</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>Фотографії можуть зберігати збільшення не більше %1. Збільшення %2 не застосовано.</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1.</source>
        <translation>Файл цього зображення може зберігати збільшення не більше %1.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Збережено в %1</translation>
    </message>
    <message>
        <source>The picture could not be saved to
%1
%2</source>
        <translation>Не вдалося зберегти зображення в
%1
%2</translation>
    </message>
    <message>
        <source>This file type cannot be written.</source>
        <translation>Цей тип файлу неможливо записати.</translation>
    </message>
    <message>
        <source>Picture copied to the clipboard</source>
        <translation>Зображення скопійовано до буфера обміну</translation>
    </message>
    <message>
        <source>File copied to the clipboard</source>
        <translation>Файл скопійовано до буфера обміну</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>Для калібрування потрібна одиниця довжини: довжина в пікселях нічого не говорить про розмір об&apos;єкта. Спочатку виберіть mm, cm або inch у меню одиниць вимірювання.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>За розміром вікна</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>%1, %2 px (%3, %4)  RGB %5, %6, %7</source>
        <translation>%1, %2 пікс. (%3, %4)  RGB %5, %6, %7</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Анотація</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Масштабна лінійка</translation>
    </message>
    <message>
        <source>Scale Bar Position</source>
        <translation>Положення масштабної лінійки</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Праворуч унизу</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Ліворуч унизу</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Праворуч угорі</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Ліворуч угорі</translation>
    </message>
    <message>
        <source>Label Below the Bar</source>
        <translation>Підпис під лінійкою</translation>
    </message>
    <message>
        <source>Results Table</source>
        <translation>Таблиця результатів</translation>
    </message>
    <message>
        <source>Export Results…</source>
        <translation>Експорт результатів…</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Копіювати результати</translation>
    </message>
    <message>
        <source>No scale bar: the picture&apos;s magnification is unknown. Calibrate the picture or set its magnification first.</source>
        <translation>Немає масштабної лінійки: збільшення зображення невідоме. Спочатку відкалібруйте зображення або задайте його збільшення.</translation>
    </message>
    <message>
        <source>The picture has a scale bar already.</source>
        <translation>На зображенні вже є масштабна лінійка.</translation>
    </message>
    <message>
        <source>Scale bar of %1 added.</source>
        <translation>Додано масштабну лінійку %1.</translation>
    </message>
    <message>
        <source>The scale bar is hidden while the picture&apos;s magnification is unknown.</source>
        <translation>Масштабну лінійку приховано, поки збільшення зображення невідоме.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives this picture a magnification below 1 (%2); it was not applied.</source>
        <translation>Калібрування «%1» дає цьому зображенню збільшення менше 1 (%2); його не застосовано.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to this picture&apos;s %3 pixels: magnification %4.</source>
        <translation>Калібрування «%1» зроблено при ширині %2 пікселів; перераховано на %3 пікселів цього зображення: збільшення %4.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>Калібрування «%1» застосовано: збільшення %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>%1 files cannot store the picture&apos;s magnification.</source>
        <translation>Файли %1 не можуть зберігати збільшення зображення.</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2; this picture&apos;s is %3.</source>
        <translation>Файли %1 можуть зберігати збільшення не більше %2; у цього зображення %3.</translation>
    </message>
    <message>
        <source>Formats that keep it: %1.</source>
        <translation>Формати, які його зберігають: %1.</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~%1)</source>
        <translation>Введіть точне збільшення, інакше результати вимірювань будуть неправильними!

 Задайте збільшення:(1.00~%1)</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown. Calibrate it or set its magnification to measure in %1.</source>
        <translation>Збільшення цього зображення невідоме. Відкалібруйте його або задайте збільшення, щоб вимірювати в %1.</translation>
    </message>
    <message>
        <source>Uncalibrated: lengths in pixels</source>
        <translation>Не відкалібровано: довжини в пікселях</translation>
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
        <translation>Зображення змінено.
Зберегти зміни?</translation>
    </message>
</context>
<context>
    <name>ResultsDock</name>
    <message>
        <source>Results</source>
        <translation>Результати</translation>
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
        <translation>Одиниця</translation>
    </message>
    <message>
        <source>Measurements made on the picture are listed here.</source>
        <translation>Тут перелічено вимірювання, зроблені на зображенні.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Підсумок</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Величина</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Кількість</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Середнє</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Станд. відх.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мін.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Експорт CSV…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Копіювати таблицю</translation>
    </message>
    <message>
        <source>CSV, comma-separated (*.csv)</source>
        <translation>CSV, через кому (*.csv)</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Експорт результатів</translation>
    </message>
    <message>
        <source>Results saved to %1</source>
        <translation>Результати збережено в %1</translation>
    </message>
    <message>
        <source>The results could not be saved to
%1
%2</source>
        <translation>Не вдалося зберегти результати в
%1
%2</translation>
    </message>
    <message>
        <source>Results copied to the clipboard</source>
        <translation>Результати скопійовано в буфер обміну</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation>десяткова кома</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>десяткова крапка</translation>
    </message>
    <message>
        <source>CSV, semicolon, %1 (%2) (*.csv)</source>
        <extracomment>%1 is &quot;decimal comma&quot; or &quot;decimal point&quot;, %2 the language&apos;s own name (&quot;Deutsch&quot;).</extracomment>
        <translation>CSV, крапка з комою, %1 (%2) (*.csv)</translation>
    </message>
</context>
<context>
    <name>SafePicture</name>
    <message>
        <source>%1 does not exist any more.</source>
        <translation>Файл %1 більше не існує.</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 не є звичайним файлом і не відкривається як зображення.</translation>
    </message>
    <message>
        <source>%1 is empty, damaged or not a picture this program can read.</source>
        <translation>Файл %1 порожній, пошкоджений або не є зображенням, яке може прочитати ця програма.</translation>
    </message>
    <message>
        <source>%1 is too large to show: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>Файл %1 завеликий для показу: %2 x %3 пікселів, більше ніж %4 мегапікселів.</translation>
    </message>
    <message>
        <source>%1 is cut short; only part of the picture can be shown.</source>
        <translation>Файл %1 обрізано; можна показати лише частину зображення.</translation>
    </message>
</context>
</TS>
