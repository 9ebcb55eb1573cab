<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>О Программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Quellor. Версия 2.0</source>
        <translation>Quellor. Version 2.0</translation>
    </message>
    <message>
        <source>Лабораторная работа по ТОЭ</source>
        <translation>Laboratory work in circuit theory</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Значок Quellor</source>
        <translation>Quellor icon</translation>
    </message>
</context>
<context>
    <name>CCoeffDialog</name>
    <message>
        <source>Потенциальные Коэффициенты и Другие Параметры Линии</source>
        <translation>Potential Coefficients and Other Line Parameters</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Потенциальные Коэффициенты</source>
        <translation>Potential Coefficients</translation>
    </message>
    <message>
        <source>Емкостные Коэффициенты</source>
        <translation>Capacitance Coefficients</translation>
    </message>
    <message>
        <source>Линейные Плотности Зарядов</source>
        <translation>Linear Charge Densities</translation>
    </message>
    <message>
        <source>Собственные и Взаимные Емкости Проводов</source>
        <translation>Self and Mutual Capacitances of the Wires</translation>
    </message>
</context>
<context>
    <name>CFW</name>
    <message>
        <source>Размер Рабочего Поля</source>
        <translation>Work Field Size</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Xmin (м) =</source>
        <translation>Xmin (m) =</translation>
    </message>
    <message>
        <source>Xmax (м) =</source>
        <translation>Xmax (m) =</translation>
    </message>
    <message>
        <source>Ymin (м) =</source>
        <translation>Ymin (m) =</translation>
    </message>
    <message>
        <source>Ymax (м) =</source>
        <translation>Ymax (m) =</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source> — точная модель</source>
        <translation> — exact model</translation>
    </message>
    <message>
        <source>Руководство - Quellor</source>
        <translation>Guide - Quellor</translation>
    </message>
    <message>
        <source>Отменено: %1</source>
        <translation>Undone: %1</translation>
    </message>
    <message>
        <source>Повторено: %1</source>
        <translation>Redone: %1</translation>
    </message>
</context>
<context>
    <name>COutputFieldParameters</name>
    <message>
        <source>Параметры Поля и Линии</source>
        <translation>Field and Line Parameters</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Энергия Поля  (Дж/м)</source>
        <translation>Field Energy  (J/m)</translation>
    </message>
    <message>
        <source>Мощность Потерь (Вт/м)</source>
        <translation>Power Loss (W/m)</translation>
    </message>
    <message>
        <source>Потенциал Заданной Точки (В)</source>
        <translation>Potential of the Given Point (V)</translation>
    </message>
    <message>
        <source>Проводимости</source>
        <translation>Conductances</translation>
    </message>
    <message>
        <source>Токи Утечки</source>
        <translation>Leakage Currents</translation>
    </message>
</context>
<context>
    <name>CParametersOfWiresDialog</name>
    <message>
        <source>Параметры Линии</source>
        <translation>Line Parameters</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Первый Провод</source>
        <translation>First Wire</translation>
    </message>
    <message>
        <source>Второй Провод</source>
        <translation>Second Wire</translation>
    </message>
    <message>
        <source>Третий Провод</source>
        <translation>Third Wire</translation>
    </message>
    <message>
        <source>X (м) = </source>
        <translation>X (m) = </translation>
    </message>
    <message>
        <source>Y (м) = </source>
        <translation>Y (m) = </translation>
    </message>
    <message>
        <source>Y (м) =</source>
        <translation>Y (m)=</translation>
    </message>
    <message>
        <source>X (м) =</source>
        <translation>X (m)=</translation>
    </message>
    <message>
        <source>Pt (В) = </source>
        <translation>Pt (V) = </translation>
    </message>
    <message>
        <source>Pt (В) =</source>
        <translation>Pt (V) =</translation>
    </message>
    <message>
        <source>Радиус Проводов (м) = </source>
        <translation>Wire Radius (m) = </translation>
    </message>
    <message>
        <source>Координаты Заданной Точки</source>
        <translation>Coordinates of the Given Point</translation>
    </message>
</context>
<context>
    <name>CPotentialDialog</name>
    <message>
        <source>Задание Потенциалов Линий</source>
        <translation>Setting the Line Potentials</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Используя данный диалог Вы должны задать максимальный и минимальный потенциалы поля </source>
        <translation>In this dialog enter the maximum and the minimum potentials of the field </translation>
    </message>
    <message>
        <source>Максимальный потенциал</source>
        <translation>Maximum potential</translation>
    </message>
    <message>
        <source>Минимальный потенциал</source>
        <translation>Minimum potential</translation>
    </message>
    <message>
        <source>Потенциалы Линий</source>
        <translation>Line Potentials</translation>
    </message>
    <message>
        <source>1 (Min)</source>
        <translation>1 (Min)</translation>
    </message>
    <message>
        <source>8 (Max)</source>
        <translation>8 (Max)</translation>
    </message>
    <message>
        <source>Для вычисления DELTA разделите разность между максимальным и минимальным потенциалом на 7</source>
        <translation>To find DELTA, divide the difference between the maximum and the minimum potential by 7</translation>
    </message>
    <message>
        <source>и потенциалы каждой из линий.</source>
        <translation>and the potential of each line.</translation>
    </message>
