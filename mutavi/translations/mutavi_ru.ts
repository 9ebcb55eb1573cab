<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AutomationServer</name>
    <message>
        <source>the D-Bus session bus does not answer within %1 s</source>
        <translation>сеансовая шина D-Bus не отвечает в течение %1 с</translation>
    </message>
    <message>
        <source>cannot take the name %1 on the session bus: %2</source>
        <translation>не удаётся занять имя %1 на сеансовой шине: %2</translation>
    </message>
    <message>
        <source>the session bus refused the name %1</source>
        <translation>сеансовая шина отказала в имени %1</translation>
    </message>
    <message>
        <source>%1 is held by another instance; %2 is served on %3 until it is free</source>
        <translation>имя %1 занято другим экземпляром; %2 обслуживается на %3, пока оно не освободится</translation>
    </message>
    <message>
        <source>no D-Bus session bus for the automation start (%1)</source>
        <translation>нет сеансовой шины D-Bus для запуска автоматизации (%1)</translation>
    </message>
    <message>
        <source>cannot prepare for termination signals: %1</source>
        <translation>не удаётся подготовиться к сигналам завершения: %1</translation>
    </message>
    <message>
        <source>cannot register the object %1</source>
        <translation>не удаётся зарегистрировать объект %1</translation>
    </message>
</context>
<context>
    <name>BenchOptions</name>
    <message>
        <source>--%1 takes a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 принимает целое число от %2 до %3, а не «%4»</translation>
    </message>
    <message>
        <source>--scale takes 10, 20 or 30 (cm), not &apos;%1&apos;</source>
        <translation>--scale принимает 10, 20 или 30 (см), а не «%1»</translation>
    </message>
    <message>
        <source>--steps takes a whole number from 0 to 100000, not &apos;%1&apos;</source>
        <translation>--steps принимает целое число от 0 до 100000, а не «%1»</translation>
    </message>
    <message>
        <source>unknown option --%1</source>
        <translation>неизвестный параметр --%1</translation>
    </message>
</context>
<context>
    <name>BusWatch</name>
    <message>
        <source>the session bus closed the connection</source>
        <translation>сеансовая шина закрыла соединение</translation>
    </message>
    <message>
        <source>the session bus does not answer within %1 s</source>
        <translation>сеансовая шина не отвечает в течение %1 с</translation>
    </message>
    <message>
        <source>the session bus fails to answer a ping: %1</source>
        <translation>сеансовая шина не отвечает на проверку связи: %1</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Mutavi</source>
        <translation>О программе Mutavi</translation>
    </message>
    <message>
        <source>Mutavi Version 1.0</source>
        <translation>Mutavi, версия 1.0</translation>
    </message>
    <message>
        <source>Laboratory work: mutual inductance of two coils</source>
        <translation>Лабораторная: взаимная индуктивность катушек</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mutavi icon</source>
        <translation>Значок Mutavi</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source> — exact model</source>
        <translation> — точная модель</translation>
    </message>
    <message>
        <source>Guide - Mutavi</source>
        <translation>Руководство - Mutavi</translation>
    </message>
</context>
<context>
    <name>CMutaviDoc</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Не удаётся сохранить %1: %2</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Удаление строки</translation>
    </message>
    <message>
        <source>Clear Journal</source>
        <translation>Очистка журнала</translation>
    </message>
