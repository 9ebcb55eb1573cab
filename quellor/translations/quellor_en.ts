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
        <source>&amp;Отменить</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Redo</translation>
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
        <source>&amp;Экспорт точек (CSV)…</source>
        <translation>&amp;Export Points (CSV)…</translation>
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
        <source>Рисунок.png</source>
        <translation>Picture.png</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png);;Рисунок SVG (*.svg);;Документ PDF (*.pdf)</source>
        <translation>PNG picture (*.png);;SVG picture (*.svg);;PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Точки.csv</source>
        <translation>Points.csv</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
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
    <name>RecoveryStore</name>
    <message>
        <source>Файл восстановления не читается и отложен как %1: %2</source>
        <translation>The recovery file cannot be read and was set aside as %1: %2</translation>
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
</context>
</TS>