</context>
<context>
    <name>CPt_TestDialog</name>
    <message>
        <source>Потенциалы Линий (В)</source>
        <translation>Line Potentials (V)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Максимальный Потенциал</source>
        <translation>Maximum Potential</translation>
    </message>
    <message>
        <source>Минимальный Потенциал</source>
        <translation>Minimum Potential</translation>
    </message>
    <message>
        <source>Потенциал Линии 8</source>
        <translation>Potential of Line 8</translation>
    </message>
    <message>
        <source>Потенциал Линии 7</source>
        <translation>Potential of Line 7</translation>
    </message>
    <message>
        <source>Потенциал Линии 6</source>
        <translation>Potential of Line 6</translation>
    </message>
    <message>
        <source>Потенциал Линии 5</source>
        <translation>Potential of Line 5</translation>
    </message>
    <message>
        <source>Потенциал Линии 4</source>
        <translation>Potential of Line 4</translation>
    </message>
    <message>
        <source>Потенциал Линии 3</source>
        <translation>Potential of Line 3</translation>
    </message>
    <message>
        <source>Потенциал Линии 2</source>
        <translation>Potential of Line 2</translation>
    </message>
    <message>
        <source>Потенциал Линии 1</source>
        <translation>Potential of Line 1</translation>
    </message>
    <message>
        <source>Потенциал Линии %1</source>
        <translation>Potential of Line %1</translation>
    </message>
</context>
<context>
    <name>CQuellorApp</name>
    <message>
        <source>Восстановить несохранённое исследование «%1» от %2?</source>
        <translation>Restore the unsaved study &quot;%1&quot; of %2?</translation>
    </message>
    <message>
        <source>Папка восстановления недоступна для записи (%1): несохранённые изменения не сберегаются на случай сбоя</source>
        <translation>The recovery folder cannot be written (%1): unsaved changes are not kept in case of a crash</translation>
    </message>
</context>
<context>
    <name>CQuellorDoc</name>
    <message>
        <source>Параметры провода %1 не являются конечными числами.</source>
        <translation>The parameters of wire %1 are not finite numbers.</translation>
    </message>
    <message>
        <source>Радиус или координаты заданной точки не являются конечными числами.</source>
        <translation>The radius or the coordinates of the given point are not finite numbers.</translation>
    </message>
    <message>
        <source>Радиус проводов должен быть больше нуля.</source>
        <translation>The radius of the wires must be greater than zero.</translation>
    </message>
    <message>
        <source>Провод %1 лежит на линии земли или ниже её (Y = %2 м): провода должны быть выше Y = 0.</source>
        <translation>Wire %1 lies on the ground line or below it (Y = %2 m): the wires must be above Y = 0.</translation>
    </message>
    <message>
        <source>Провода %1 и %2 находятся в одной точке.</source>
        <translation>Wires %1 and %2 are at the same point.</translation>
    </message>
    <message>
        <source>Провод %1 касается земли: его высота Y = %2 м не больше радиуса r = %3 м. Высота провода должна быть больше радиуса.</source>
        <translation>Wire %1 touches the ground: its height Y = %2 m is not greater than the radius r = %3 m. The height of a wire must be greater than the radius.</translation>
    </message>
    <message>
        <source>Провода %1 и %2 касаются или перекрываются: расстояние между их осями %3 м не больше двух радиусов (%4 м). Провода должны отстоять друг от друга больше чем на 2r.</source>
        <translation>Wires %1 and %2 touch or overlap: the distance between their axes, %3 m, is not greater than two radii (%4 m). The wires must be more than 2r apart.</translation>
    </message>
    <message>
        <source>Заданная точка лежит на проводе %1.</source>
        <translation>The given point lies on wire %1.</translation>
    </message>
    <message>
        <source>Заданная точка лежит на зеркальном изображении провода %1.</source>
        <translation>The given point lies on the mirror image of wire %1.</translation>
    </message>
    <message>
        <source>Система потенциальных коэффициентов вырождена: измените расположение или радиус проводов.</source>
        <translation>The system of potential coefficients is degenerate: change the positions or the radius of the wires.</translation>
    </message>
    <message>
        <source>Провод %1 лежит ниже нижней границы рабочего поля (Ymin = %2 м).</source>
        <translation>Wire %1 lies below the lower bound of the work field (Ymin = %2 m).</translation>
    </message>
    <message>
        <source>Границы рабочего поля должны быть конечными числами.</source>
        <translation>The bounds of the work field must be finite numbers.</translation>
    </message>
    <message>
        <source>Ширина рабочего поля равна нулю: Xmax должен отличаться от Xmin.</source>
        <translation>The width of the work field is zero: Xmax must differ from Xmin.</translation>
    </message>
    <message>
        <source>Высота рабочего поля равна нулю: Ymax должен отличаться от Ymin.</source>
        <translation>The height of the work field is zero: Ymax must differ from Ymin.</translation>
    </message>
    <message>
        <source>Ширина рабочего поля |Xmax − Xmin| не может превышать %1 м: иначе координаты точек поля не представимы числами одинарной точности.</source>
        <translation>The width of the work field |Xmax − Xmin| cannot exceed %1 m: otherwise the coordinates of the field&apos;s points cannot be represented in single precision.</translation>
    </message>
    <message>
        <source>Высота рабочего поля |Ymax − Ymin| не может превышать %1 м: иначе координаты точек поля не представимы числами одинарной точности.</source>
        <translation>The height of the work field |Ymax − Ymin| cannot exceed %1 m: otherwise the coordinates of the field&apos;s points cannot be represented in single precision.</translation>
    </message>