</context>
<context>
    <name>CMutaviView</name>
    <message>
        <source>INVESTIGATION OF MUTUAL INDUCTIVITY</source>
        <translation>ИССЛЕДОВАНИЕ ВЗАИМНОЙ ИНДУКТИВНОСТИ</translation>
    </message>
    <message>
        <source>The program is deactivated.</source>
        <translation>Программа заблокирована.</translation>
    </message>
    <message>
        <source>To activate it you should answer the questions (menu &apos;File&apos;, item &apos;Start&apos;)</source>
        <translation>Чтобы разблокировать её, ответьте на вопросы (меню «Файл», пункт «Начать»)</translation>
    </message>
    <message>
        <source>You should change the parameters</source>
        <translation>Измените параметры</translation>
    </message>
    <message>
        <source>Exact model: Maxwell&apos;s M; L1 = L2 = %1 H by Wheeler; k = %2</source>
        <translation>Точная модель: M по Максвеллу; L1 = L2 = %1 Гн по Уилеру; k = %2</translation>
    </message>
    <message>
        <source>M = %1 H &gt; L1 = %2 H: a coupling above one; the course&apos;s model fails here</source>
        <translation>M = %1 Гн &gt; L1 = %2 Гн: связь больше единицы; модель курса здесь неверна</translation>
    </message>
    <message>
        <source>~220 V</source>
        <translation>~220 В</translation>
    </message>
    <message>
        <source>Scheme of the experiment</source>
        <translation>Схема опыта</translation>
    </message>
    <message>
        <source>f(k²) of the course</source>
        <translation>f(k²) курса</translation>
    </message>
    <message>
        <source>exact f(k²) (Maxwell)</source>
        <translation>точная f(k²) (Максвелл)</translation>
    </message>
    <message>
        <source>U1, V</source>
        <translation>U1, В</translation>
    </message>
    <message>
        <source>I1, A</source>
        <translation>I1, А</translation>
    </message>
    <message>
        <source>U2, V</source>
        <translation>U2, В</translation>
    </message>
    <message>
        <source>X, cm</source>
        <translation>X, см</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>Стенд</translation>
    </message>
    <message>
        <source>Photograph of the laboratory bench: an autotransformer with a knob, an ammeter A and a voltmeter V wired to the first of two coaxial coils on a rail, and a second voltmeter V wired to the second coil, which slides along the rail.</source>
        <translation>Фотография лабораторного стенда: автотрансформатор с ручкой, амперметр A и вольтметр V, подключённые к первой из двух соосных катушек на направляющей, и второй вольтметр V, подключённый ко второй катушке, которая движется по направляющей.</translation>
    </message>
    <message>
        <source>Scheme of the experiment: the mains ~220 V feed an autotransformer; its output, measured by voltmeter V1, drives the first coil L1 through ammeter A and a rheostat; the second coil L2, coupled to L1 by the mutual inductance M, is closed by voltmeter V2.</source>
        <translation>Схема опыта: сеть ~220 В питает автотрансформатор; его выходное напряжение, измеряемое вольтметром V1, подаётся на первую катушку L1 через амперметр A и реостат; вторая катушка L2, связанная с L1 взаимной индуктивностью M, замкнута на вольтметр V2.</translation>
    </message>
    <message>
        <source>Formula sheet: k² = [1 + (x/2R)²]⁻¹; M = μ0·w1·w2·R·f(k²); M = U2/(ω·I1). Three graphs of f(k²) against k², for k² from 0 to 0.12 (f up to 0.01), from 0 to 0.5 (f up to 0.1) and from 0 to 1 (f up to 1): the course&apos;s piecewise f(k²) in red, Maxwell&apos;s exact f(k²) in blue; both rise from 0 ever faster with k².</source>
        <translation>Лист формул: k² = [1 + (x/2R)²]⁻¹; M = μ0·w1·w2·R·f(k²); M = U2/(ω·I1). Три графика f(k²) в зависимости от k²: при k² от 0 до 0,12 (f до 0,01), от 0 до 0,5 (f до 0,1) и от 0 до 1 (f до 1); кусочная f(k²) курса красным, точная f(k²) Максвелла синим; обе растут от 0 всё быстрее с ростом k².</translation>
    </message>
</context>
<context>
    <name>CParamsDlg</name>
    <message>
        <source>Setting of Parameters</source>
        <translation>Задание параметров</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>U1 (V) = </source>
        <translation>U1 (В) = </translation>
    </message>
    <message>
        <source>I1 (A) =</source>
        <translation>I1 (А) =</translation>
    </message>
    <message>
        <source>omega(rad/s) =</source>
        <translation>omega(рад/с) =</translation>
    </message>
    <message>
        <source>rad1=rad2(cm)= </source>
        <translation>rad1=rad2(см)= </translation>
    </message>
    <message>
        <source>W1 = W2 = </source>
        <translation>W1 = W2 = </translation>
    </message>
    <message>
        <source>L1 =</source>
        <translation>L1 =</translation>
    </message>
    <message>
        <source>R1 =</source>
        <translation>R1 =</translation>
    </message>
    <message>
        <source>lenght (cm) = </source>
        <translation>длина (см) = </translation>
    </message>
