<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AtomicFile</name>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>файл защищён от записи</translation>
    </message>
    <message>
        <source>a link to a file that does not exist</source>
        <translation>ссылка на несуществующий файл</translation>
    </message>
    <message>
        <source>a loop of links</source>
        <translation>ссылки образуют петлю</translation>
    </message>
    <message>
        <source>a link of another user in a folder shared by all</source>
        <translation>ссылка другого пользователя в общей папке</translation>
    </message>
    <message>
        <source>the file&apos;s owner and group cannot be kept (%1)</source>
        <translation>владельца и группу файла нельзя сохранить (%1)</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>ошибка записи</translation>
    </message>
</context>
<context>
    <name>BoundedFile</name>
    <message>
        <source>a folder, not a file</source>
        <translation>папка, а не файл</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>длиннее %1 байт</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>ошибка чтения</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 указан больше одного раза</translation>
    </message>
    <message>
        <source>%1 needs a value (%2), not an empty text</source>
        <translation>%1 требует значения (%2), а не пустого текста</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <translation>%1 указывается только с %2</translation>
    </message>
    <message>
        <source>--render takes %1, not &apos;%2&apos;</source>
        <translation>--render принимает %1, а не «%2»</translation>
    </message>
    <message>
        <source>--render needs -o OUT.%1</source>
        <translation>--render требует -o OUT.%1</translation>
    </message>
    <message>
        <source>%1 goes with -o OUT.%2</source>
        <translation>%1 указывается только с -o OUT.%2</translation>
    </message>
    <message>
        <source>%1 wants device pixels per pixel from 1 to 4, e.g. 2, not &apos;%2&apos;</source>
        <translation>%1 принимает число пикселей устройства на пиксель от 1 до 4, например 2, а не «%2»</translation>
    </message>
    <message>
        <source>--render needs --size WxH</source>
        <translation>--render требует --size ШxВ</translation>
    </message>
    <message>
        <source>--size wants WIDTHxHEIGHT in pixels, e.g. 1024x700, not &apos;%1&apos;</source>
        <translation>--size принимает ШИРИНАxВЫСОТА в пикселях, например 1024x700, а не «%1»</translation>
    </message>
    <message>
        <source>--size %1 at scale %2</source>
        <translation>--size %1 при масштабе %2</translation>
    </message>
    <message>
        <source>%1: at most %2 pixels a side</source>
        <translation>%1: не больше %2 пикселей по стороне</translation>
    </message>
    <message>
        <source>%1: %2 pixels, more than the %3 megapixels (%4 pixels) a picture may have</source>
        <translation>%1: %2 пикселей, больше допустимых для рисунка %3 мегапикселей (%4 пикселей)</translation>
    </message>
    <message>
        <source>not enough memory for a %1x%2 picture (%3 MiB at 32 bits a pixel)</source>
        <translation>недостаточно памяти для рисунка %1x%2 (%3 МиБ при 32 битах на пиксель)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>стандартный вывод: %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>-o takes a %1 file, not &apos;%2&apos;</source>
        <translation>-o принимает файл %1, а не «%2»</translation>
    </message>
</context>
<context>
    <name>ControlNames</name>
    <message>
        <source>slider</source>
        <translation>ползунок</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Введите число.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Введите число от %1 до %2.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Введите целое число.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>the window system cannot be reached</source>
        <translation>оконная система недоступна</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; cannot be started</source>
        <translation>модуль платформы Qt «%1» не запускается</translation>
    </message>
    <message>
        <source>no X server answers on DISPLAY %1</source>
        <translation>на DISPLAY %1 не отвечает X-сервер</translation>
    </message>
    <message>
        <source>no Wayland compositor answers on WAYLAND_DISPLAY %1</source>
        <translation>на WAYLAND_DISPLAY %1 не отвечает композитор Wayland</translation>
    </message>
    <message>
        <source>DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are unset</source>
        <translation>DISPLAY, WAYLAND_DISPLAY и QT_QPA_PLATFORM не заданы</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM chooses X11 but DISPLAY is unset</source>
        <translation>QT_QPA_PLATFORM выбирает X11, но DISPLAY не задан</translation>
    </message>
    <message>
        <source>%1: no display (%2); for use without a window try %3</source>
        <translation>%1: нет дисплея (%2); для работы без окна попробуйте %3</translation>
    </message>
</context>
<context>
    <name>DocumentTemplate</name>
    <message>
        <source>Untitled</source>
        <translation>Безымянный</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>The language of the texts: ru, en or C (the source texts).</source>
        <translation>Язык текстов: ru, en или C (исходные тексты).</translation>
    </message>
    <message>
        <source>--lang wants ru, en or C, not &apos;%1&apos;</source>
        <translation>--lang принимает ru, en или C, а не «%1»</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Последний файл</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>More buttons</source>
        <translation>Другие кнопки</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>the picture holds too much drawing to be saved as vectors</source>
        <translation>в рисунке слишком много графики, чтобы сохранить его векторным</translation>
    </message>
    <message>
        <source>the picture could not be encoded as %1</source>
        <translation>рисунок не удалось закодировать в %1</translation>
    </message>
    <message>
        <source>not enough memory to encode the picture</source>
        <translation>недостаточно памяти, чтобы закодировать рисунок</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>No such file or directory</source>
        <translation>нет такого файла или каталога</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>отказано в доступе</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>операция не разрешена</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>на устройстве не осталось места</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>превышена дисковая квота</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>файловая система только для чтения</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>это каталог</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>это не каталог</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>слишком длинное имя файла</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>слишком много уровней символьных ссылок</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>файл слишком велик</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>канал разорван</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>слишком много открытых файлов</translation>
    </message>
</context>
<context>
    <name>XlsxFile</name>
    <message>
        <source>the sheet name &quot;%1&quot; is not allowed</source>
        <translation>имя листа «%1» недопустимо</translation>
    </message>
</context>
</TS>