</context>
<context>
    <name>CQuellorView</name>
    <message>
        <source>Координата курсора X, м </source>
        <translation>Cursor X coordinate, m </translation>
    </message>
    <message>
        <source>Координата курсора Y, м </source>
        <translation>Cursor Y coordinate, m </translation>
    </message>
    <message>
        <source>Потенциал курсора, В </source>
        <translation>Cursor potential, V </translation>
    </message>
    <message>
        <source>Число отмеченных точек </source>
        <translation>Number of marked points </translation>
    </message>
    <message>
        <source>Y, m</source>
        <translation>Y, m</translation>
    </message>
    <message>
        <source>X, m</source>
        <translation>X, m</translation>
    </message>
    <message>
        <source>  ПАРАМЕТРЫ  </source>
        <translation>  PARAMETERS  </translation>
    </message>
    <message>
        <source>Потенциал линии %1</source>
        <translation>Potential of line %1</translation>
    </message>
    <message>
        <source>Максимальный потенциал</source>
        <translation>Maximum potential</translation>
    </message>
    <message>
        <source>Минимальный потенциал</source>
        <translation>Minimum potential</translation>
    </message>
    <message>
        <source>отметка точки</source>
        <translation>marking a point</translation>
    </message>
    <message>
        <source>Можно отметить не более %1 точек.</source>
        <translation>At most %1 points can be marked.</translation>
    </message>
    <message>
        <source>удаление точки</source>
        <translation>deleting a point</translation>
    </message>
    <message>
        <source>удаление всех точек</source>
        <translation>deleting all points</translation>
    </message>
    <message>
        <source>Масштаб векторов E,  (В/м) / м</source>
        <translation>Scale of vectors E,  (V/m) / m</translation>
    </message>
    <message>
        <source>Модуль cуммарного вектора E </source>
        <translation>Magnitude of the resultant vector E </translation>
    </message>
    <message>
        <source>Модуль E от зарядов</source>
        <translation>Magnitude of E from the charges</translation>
    </message>
    <message>
        <source>Модуль E от изображений</source>
        <translation>Magnitude of E from the images</translation>
    </message>
    <message>
        <source>Модуль суммы E (В/м)</source>
        <translation>Magnitude of the sum E (V/m)</translation>
    </message>
    <message>
        <source>Модуль E1 (первый заряд) (В/м)</source>
        <translation>Magnitude of E1 (first charge) (V/m)</translation>
    </message>
    <message>
        <source>Модуль E2 (второй заряд) (В/м)</source>
        <translation>Magnitude of E2 (second charge) (V/m)</translation>
    </message>
    <message>
        <source>Модуль E3 (третий заряд) (В/м)</source>
        <translation>Magnitude of E3 (third charge) (V/m)</translation>
    </message>
    <message>
        <source>Модуль суммы (все изображения)</source>
        <translation>Magnitude of the sum (all images)</translation>
    </message>
    <message>
        <source>Модуль E1 (изображение 1го заряда)</source>
        <translation>Magnitude of E1 (image of the 1st charge)</translation>
    </message>
    <message>
        <source>Модуль E2 (изображение 2го заряда)</source>
        <translation>Magnitude of E2 (image of the 2nd charge)</translation>
    </message>
    <message>
        <source>Модуль E3 (изображение 3го заряда)</source>
        <translation>Magnitude of E3 (image of the 3rd charge)</translation>
    </message>
    <message>
        <source>точная модель</source>
        <translation>exact model</translation>
    </message>
    <message>
        <source>Исследование электростатического поля многопроводной линии</source>
        <translation>Investigation of the electrostatic field of a multiwire line</translation>
    </message>
    <message>
        <source>Заставка: поле двух разноимённо заряженных проводов, эквипотенциали синими окружностями, силовые линии красными дугами; надпись «%1»</source>
        <translation>Title picture: the field of two oppositely charged wires, the equipotentials as blue circles, the field lines as red arcs; the caption “%1”</translation>
    </message>
    <message>
        <source>Картина поля</source>
        <translation>Field picture</translation>
    </message>
    <message>
        <source>отклонение %1</source>
        <translation>off by %1</translation>
    </message>
    <message>
        <source>Линия %1 не принята</source>
        <translation>Line %1 not accepted</translation>
    </message>
    <message>
        <source>Максимум не принят</source>
        <translation>Maximum not accepted</translation>
    </message>
    <message>
        <source>Минимум не принят</source>
        <translation>Minimum not accepted</translation>
    </message>