</context>
<context>
    <name>CStartDlg</name>
    <message>
        <source>1. Укажите вопрос, на который можно дать отрицательный ответ (нет) </source>
        <translation>1. Укажите вопрос, на который можно дать отрицательный ответ (нет) </translation>
    </message>
    <message>
        <source>1.1. Зависит ли взаимная индуктивность от расстояния между катушками?</source>
        <translation>1.1. Зависит ли взаимная индуктивность от расстояния между катушками?</translation>
    </message>
    <message>
        <source>1.2. Зависит ли взаимная индуктивность от магнитной проницаемости окружающей среды?</source>
        <translation>1.2. Зависит ли взаимная индуктивность от магнитной проницаемости окружающей среды?</translation>
    </message>
    <message>
        <source>1.3. Зависит ли взаимная индуктивность двух катушек, расположенных в воздухе, от величины протекающих в них токов?</source>
        <translation>1.3. Зависит ли взаимная индуктивность двух катушек, расположенных в воздухе, от величины протекающих в них токов?</translation>
    </message>
    <message>
        <source>2. Укажите вопрос, на который можно дать утвердительный ответ (да)</source>
        <translation>2. Укажите вопрос, на который можно дать утвердительный ответ (да)</translation>
    </message>
    <message>
        <source>2.1. Зависит ли взаимная индуктивность двух катушек от угла между их осями?</source>
        <translation>2.1. Зависит ли взаимная индуктивность двух катушек от угла между их осями?</translation>
    </message>
    <message>
        <source>2.2. Увеличивается ли взаимная индуктивность при увеличении расстояния между ними?</source>
        <translation>2.2. Увеличивается ли взаимная индуктивность при увеличении расстояния между ними?</translation>
    </message>
    <message>
        <source>2.3. Увеличивается ли взаимная индуктивность двух катушек с увеличением величин токов, протекающих в них?</source>
        <translation>2.3. Увеличивается ли взаимная индуктивность двух катушек с увеличением величин токов, протекающих в них?</translation>
    </message>
    <message>
        <source>3. Укажите вопрос, на который можно дать отрицательный ответ (нет) </source>
        <translation>3. Укажите вопрос, на который можно дать отрицательный ответ (нет) </translation>
    </message>
    <message>
        <source>3.1. Зависит ли взаимное потокосцепление двух катушек от создающего их тока ?</source>
        <translation>3.1. Зависит ли взаимное потокосцепление двух катушек от создающего их тока ?</translation>
    </message>
    <message>
        <source>3.2. Может ли быть взаимная индуктивность двух одинаковых катушек быть больше индуктивностей этих катушек?</source>
        <translation>3.2. Может ли быть взаимная индуктивность двух одинаковых катушек быть больше индуктивностей этих катушек?</translation>
    </message>
    <message>
        <source>3.3. Является ли коэффициент пропорциональности между взаимным потокосцеплением и током, его создающим, взаимной индуктивностью?</source>
        <translation>3.3. Является ли коэффициент пропорциональности между взаимным потокосцеплением и током, его создающим, взаимной индуктивностью?</translation>
    </message>
    <message>
        <source>4. Укажите вопрос, на который можно дать утвердительный ответ (да)</source>
        <translation>4. Укажите вопрос, на который можно дать утвердительный ответ (да)</translation>
    </message>
    <message>
        <source>4.1. Является ли коэффициент связи между катушками их взаимной индуктивностью?</source>
        <translation>4.1. Является ли коэффициент связи между катушками их взаимной индуктивностью?</translation>
    </message>
    <message>
        <source>4.2. Может ли коэффициент связи между катушками быть больше единицы?</source>
        <translation>4.2. Может ли коэффициент связи между катушками быть больше единицы?</translation>
    </message>
    <message>
        <source>4.3. Зависит ли взаимная индуктивность от числа витков катушек?</source>
        <translation>4.3. Зависит ли взаимная индуктивность от числа витков катушек?</translation>
    </message>
    <message>
        <source>5. Укажите вопрос, на который можно дать отрицательный ответ (нет) </source>
        <translation>5. Укажите вопрос, на который можно дать отрицательный ответ (нет) </translation>
    </message>
    <message>
        <source>5.1. Ответ</source>
        <translation>5.1. Ответ</translation>
    </message>
    <message>
        <source>5.2. Ответ</source>
        <translation>5.2. Ответ</translation>
    </message>
    <message>
        <source>5.3. Правильный ответ</source>
        <translation>5.3. Правильный ответ</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Вопросы</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Вопрос:</translation>
    </message>
    <message>
        <source>Variants of  answer:</source>
        <translation>Варианты ответа:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Далее &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Previous</source>
        <translation>&lt;&lt; Назад</translation>
    </message>
    <message>
        <source>Вы ответили на все вопросы</source>
        <translation>Вы ответили на все вопросы</translation>
    </message>
    <message>
        <source>Диагноз:</source>
        <translation>Диагноз:</translation>
    </message>
    <message>
        <source>Тестирование пройдено успешно</source>
        <translation>Тестирование пройдено успешно</translation>
    </message>
    <message>
        <source>нажмите на ОК</source>
        <translation>нажмите на ОК</translation>
    </message>
    <message>
        <source>Ни чего-то Вы не знаете,</source>
        <translation>Ни чего-то Вы не знаете,</translation>
    </message>
    <message>
        <source>давите на ОК, пробуйте еще раз</source>
        <translation>давите на ОК, пробуйте еще раз</translation>
    </message>
    <message>
        <source>Variant 1</source>
        <translation>Вариант 1</translation>
    </message>
    <message>
        <source>Variant 2</source>
        <translation>Вариант 2</translation>
    </message>
    <message>
        <source>Variant 3</source>
        <translation>Вариант 3</translation>
    </message>