</context>
<context>
    <name>GradingFeedback</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Принято линий: %1 из 8</source>
        <translation>Lines accepted: %1 of 8</translation>
    </message>
    <message>
        <source>; линия %1: отклонение %2</source>
        <translation>; line %1: off by %2</translation>
    </message>
    <message>
        <source>; максимум и минимум не приняты: отклонение %1 и %2</source>
        <translation>; maximum and minimum not accepted: off by %1 and %2</translation>
    </message>
</context>
<context>
    <name>QlrFile</name>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>файл обрезан: в нём %1 байт, а в файле исследования их не меньше 128</source>
        <translation>the file is truncated: it has %1 bytes, and a study file has at least 128</translation>
    </message>
    <message>
        <source>число отмеченных точек %1 вне допустимых пределов 0–399</source>
        <translation>the number of marked points %1 is outside the allowed range 0–399</translation>
    </message>
    <message>
        <source>не является обычным файлом, и файл исследования не может его заменить</source>
        <translation>is not a regular file, and a study file cannot replace it</translation>
    </message>
    <message>
        <source>файл защищён от записи</source>
        <translation>the file is write-protected</translation>
    </message>
    <message>
        <source>ссылка указывает на несуществующий файл, и файл исследования не может её заменить</source>
        <translation>the link points to a file that does not exist, and a study file cannot replace it</translation>
    </message>
    <message>
        <source>ссылки образуют петлю, и файл исследования не может их заменить</source>
        <translation>the links form a loop, and a study file cannot replace them</translation>
    </message>
    <message>
        <source>не удаётся создать файл (%1)</source>
        <translation>cannot create the file (%1)</translation>
    </message>
    <message>
        <source>ошибка записи (%1)</source>
        <translation>write error (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>файл содержит нечисловое или бесконечное значение</source>
        <translation>the file contains a value that is not a number or is infinite</translation>
    </message>
    <message>
        <source>потенциал провода %1 вне пределов числа одинарной точности</source>
        <translation>the potential of wire %1 is outside the range of single precision</translation>
    </message>
    <message>
        <source>линия в файле недопустима: %1</source>
        <translation>the line in the file is not acceptable: %1</translation>
    </message>
    <message>
        <source>длина файла %1 байт не соответствует числу точек %2 (ожидалось %3 байт)</source>
        <translation>the file&apos;s length of %1 bytes does not match the number of points %2 (%3 bytes expected)</translation>
    </message>
    <message>
        <source>исследование не записано, так как такой файл нельзя было бы открыть: %1</source>
        <translation>the study was not saved, because such a file could not be opened: %1</translation>
    </message>
    <message>
        <source>это папка, а не файл исследования</source>
        <translation>this is a folder, not a study file</translation>
    </message>
    <message>
        <source>не является обычным файлом, а файл исследования должен им быть</source>
        <translation>is not a regular file, and a study file must be one</translation>
    </message>
    <message>
        <source>не удаётся открыть файл (%1)</source>
        <translation>cannot open the file (%1)</translation>
    </message>
    <message>
        <source>файл длиннее любого файла исследования (%1 байт)</source>
        <translation>the file is longer than any study file (%1 bytes)</translation>
    </message>
    <message>
        <source>ошибка чтения</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>ссылка другого пользователя в общей папке, и файл исследования не может её заменить</source>
        <translation>a link of another user in a folder shared by all, which the study file cannot replace</translation>
    </message>
    <message>
        <source>владельца и группу файла нельзя сохранить (%1)</source>
        <translation>the file&apos;s owner and group cannot be kept (%1)</translation>
    </message>
</context>
<context>
    <name>QuellorCommandLine</name>
    <message>
        <source>--grades needs at least one study file</source>
        <translation>--grades needs at least one study file</translation>
    </message>
    <message>
        <source>one study file at most</source>
        <translation>one study file at most</translation>
    </message>
    <message>
        <source>--report, --save, --render, --pdf, --csv, --xlsx and --grades go one at a time</source>
        <translation>--report, --save, --render, --pdf, --csv, --xlsx and --grades go one at a time</translation>
    </message>
    <message>
        <source>--report, --save, --render, --pdf, --csv, --xlsx or --grades (see --help)</source>
        <translation>--report, --save, --render, --pdf, --csv, --xlsx or --grades (see --help)</translation>
    </message>
</context>
<context>
    <name>QuellorCommands</name>
    <message>
        <source>&amp;Файл  </source>
        <translation>&amp;File  </translation>
    </message>
    <message>
        <source>&amp;Новый	Ctrl+N</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Открыть...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Сохранить	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>Сохранить &amp;Как...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>&amp;Правка  </source>
        <translation>&amp;Edit  </translation>
    </message>
    <message>
        <source>&amp;Вид  </source>
        <translation>&amp;View  </translation>
    </message>
    <message>
        <source>&amp;Авторы  </source>
        <translation>&amp;Authors  </translation>
    </message>
    <message>
        <source>&amp;Авторы</source>
        <translation>&amp;Authors</translation>
    </message>
    <message>
        <source>Панель инструментов</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Начать работу</source>
        <translation>Start Work</translation>
    </message>
    <message>
        <source>Удалить точку</source>
        <translation>Delete Point</translation>
    </message>
    <message>
        <source>Удалить все точки</source>
        <translation>Delete All Points</translation>
    </message>
    <message>
        <source>О&amp;тчёт…	Ctrl+R</source>
        <translation>&amp;Report…	Ctrl+R</translation>
    </message>
    <message>
        <source>Сохранить &amp;рисунок…</source>
        <translation>Save &amp;Picture…</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Отменить	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Повторить	Ctrl+Y</source>
        <translation>&amp;Redo	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;Удалить точку	Del</source>
        <translation>&amp;Delete Point	Del</translation>
    </message>
    <message>
        <source>Удалить &amp;все точки	Ctrl+Del</source>
        <translation>Delete &amp;All Points	Ctrl+Del</translation>
    </message>
    <message>
        <source>&amp;Начать работу	F5</source>
        <translation>&amp;Start Work	F5</translation>
    </message>
    <message>
        <source>&amp;Размер Рабочего Поля</source>
        <translation>Work &amp;Field Size</translation>
    </message>
    <message>
        <source>&amp;Точная модель поля</source>
        <translation>&amp;Exact Field Model</translation>
    </message>
    <message>
        <source>Трехпроводная &amp;Линия  </source>
        <translation>Three-Wire &amp;Line  </translation>
    </message>
    <message>
        <source>&amp;Параметры Линии</source>
        <translation>&amp;Line Parameters</translation>
    </message>
    <message>
        <source>&amp;Эквипотенциальные Линии  </source>
        <translation>E&amp;quipotential Lines  </translation>
    </message>
    <message>
        <source>&amp;Задание Потенциалов</source>
        <translation>&amp;Set Potentials</translation>
    </message>
    <message>
        <source>&amp;Картина Поля  </source>
        <translation>Field &amp;Picture  </translation>
    </message>
    <message>
        <source>&amp;Рисование Линий Равного Потенциала</source>
        <translation>&amp;Draw Lines of Equal Potential</translation>
    </message>
    <message>
        <source>Векторы Напряженности в Точке (от &amp;зарядов)</source>
        <translation>Field Strength Vectors at the Point (from the &amp;Charges)</translation>
    </message>
    <message>
        <source>Векторы Напряженности в Точке (от зеркальных &amp;изображений)</source>
        <translation>Field Strength Vectors at the Point (from the Mirror &amp;Images)</translation>
    </message>
    <message>
        <source>Р&amp;езультирующие Векторы Напряженности в Точке</source>
        <translation>&amp;Resultant Field Strength Vectors at the Point</translation>
    </message>
    <message>
        <source>&amp;Восстановление Картины Поля</source>
        <translation>Res&amp;tore the Field Picture</translation>
    </message>
    <message>
        <source>К&amp;оэффициенты и Параметры Поля  </source>
        <translation>&amp;Coefficients and Field Parameters  </translation>
    </message>
    <message>
        <source>&amp;Таблица Коэффициентов</source>
        <translation>&amp;Table of Coefficients</translation>
    </message>
    <message>
        <source>&amp;Параметры Поля и Линии</source>
        <translation>&amp;Field and Line Parameters</translation>
    </message>
    <message>
        <source>&amp;Руководство	F1</source>
        <translation>&amp;Guide	F1</translation>
    </message>
    <message>
        <source>П&amp;Т  </source>
        <translation>P&amp;T  </translation>
    </message>
    <message>
        <source>&amp;Значение Потенциалов Линий</source>
        <translation>&amp;Values of the Line Potentials</translation>
    </message>
    <message>
        <source>Безымянный</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>&amp;Экспорт точек…</source>
        <translation>&amp;Export Points…</translation>
    </message>
</context>
<context>
    <name>QuellorDocCommands</name>
    <message>
        <source>отмеченные точки (%1)</source>
        <translation>the marked points (%1)</translation>
    </message>
    <message>
        <source>введённые потенциалы и их оценки</source>
        <translation>the entered potentials and their grades</translation>
    </message>
    <message>
        <source>Новые параметры линии: удалены %1. Ctrl+Z вернёт их.</source>
        <translation>New line parameters: %1 removed. Ctrl+Z brings them back.</translation>
    </message>
    <message>
        <source>изменение параметров линии</source>
        <translation>changing the line parameters</translation>
    </message>
    <message>
        <source>изменение размера рабочего поля</source>
        <translation>changing the work field size</translation>
    </message>
    <message>
        <source>задание потенциалов</source>
        <translation>setting the potentials</translation>
    </message>
</context>
<context>
    <name>QuellorFileCommands</name>
    <message>
        <source>Не удалось записать %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png);;Рисунок SVG (*.svg);;Документ PDF (*.pdf)</source>
        <translation>PNG picture (*.png);;SVG picture (*.svg);;PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv);;Книга XLSX (*.xlsx)</source>
        <translation>CSV table (*.csv);;XLSX workbook (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>QuellorHelp</name>
    <message>
        <source>Print the computed quantities of the study.</source>
        <translation>Print the computed quantities of the study.</translation>
    </message>
    <message>
        <source>With --report: one JSON object.</source>
        <translation>With --report: one JSON object.</translation>
    </message>
    <message>
        <source>Write the study to OUT.</source>
        <translation>Write the study to OUT.</translation>
    </message>
    <message>
        <source>Draw what the view shows into a PNG, or as vectors into an SVG or PDF: %1.</source>
        <translation>Draw what the view shows into a PNG, or as vectors into an SVG or PDF: %1.</translation>
    </message>
    <message>
        <source>With --render: the view&apos;s client size.</source>
        <translation>With --render: the view&apos;s client size.</translation>
    </message>
    <message>
        <source>With --render: the picture to write (.png, .svg or .pdf).</source>
        <translation>With --render: the picture to write (.png, .svg or .pdf).</translation>
    </message>
    <message>
        <source>With --render to a PNG: S device pixels per pixel (1 to 4), a picture S times as large.</source>
        <translation>With --render to a PNG: S device pixels per pixel (1 to 4), a picture S times as large.</translation>
    </message>
    <message>
        <source>Write the lab report of the study to OUT.pdf.</source>
        <translation>Write the lab report of the study to OUT.pdf.</translation>
    </message>
    <message>
        <source>With --grades: the rows as CSV.</source>
        <translation>With --grades: the rows as CSV.</translation>
    </message>
    <message>
        <source>Write the marked points to OUT.csv (with --grades: the rows as CSV).</source>
        <translation>Write the marked points to OUT.csv (with --grades: the rows as CSV).</translation>
    </message>
    <message>
        <source>Electrostatic field of a three-wire line above a conducting ground plane.</source>
        <translation>Electrostatic field of a three-wire line above a conducting ground plane.</translation>
    </message>
    <message>
        <source>A study (.qlr) to open.</source>
        <translation>A study (.qlr) to open.</translation>
    </message>
    <message>
        <source>With --report, --render or --csv: the exact model of the field instead of the course&apos;s; with --pdf: the exact model&apos;s pages after the course&apos;s.</source>
        <translation>With --report, --render or --csv: the exact model of the field instead of the course&apos;s; with --pdf: the exact model&apos;s pages after the course&apos;s.</translation>
    </message>
    <message>
        <source>Write the report&apos;s tables to the workbook OUT.xlsx (with --grades: the rows).</source>
        <translation>Write the report&apos;s tables to the workbook OUT.xlsx (with --grades: the rows).</translation>
    </message>
    <message>
        <source>With --pdf: the student&apos;s name on the first page.</source>
        <translation>With --pdf: the student&apos;s name on the first page.</translation>
    </message>
    <message>
        <source>With --pdf: the student&apos;s group on the first page.</source>
        <translation>With --pdf: the student&apos;s group on the first page.</translation>
    </message>
    <message>
        <source>Print for each study FILE the entered and computed potentials, the deviations and the grades, then how many studies accepted each.</source>
        <translation>Print for each study FILE the entered and computed potentials, the deviations and the grades, then how many studies accepted each.</translation>
    </message>
</context>
<context>
    <name>QuellorLabReport</name>
    <message>
        <source>Трехпроводная линия</source>
        <translation>Three-wire line</translation>
    </message>
    <message>
        <source>Провод</source>
        <translation>Wire</translation>
    </message>
    <message>
        <source>X, м</source>
        <translation>X, m</translation>
    </message>
    <message>
        <source>Y, м</source>
        <translation>Y, m</translation>
    </message>
    <message>
        <source>Потенциал, В</source>
        <translation>Potential, V</translation>
    </message>
    <message>
        <source>Радиус проводов, м: %1</source>
        <translation>Wire radius, m: %1</translation>
    </message>
    <message>
        <source>Заданная точка: X = %1 м, Y = %2 м</source>
        <translation>Given point: X = %1 m, Y = %2 m</translation>
    </message>
    <message>
        <source>Рабочее поле</source>
        <translation>Work field</translation>
    </message>
    <message>
        <source>Минимум, м</source>
        <translation>Minimum, m</translation>
    </message>
    <message>
        <source>Максимум, м</source>
        <translation>Maximum, m</translation>
    </message>
    <message>
        <source>Потенциальные Коэффициенты и Другие Параметры Линии</source>
        <translation>Potential Coefficients and Other Line Parameters</translation>
    </message>
    <message>
        <source>Потенциальные Коэффициенты</source>
        <translation>Potential Coefficients</translation>
    </message>
    <message>
        <source>Емкостные Коэффициенты</source>
        <translation>Capacitance Coefficients</translation>
    </message>
    <message>
        <source>Линейные Плотности Зарядов</source>
        <translation>Linear Charge Densities</translation>
    </message>
    <message>
        <source>Собственные и Взаимные Емкости Проводов</source>
        <translation>Self and Mutual Capacitances of the Wires</translation>
    </message>
    <message>
        <source>Параметры Поля и Линии</source>
        <translation>Field and Line Parameters</translation>
    </message>
    <message>
        <source>Проводимости</source>
        <translation>Conductances</translation>
    </message>
    <message>
        <source>Токи Утечки</source>
        <translation>Leakage Currents</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Энергия Поля  (Дж/м)</source>
        <translation>Field Energy  (J/m)</translation>
    </message>
    <message>
        <source>Мощность Потерь (Вт/м)</source>
        <translation>Power Loss (W/m)</translation>
    </message>
    <message>
        <source>Потенциал Заданной Точки (В)</source>
        <translation>Potential of the Given Point (V)</translation>
    </message>
    <message>
        <source>принято</source>
        <translation>accepted</translation>
    </message>
    <message>
        <source>не принято</source>
        <translation>not accepted</translation>
    </message>
    <message>
        <source>Потенциал Линии %1</source>
        <translation>Potential of Line %1</translation>
    </message>
    <message>
        <source>Максимальный Потенциал</source>
        <translation>Maximum Potential</translation>
    </message>
    <message>
        <source>Минимальный Потенциал</source>
        <translation>Minimum Potential</translation>
    </message>
    <message>
        <source>Потенциалы Линий (В)</source>
        <translation>Line Potentials (V)</translation>
    </message>
    <message>
        <source>Вычислено, В</source>
        <translation>Computed, V</translation>
    </message>
    <message>
        <source>Введено, В</source>
        <translation>Entered, V</translation>
    </message>
    <message>
        <source>Отклонение, В</source>
        <translation>Deviation, V</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Принято линий: %1 из 8; максимум и минимум: %2.</source>
        <translation>Lines accepted: %1 of 8; maximum and minimum: %2.</translation>
    </message>
    <message>
        <source>приняты</source>
        <translation>accepted</translation>
    </message>
    <message>
        <source>не приняты</source>
        <translation>not accepted</translation>
    </message>
    <message>
        <source>Отмеченные точки</source>
        <translation>Marked points</translation>
    </message>
    <message>
        <source>Точки не отмечены.</source>
        <translation>No points are marked.</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Электростатическое поле трехпроводной линии</source>
        <translation>Electrostatic field of a three-wire line</translation>
    </message>
    <message>
        <source>Отчёт о лабораторной работе: %1</source>
        <translation>Lab report: %1</translation>
    </message>
    <message>
        <source>Модель поля: модель курса, затем точная модель (её потенциалы и картины — на страницах «Точная модель» после картин модели курса). Оценка — по модели курса.</source>
        <translation>Field model: the course&apos;s, then the exact model (its potentials and pictures on the pages “Exact model” after the course&apos;s pictures). Grading follows the course&apos;s model.</translation>
    </message>
    <message>
        <source>Модель поля: модель курса.</source>
        <translation>Field model: the course&apos;s.</translation>
    </message>
    <message>
        <source>Точная модель: %1</source>
        <translation>Exact model: %1</translation>
    </message>
    <message>
        <source>Точная модель</source>
        <translation>Exact model</translation>
    </message>
    <message>
        <source>Внутри провода — его собственный потенциал, в земле (Y &lt; 0) — 0 В; силовые линии проведены вдоль E от провода к проводу, к земле или к краю рабочего поля. Оценка — по модели курса.</source>
        <translation>Inside a wire its own potential, in the ground (Y &lt; 0) 0 V; the field lines are traced along E from a wire to a wire, the ground or the edge of the work field. Grading follows the course&apos;s model.</translation>
    </message>
    <message>
        <source>Потенциал заданной точки в точной модели, В: %1</source>
        <translation>Potential of the given point in the exact model, V: %1</translation>
    </message>
    <message>
        <source>Отмеченные точки в точной модели</source>
        <translation>Marked points in the exact model</translation>
    </message>
    <message>
        <source>Модель курса, В</source>
        <translation>Course&apos;s model, V</translation>
    </message>
    <message>
        <source>Точная модель, В</source>
        <translation>Exact model, V</translation>
    </message>
    <message>
        <source>Отклонение, %</source>
        <translation>Deviation, %</translation>
    </message>
    <message>
        <source>Студент: %1</source>
        <translation>Student: %1</translation>
    </message>
    <message>
        <source>Группа: %1</source>
        <translation>Group: %1</translation>
    </message>
    <message>
        <source>Дата: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>отчёт не удалось нарисовать в PDF</source>
        <translation>the report could not be drawn as PDF</translation>
    </message>
    <message>
        <source>не хватило памяти, чтобы нарисовать отчёт</source>
        <translation>not enough memory to draw the report</translation>
    </message>
</context>
<context>
    <name>QuellorPictures</name>
    <message>
        <source>Заставка</source>
        <translation>Title picture</translation>
    </message>
    <message>
        <source>Рабочее поле и отмеченные точки</source>
        <translation>Work field and marked points</translation>
    </message>
    <message>
        <source>Линии равного потенциала и силовые линии</source>
        <translation>Lines of equal potential and field lines</translation>
    </message>
    <message>
        <source>Линия равного потенциала заданной точки</source>
        <translation>Line of equal potential through the given point</translation>
    </message>
    <message>
        <source>Векторы Напряженности в Точке (от зарядов)</source>
        <translation>Field Strength Vectors at the Point (from the Charges)</translation>
    </message>
    <message>
        <source>Векторы Напряженности в Точке (от зеркальных изображений)</source>
        <translation>Field Strength Vectors at the Point (from the Mirror Images)</translation>
    </message>
    <message>
        <source>Результирующие Векторы Напряженности в Точке</source>
        <translation>Resultant Field Strength Vectors at the Point</translation>
    </message>
</context>
<context>
    <name>QuellorWorkbook</name>
    <message>
        <source>Линия</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Провод</source>
        <translation>Wire</translation>
    </message>
    <message>
        <source>X, м</source>
        <translation>X, m</translation>
    </message>
    <message>
        <source>Y, м</source>
        <translation>Y, m</translation>
    </message>
    <message>
        <source>Потенциал, В</source>
        <translation>Potential, V</translation>
    </message>
    <message>
        <source>Радиус, м</source>
        <translation>Radius, m</translation>
    </message>
    <message>
        <source>Заданная точка</source>
        <translation>Given point</translation>
    </message>
    <message>
        <source>Рабочее поле</source>
        <translation>Work field</translation>
    </message>
    <message>
        <source>Минимум, м</source>
        <translation>Minimum, m</translation>
    </message>
    <message>
        <source>Максимум, м</source>
        <translation>Maximum, m</translation>
    </message>
    <message>
        <source>Поле и линия</source>
        <translation>Field and line</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Энергия Поля  (Дж/м)</source>
        <translation>Field Energy  (J/m)</translation>
    </message>
    <message>
        <source>Мощность Потерь (Вт/м)</source>
        <translation>Power Loss (W/m)</translation>
    </message>
    <message>
        <source>Потенциал Заданной Точки (В)</source>
        <translation>Potential of the Given Point (V)</translation>
    </message>
    <message>
        <source>принято</source>
        <translation>accepted</translation>
    </message>
    <message>
        <source>не принято</source>
        <translation>not accepted</translation>
    </message>
    <message>
        <source>Потенциалы линий</source>
        <translation>Line potentials</translation>
    </message>
    <message>
        <source>Вычислено, В</source>
        <translation>Computed, V</translation>
    </message>
    <message>
        <source>Введено, В</source>
        <translation>Entered, V</translation>
    </message>
    <message>
        <source>Отклонение, В</source>
        <translation>Deviation, V</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Потенциал Линии %1</source>
        <translation>Potential of Line %1</translation>
    </message>
    <message>
        <source>Максимальный Потенциал</source>
        <translation>Maximum Potential</translation>
    </message>
    <message>
        <source>Минимальный Потенциал</source>
        <translation>Minimum Potential</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Модель</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Точки</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>м/Ф</source>
        <translation>m/F</translation>
    </message>
    <message>
        <source>Ф/м</source>
        <translation>F/m</translation>
    </message>
    <message>
        <source>Кл/м</source>
        <translation>C/m</translation>
    </message>
    <message>
        <source>См/м</source>
        <translation>S/m</translation>
    </message>
    <message>
        <source>А/м</source>
        <translation>A/m</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>Файл восстановления не читается и отложен как %1: %2</source>
        <translation>The recovery file cannot be read and was set aside as %1: %2</translation>
    </message>
    <message>
        <source>нет файла с именем его исследования</source>
        <translation>the file with the name of its study is missing</translation>
    </message>
    <message>
        <source>файл с именем его исследования не читается (%1)</source>
        <translation>the file with the name of its study cannot be read (%1)</translation>
    </message>
    <message>
        <source>нет папки восстановления</source>
        <translation>no recovery folder</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Отчёт - </source>
        <translation>Report - </translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Сохранить в PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Не удалось напечатать отчёт.</source>
        <translation>Could not print the report.</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Не удалось записать %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
    <message>
        <source>Сохранить таблицы (XLSX)…</source>
        <translation>Save tables (XLSX)…</translation>
    </message>
    <message>
        <source>Книга XLSX (*.xlsx)</source>
        <translation>XLSX workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>Страницы отчёта</source>
        <translation>Report pages</translation>
    </message>
    <message>
        <source>Текст отчёта — на вкладке «Текст» (Ctrl+Tab)</source>
        <translation>The report as text: on the tab “Text” (Ctrl+Tab)</translation>
    </message>
    <message>
        <source>Текст отчёта</source>
        <translation>Report text</translation>
    </message>
    <message>
        <source>Страницы</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>&amp;Цвета экрана в рисунках</source>
        <translation>&amp;Screen colours in the pictures</translation>
    </message>
    <message>
        <source>&amp;Студент:</source>
        <translation>&amp;Student:</translation>
    </message>
    <message>
        <source>&amp;Группа:</source>
        <translation>&amp;Group:</translation>
    </message>
</context>
</TS>