</context>
<context>
    <name>JournalController</name>
    <message>
        <source>CSV (*.csv);;All files (*)</source>
        <translation>CSV (*.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;All files (*)</source>
        <translation>PDF (*.pdf);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Reading %1 recorded: X = %2 cm, U2 = %3 V</source>
        <translation>Отсчёт %1 записан: X = %2 см, U2 = %3 В</translation>
    </message>
    <message>
        <source>XLSX workbook (*.xlsx);;All files (*)</source>
        <translation>Книга XLSX (*.xlsx);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The journal is full (%1 readings): this reading was not recorded. Save the journal and start a new one, or delete rows.</source>
        <translation>Журнал заполнен (%1 отсчётов): этот отсчёт не записан. Сохраните журнал и начните новый или удалите строки.</translation>
    </message>
    <message>
        <source>Journal - %1%2</source>
        <translation>Журнал - %1%2</translation>
    </message>
</context>
<context>
    <name>JournalDock</name>
    <message>
        <source>Journal</source>
        <translation>Журнал</translation>
    </message>
</context>
<context>
    <name>JournalFile</name>
    <message>
        <source>a row is not an object</source>
        <translation>строка не объект</translation>
    </message>
    <message>
        <source>a row lacks %1</source>
        <translation>в строке нет %1</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 не число</translation>
    </message>
    <message>
        <source>model is neither &quot;course&quot; nor &quot;exact&quot;</source>
        <translation>model не &quot;course&quot; и не &quot;exact&quot;</translation>
    </message>
    <message>
        <source>not a Mutavi journal (%1)</source>
        <translation>не журнал Mutavi (%1)</translation>
    </message>
    <message>
        <source>no JSON text</source>
        <translation>нет текста JSON</translation>
    </message>
    <message>
        <source>no &quot;format&quot;: &quot;%1&quot;</source>
        <translation>нет &quot;format&quot;: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no version</source>
        <translation>нет версии</translation>
    </message>
    <message>
        <source>version %1, this program reads %2</source>
        <translation>версия %1, программа читает %2</translation>
    </message>
    <message>
        <source>no rows</source>
        <translation>нет строк</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>%1 is %2, the bench shows %3 to %4</source>
        <translation>%1 = %2, а стенд показывает от %3 до %4</translation>
    </message>
    <message>
        <source>turns is %1, not a whole number</source>
        <translation>turns = %1, не целое число</translation>
    </message>
    <message>
        <source>scale_cm is %1, not a scale length of the bench</source>
        <translation>scale_cm = %1, у стенда нет такой длины шкалы</translation>
    </message>
    <message>
        <source>m_H is %1 while I1 reads 0</source>
        <translation>m_H = %1, хотя I1 показывает 0</translation>
    </message>
    <message>
        <source>m_H is %1, not U2 / (ω·I1) = %2</source>
        <translation>m_H = %1, а не U2 / (ω·I1) = %2</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>неизвестное поле «%1»</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>длиннее %1 байт</translation>
    </message>
    <message>
        <source>no JSON text: a NUL byte at offset %1</source>
        <translation>не текст JSON: байт NUL в позиции %1</translation>
    </message>
    <message>
        <source>nested deeper than a journal</source>
        <translation>вложенность глубже, чем у журнала</translation>
    </message>
    <message>
        <source>more than %1 rows</source>
        <translation>больше %1 строк</translation>
    </message>
</context>
<context>
    <name>JournalPlot</name>
    <message>
        <source>Course model, f(k²)</source>
        <translation>Модель курса, f(k²)</translation>
    </message>
    <message>
        <source>Maxwell&apos;s exact M</source>
        <translation>Точная M по Максвеллу</translation>
    </message>
    <message>
        <source>Measured: R = %1 cm, W = %2, U1 = %3 V, ω = %4 1/s, scale %5 cm, exact model</source>
        <translation>Измерено: R = %1 см, W = %2, U1 = %3 В, ω = %4 1/с, шкала %5 см, точная модель</translation>
    </message>
    <message>
        <source>Measured: R = %1 cm, W = %2, U1 = %3 V, ω = %4 1/s, scale %5 cm</source>
        <translation>Измерено: R = %1 см, W = %2, U1 = %3 В, ω = %4 1/с, шкала %5 см</translation>
    </message>
</context>
<context>
    <name>JournalPlotDrawing</name>
    <message>
        <source>X, distance between the coil centres (cm)</source>
        <translation>X, расстояние между центрами катушек (см)</translation>
    </message>
    <message>
        <source>M, mutual inductance (mH)</source>
        <translation>M, взаимная индуктивность (мГн)</translation>
    </message>
    <message>
        <source>more measured sets: %1</source>
        <translation>ещё наборов измерений: %1</translation>
    </message>
</context>
<context>
    <name>JournalPlotView</name>
    <message>
        <source>Plot of M against X</source>
        <translation>График M от X</translation>
    </message>
    <message>
        <source>X from %1 to %2 cm, M from %3 to %4 mH</source>
        <translation>X от %1 до %2 см, M от %3 до %4 мГн</translation>
    </message>
</context>
<context>
    <name>JournalPreview</name>
    <message>
        <source>Print preview - %1</source>
        <translation>Предварительный просмотр - %1</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>&amp;Студент:</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Группа:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Сохранить в PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;All files (*)</source>
        <translation>PDF (*.pdf);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
</context>
<context>
    <name>JournalPrint</name>
    <message>
        <source>Mutavi: journal of measurements</source>
        <translation>Mutavi: журнал измерений</translation>
    </message>
    <message>
        <source>Mutavi journal</source>
        <translation>Журнал Mutavi</translation>
    </message>
    <message>
        <source>Student: %1</source>
        <translation>Студент: %1</translation>
    </message>
    <message>
        <source>Group: %1</source>
        <translation>Группа: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Дата: %1</translation>
    </message>
</context>
<context>
    <name>JournalTable</name>
    <message>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>X (cm)</source>
        <translation>X (см)</translation>
    </message>
    <message>
        <source>U1 (V)</source>
        <translation>U1 (В)</translation>
    </message>
    <message>
        <source>ω (1/s)</source>
        <translation>ω (1/с)</translation>
    </message>
    <message>
        <source>I1 (A)</source>
        <translation>I1 (А)</translation>
    </message>
    <message>
        <source>U2 (V)</source>
        <translation>U2 (В)</translation>
    </message>
    <message>
        <source>M (H)</source>
        <translation>M (Гн)</translation>
    </message>
    <message>
        <source>R (cm)</source>
        <translation>R (см)</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Scale (cm)</source>
        <translation>Шкала (см)</translation>
    </message>
    <message>
        <source>M exact (H)</source>
        <translation>M точн. (Гн)</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>All rows</source>
        <translation>Все строки</translation>
    </message>
    <message>
        <source>Series %1</source>
        <translation>Серия %1</translation>
    </message>
    <message>
        <source>M (mH)</source>
        <translation>M (мГн)</translation>
    </message>
    <message>
        <source>M exact (mH)</source>
        <translation>M точная (мГн)</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>точная</translation>
    </message>
    <message>
        <source>course</source>
        <translation>курса</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>Journal</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Journal table</source>
        <translation>Таблица журнала</translation>
    </message>
    <message>
        <source>%1, row %2: %3</source>
        <translation>%1, строка %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
</context>
<context>
    <name>MutaviCommandLine</name>
    <message>
        <source>--%1 and --%2 go separately</source>
        <translation>--%1 и --%2 указываются порознь</translation>
    </message>
    <message>
        <source>%1 does not go with --%2</source>
        <translation>%1 не указывается с --%2</translation>
    </message>
    <message>
        <source>--%1 OUT takes one journal FILE</source>
        <translation>--%1 OUT принимает один файл журнала FILE</translation>
    </message>
    <message>
        <source>a document FILE opens in the window only, not with --%1</source>
        <translation>документ FILE открывается только в окне, а не с --%1</translation>
    </message>
    <message>
        <source>--width takes a whole number of pixels from 1 to 20000, not &apos;%1&apos;</source>
        <translation>--width принимает целое число пикселей от 1 до 20000, а не «%1»</translation>
    </message>
</context>
<context>
    <name>MutaviCommands</name>
    <message>
        <source>Mutavi journal (*.mtv);;All files (*)</source>
        <translation>Журнал Mutavi (*.mtv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Создать	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Открыть...	Ctrl+O</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Печать...	Ctrl+P</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Последний файл</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Отменить	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Вырезать	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Копировать	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>Вст&amp;авить	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Delete Row	Del</source>
        <translation>&amp;Удалить строку	Del</translation>
    </message>
    <message>
        <source>C&amp;lear Journal</source>
        <translation>О&amp;чистить журнал</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Панель инструментов</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Строка состояния</translation>
    </message>
    <message>
        <source>&amp;Journal</source>
        <translation>&amp;Журнал</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About Mutavi...</source>
        <translation>&amp;О программе Mutavi...</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Начать</translation>
    </message>
    <message>
        <source>Sa&amp;ve	Ctrl+S</source>
        <translation>Со&amp;хранить	Ctrl+S</translation>
    </message>
    <message>
        <source>Export journal (&amp;CSV)...</source>
        <translation>&amp;Экспорт журнала (CSV)...</translation>
    </message>
    <message>
        <source>Export journal (P&amp;DF)...</source>
        <translation>Экспорт &amp;журнала (PDF)...</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Фото</translation>
    </message>
    <message>
        <source>Sc&amp;heme</source>
        <translation>С&amp;хема</translation>
    </message>
    <message>
        <source>&amp;GraphsAndFormulas</source>
        <translation>&amp;Графики и формулы</translation>
    </message>
    <message>
        <source>&amp;Close_All_Images</source>
        <translation>&amp;Закрыть все изображения</translation>
    </message>
    <message>
        <source>&amp;Exact model</source>
        <translation>Точная &amp;модель</translation>
    </message>
    <message>
        <source>&amp;Guide	F1</source>
        <translation>&amp;Руководство	F1</translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation>П&amp;араметры</translation>
    </message>
    <message>
        <source>&amp;SetPatameters</source>
        <translation>&amp;Задать параметры</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Повторить	Ctrl+Y</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Безымянный</translation>
    </message>
    <message>
        <source>Export journal (X&amp;LSX)...</source>
        <translation>Экспорт журнала (&amp;XLSX)...</translation>
    </message>
</context>
<context>
    <name>MutaviHelp</name>
    <message>
        <source>Mutual inductance of two coaxial coils: the laboratory bench.</source>
        <translation>Взаимная индуктивность двух соосных катушек: лабораторный стенд.</translation>
    </message>
    <message>
        <source>Print the bench&apos;s readings and layout.</source>
        <translation>Вывести показания и расположение стенда.</translation>
    </message>
    <message>
        <source>With --report: one JSON object.</source>
        <translation>С --report: одним объектом JSON.</translation>
    </message>
    <message>
        <source>Draw the view in that state to a PNG: bench, photo, scheme or formulas.</source>
        <translation>Нарисовать вид в этом состоянии в PNG: bench (стенд), photo (фотография), scheme (схема) или formulas (формулы).</translation>
    </message>
    <message>
        <source>With --render: the client area, e.g. 1022x700.</source>
        <translation>С --render: клиентская область, например 1022x700.</translation>
    </message>
    <message>
        <source>With --render: the PNG to write.</source>
        <translation>С --render: записываемый файл PNG.</translation>
    </message>
    <message>
        <source>With --render: S device pixels per pixel (1 to 4), a picture S times as large.</source>
        <translation>С --render: S пикселей устройства на пиксель (от 1 до 4), рисунок в S раз больше.</translation>
    </message>
    <message>
        <source>With --render: the quiz passed, so the bench is shown.</source>
        <translation>С --render: опрос пройден, поэтому показан стенд.</translation>
    </message>
    <message>
        <source>Trackbar U1 at U volts (0..200). Without it U1 is 0 V, as on the bench at its start: I1 and U2 read 0 and the measured M is empty.</source>
        <translation>Ползунок U1 на U вольт (0..200). Без него U1 = 0 В, как на стенде при запуске: I1 и U2 показывают 0, а измеренное M пусто.</translation>
    </message>
    <message>
        <source>Trackbar omega at W rad/s (314..628; 314.159 without it).</source>
        <translation>Ползунок omega на W рад/с (314..628; без него 314.159).</translation>
    </message>
    <message>
        <source>Trackbar radius at R cm (2..10; 4 without it).</source>
        <translation>Ползунок радиуса на R см (2..10; без него 4).</translation>
    </message>
    <message>
        <source>Trackbar turns at N (200..1000; 670 without it).</source>
        <translation>Ползунок числа витков на N (200..1000; без него 670).</translation>
    </message>
    <message>
        <source>Scale length L cm (10, 20 or 30; 20 without it).</source>
        <translation>Длина шкалы L см (10, 20 или 30; без неё 20).</translation>
    </message>
    <message>
        <source>Presses of the Right arrow from the starting place (0 without it).</source>
        <translation>Нажатия стрелки вправо от начального положения (без него 0).</translation>
    </message>
    <message>
        <source>With --report or --sweep: the client width in pixels (900).</source>
        <translation>С --report или --sweep: ширина клиентской области в пикселях (900).</translation>
    </message>
    <message>
        <source>Print the readings at every coil position of the travel, one row per position.</source>
        <translation>Вывести показания во всех положениях катушки на её пути, по строке на положение.</translation>
    </message>
    <message>
        <source>With --sweep: CSV (RFC 4180) instead of a table.</source>
        <translation>С --sweep: CSV (RFC 4180) вместо таблицы.</translation>
    </message>
    <message>
        <source>Write the journal FILE (.mtv) as CSV (RFC 4180) to OUT.</source>
        <translation>Записать журнал FILE (.mtv) в формате CSV (RFC 4180) в OUT.</translation>
    </message>
    <message>
        <source>With --report, --render or --sweep: the exact model, Maxwell&apos;s M instead of the course&apos;s f(k²).</source>
        <translation>С --report, --render или --sweep: точная модель, M по Максвеллу вместо f(k²) курса.</translation>
    </message>
    <message>
        <source>With --sweep: write the rows to the workbook OUT.xlsx instead.</source>
        <translation>С --sweep: записать строки в книгу OUT.xlsx.</translation>
    </message>
    <message>
        <source>Write the journal FILE (.mtv) to the workbook OUT.xlsx, a sheet per series.</source>
        <translation>Записать журнал FILE (.mtv) в книгу OUT.xlsx, по листу на серию.</translation>
    </message>
    <message>
        <source>Write the journal FILE (.mtv) as an A4 PDF, its table and plot, to OUT.</source>
        <translation>Записать журнал FILE (.mtv) в OUT как PDF формата A4: его таблицу и график.</translation>
    </message>
    <message>
        <source>With --journal-pdf: the student&apos;s name on the first page.</source>
        <translation>С --journal-pdf: имя студента на первой странице.</translation>
    </message>
    <message>
        <source>With --journal-pdf: the student&apos;s group on the first page.</source>
        <translation>С --journal-pdf: группа студента на первой странице.</translation>
    </message>
    <message>
        <source>A journal to open in the window, or to export with --journal-csv or --journal-pdf.</source>
        <translation>Журнал, открываемый в окне или выводимый с --journal-csv или --journal-pdf.</translation>
    </message>
</context>
</TS>
