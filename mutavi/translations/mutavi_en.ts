<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AutomationServer</name>
    <message>
        <source>the D-Bus session bus does not answer within %1 s</source>
        <translation>the D-Bus session bus does not answer within %1 s</translation>
    </message>
    <message>
        <source>cannot take the name %1 on the session bus: %2</source>
        <translation>cannot take the name %1 on the session bus: %2</translation>
    </message>
    <message>
        <source>the session bus refused the name %1</source>
        <translation>the session bus refused the name %1</translation>
    </message>
    <message>
        <source>%1 is held by another instance; %2 is served on %3 until it is free</source>
        <translation>%1 is held by another instance; %2 is served on %3 until it is free</translation>
    </message>
    <message>
        <source>no D-Bus session bus for the automation start (%1)</source>
        <translation>no D-Bus session bus for the automation start (%1)</translation>
    </message>
    <message>
        <source>cannot prepare for termination signals: %1</source>
        <translation>cannot prepare for termination signals: %1</translation>
    </message>
    <message>
        <source>cannot register the object %1</source>
        <translation>cannot register the object %1</translation>
    </message>
</context>
<context>
    <name>BenchOptions</name>
    <message>
        <source>--%1 takes a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 takes a whole number from %2 to %3, not &apos;%4&apos;</translation>
    </message>
    <message>
        <source>--scale takes 10, 20 or 30 (cm), not &apos;%1&apos;</source>
        <translation>--scale takes 10, 20 or 30 (cm), not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--steps takes a whole number from 0 to 100000, not &apos;%1&apos;</source>
        <translation>--steps takes a whole number from 0 to 100000, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option --%1</source>
        <translation>unknown option --%1</translation>
    </message>
</context>
<context>
    <name>BusWatch</name>
    <message>
        <source>the session bus closed the connection</source>
        <translation>the session bus closed the connection</translation>
    </message>
    <message>
        <source>the session bus does not answer within %1 s</source>
        <translation>the session bus does not answer within %1 s</translation>
    </message>
    <message>
        <source>the session bus fails to answer a ping: %1</source>
        <translation>the session bus fails to answer a ping: %1</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Mutavi</source>
        <translation>About Mutavi</translation>
    </message>
    <message>
        <source>Mutavi Version 1.0</source>
        <translation>Mutavi Version 1.0</translation>
    </message>
    <message>
        <source>Laboratory work: mutual inductance of two coils</source>
        <translation>Laboratory work: mutual inductance of two coils</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mutavi icon</source>
        <translation>Mutavi icon</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source> — exact model</source>
        <translation> — exact model</translation>
    </message>
    <message>
        <source>Guide - Mutavi</source>
        <translation>Guide - Mutavi</translation>
    </message>
</context>
<context>
    <name>CMutaviDoc</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Delete Row</translation>
    </message>
    <message>
        <source>Clear Journal</source>
        <translation>Clear Journal</translation>
    </message>
</context>
<context>
    <name>CMutaviView</name>
    <message>
        <source>INVESTIGATION OF MUTUAL INDUCTIVITY</source>
        <translation>INVESTIGATION OF MUTUAL INDUCTANCE</translation>
    </message>
    <message>
        <source>The program is deactivated.</source>
        <translation>The program is deactivated.</translation>
    </message>
    <message>
        <source>To activate it you should answer the questions (menu &apos;File&apos;, item &apos;Start&apos;)</source>
        <translation>To activate it, answer the questions (menu &apos;File&apos;, item &apos;Start&apos;)</translation>
    </message>
    <message>
        <source>You should change the parameters</source>
        <translation>Change the parameters</translation>
    </message>
    <message>
        <source>Exact model: Maxwell&apos;s M; L1 = L2 = %1 H by Wheeler; k = %2</source>
        <translation>Exact model: Maxwell&apos;s M; L1 = L2 = %1 H by Wheeler; k = %2</translation>
    </message>
    <message>
        <source>M = %1 H &gt; L1 = %2 H: a coupling above one; the course&apos;s model fails here</source>
        <translation>M = %1 H &gt; L1 = %2 H: a coupling above one; the course&apos;s model fails here</translation>
    </message>
    <message>
        <source>~220 V</source>
        <translation>~220 V</translation>
    </message>
    <message>
        <source>Scheme of the experiment</source>
        <translation>Scheme of the experiment</translation>
    </message>
    <message>
        <source>f(k²) of the course</source>
        <translation>f(k²) of the course</translation>
    </message>
    <message>
        <source>exact f(k²) (Maxwell)</source>
        <translation>exact f(k²) (Maxwell)</translation>
    </message>
    <message>
        <source>U1, V</source>
        <translation>U1, V</translation>
    </message>
    <message>
        <source>I1, A</source>
        <translation>I1, A</translation>
    </message>
    <message>
        <source>U2, V</source>
        <translation>U2, V</translation>
    </message>
    <message>
        <source>X, cm</source>
        <translation>X, cm</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>Bench</translation>
    </message>
    <message>
        <source>Photograph of the laboratory bench: an autotransformer with a knob, an ammeter A and a voltmeter V wired to the first of two coaxial coils on a rail, and a second voltmeter V wired to the second coil, which slides along the rail.</source>
        <translation>Photograph of the laboratory bench: an autotransformer with a knob, an ammeter A and a voltmeter V wired to the first of two coaxial coils on a rail, and a second voltmeter V wired to the second coil, which slides along the rail.</translation>
    </message>
    <message>
        <source>Scheme of the experiment: the mains ~220 V feed an autotransformer; its output, measured by voltmeter V1, drives the first coil L1 through ammeter A and a rheostat; the second coil L2, coupled to L1 by the mutual inductance M, is closed by voltmeter V2.</source>
        <translation>Scheme of the experiment: the mains ~220 V feed an autotransformer; its output, measured by voltmeter V1, drives the first coil L1 through ammeter A and a rheostat; the second coil L2, coupled to L1 by the mutual inductance M, is closed by voltmeter V2.</translation>
    </message>
    <message>
        <source>Formula sheet: k² = [1 + (x/2R)²]⁻¹; M = μ0·w1·w2·R·f(k²); M = U2/(ω·I1). Three graphs of f(k²) against k², for k² from 0 to 0.12 (f up to 0.01), from 0 to 0.5 (f up to 0.1) and from 0 to 1 (f up to 1): the course&apos;s piecewise f(k²) in red, Maxwell&apos;s exact f(k²) in blue; both rise from 0 ever faster with k².</source>
        <translation>Formula sheet: k² = [1 + (x/2R)²]⁻¹; M = μ0·w1·w2·R·f(k²); M = U2/(ω·I1). Three graphs of f(k²) against k², for k² from 0 to 0.12 (f up to 0.01), from 0 to 0.5 (f up to 0.1) and from 0 to 1 (f up to 1): the course&apos;s piecewise f(k²) in red, Maxwell&apos;s exact f(k²) in blue; both rise from 0 ever faster with k².</translation>
    </message>
</context>
<context>
    <name>CParamsDlg</name>
    <message>
        <source>Setting of Parameters</source>
        <translation>Parameters</translation>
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
        <source>U1 (V) = </source>
        <translation>U1 (V) = </translation>
    </message>
    <message>
        <source>I1 (A) =</source>
        <translation>I1 (A) =</translation>
    </message>
    <message>
        <source>omega(rad/s) =</source>
        <translation>omega(rad/s) =</translation>
    </message>
    <message>
        <source>rad1=rad2(cm)= </source>
        <translation>rad1=rad2(cm)= </translation>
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
        <translation>length (cm) = </translation>
    </message>
</context>
<context>
    <name>CStartDlg</name>
    <message>
        <source>1. Укажите вопрос, на который можно дать отрицательный ответ (нет) </source>
        <translation>1. Choose the question to which the answer is negative (no) </translation>
    </message>
    <message>
        <source>1.1. Зависит ли взаимная индуктивность от расстояния между катушками?</source>
        <translation>1.1. Does the mutual inductance depend on the distance between the coils?</translation>
    </message>
    <message>
        <source>1.2. Зависит ли взаимная индуктивность от магнитной проницаемости окружающей среды?</source>
        <translation>1.2. Does the mutual inductance depend on the magnetic permeability of the surrounding medium?</translation>
    </message>
    <message>
        <source>1.3. Зависит ли взаимная индуктивность двух катушек, расположенных в воздухе, от величины протекающих в них токов?</source>
        <translation>1.3. Does the mutual inductance of two coils in air depend on the currents flowing in them?</translation>
    </message>
    <message>
        <source>2. Укажите вопрос, на который можно дать утвердительный ответ (да)</source>
        <translation>2. Choose the question to which the answer is positive (yes)</translation>
    </message>
    <message>
        <source>2.1. Зависит ли взаимная индуктивность двух катушек от угла между их осями?</source>
        <translation>2.1. Does the mutual inductance of two coils depend on the angle between their axes?</translation>
    </message>
    <message>
        <source>2.2. Увеличивается ли взаимная индуктивность при увеличении расстояния между ними?</source>
        <translation>2.2. Does the mutual inductance increase as the distance between the coils increases?</translation>
    </message>
    <message>
        <source>2.3. Увеличивается ли взаимная индуктивность двух катушек с увеличением величин токов, протекающих в них?</source>
        <translation>2.3. Does the mutual inductance of two coils increase as the currents flowing in them increase?</translation>
    </message>
    <message>
        <source>3. Укажите вопрос, на который можно дать отрицательный ответ (нет) </source>
        <translation>3. Choose the question to which the answer is negative (no) </translation>
    </message>
    <message>
        <source>3.1. Зависит ли взаимное потокосцепление двух катушек от создающего их тока ?</source>
        <translation>3.1. Does the mutual flux linkage of two coils depend on the current that creates it?</translation>
    </message>
    <message>
        <source>3.2. Может ли быть взаимная индуктивность двух одинаковых катушек быть больше индуктивностей этих катушек?</source>
        <translation>3.2. Can the mutual inductance of two identical coils be greater than the inductance of each coil?</translation>
    </message>
    <message>
        <source>3.3. Является ли коэффициент пропорциональности между взаимным потокосцеплением и током, его создающим, взаимной индуктивностью?</source>
        <translation>3.3. Is the ratio of the mutual flux linkage to the current that creates it the mutual inductance?</translation>
    </message>
    <message>
        <source>4. Укажите вопрос, на который можно дать утвердительный ответ (да)</source>
        <translation>4. Choose the question to which the answer is positive (yes)</translation>
    </message>
    <message>
        <source>4.1. Является ли коэффициент связи между катушками их взаимной индуктивностью?</source>
        <translation>4.1. Is the coupling coefficient of the coils their mutual inductance?</translation>
    </message>
    <message>
        <source>4.2. Может ли коэффициент связи между катушками быть больше единицы?</source>
        <translation>4.2. Can the coupling coefficient of the coils be greater than one?</translation>
    </message>
    <message>
        <source>4.3. Зависит ли взаимная индуктивность от числа витков катушек?</source>
        <translation>4.3. Does the mutual inductance depend on the numbers of turns of the coils?</translation>
    </message>
    <message>
        <source>5. Укажите вопрос, на который можно дать отрицательный ответ (нет) </source>
        <translation>5. Choose the question to which the answer is negative (no) </translation>
    </message>
    <message>
        <source>5.1. Ответ</source>
        <translation>5.1. Answer</translation>
    </message>
    <message>
        <source>5.2. Ответ</source>
        <translation>5.2. Answer</translation>
    </message>
    <message>
        <source>5.3. Правильный ответ</source>
        <translation>5.3. Correct answer</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Question:</translation>
    </message>
    <message>
        <source>Variants of  answer:</source>
        <translation>Answer options:</translation>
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
        <source>Next &gt;&gt;</source>
        <translation>Next &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Previous</source>
        <translation>&lt;&lt; Previous</translation>
    </message>
    <message>
        <source>Вы ответили на все вопросы</source>
        <translation>You have answered all the questions</translation>
    </message>
    <message>
        <source>Диагноз:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>Тестирование пройдено успешно</source>
        <translation>You have passed the test</translation>
    </message>
    <message>
        <source>нажмите на ОК</source>
        <translation>press OK</translation>
    </message>
    <message>
        <source>Ни чего-то Вы не знаете,</source>
        <translation>You do not know the answers yet,</translation>
    </message>
    <message>
        <source>давите на ОК, пробуйте еще раз</source>
        <translation>press OK and try again</translation>
    </message>
    <message>
        <source>Variant 1</source>
        <translation>Option 1</translation>
    </message>
    <message>
        <source>Variant 2</source>
        <translation>Option 2</translation>
    </message>
    <message>
        <source>Variant 3</source>
        <translation>Option 3</translation>
    </message>
</context>
<context>
    <name>JournalController</name>
    <message>
        <source>CSV (*.csv);;All files (*)</source>
        <translation>CSV (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;All files (*)</source>
        <translation>PDF (*.pdf);;All files (*)</translation>
    </message>
    <message>
        <source>Reading %1 recorded: X = %2 cm, U2 = %3 V</source>
        <translation>Reading %1 recorded: X = %2 cm, U2 = %3 V</translation>
    </message>
    <message>
        <source>XLSX workbook (*.xlsx);;All files (*)</source>
        <translation>XLSX workbook (*.xlsx);;All files (*)</translation>
    </message>
    <message>
        <source>The journal is full (%1 readings): this reading was not recorded. Save the journal and start a new one, or delete rows.</source>
        <translation>The journal is full (%1 readings): this reading was not recorded. Save the journal and start a new one, or delete rows.</translation>
    </message>
    <message>
        <source>Journal - %1%2</source>
        <translation>Journal - %1%2</translation>
    </message>
</context>
<context>
    <name>JournalDock</name>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
</context>
<context>
    <name>JournalFile</name>
    <message>
        <source>a row is not an object</source>
        <translation>a row is not an object</translation>
    </message>
    <message>
        <source>a row lacks %1</source>
        <translation>a row lacks %1</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 is not a number</translation>
    </message>
    <message>
        <source>model is neither &quot;course&quot; nor &quot;exact&quot;</source>
        <translation>model is neither &quot;course&quot; nor &quot;exact&quot;</translation>
    </message>
    <message>
        <source>not a Mutavi journal (%1)</source>
        <translation>not a Mutavi journal (%1)</translation>
    </message>
    <message>
        <source>no JSON text</source>
        <translation>no JSON text</translation>
    </message>
    <message>
        <source>no &quot;format&quot;: &quot;%1&quot;</source>
        <translation>no &quot;format&quot;: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no version</source>
        <translation>no version</translation>
    </message>
    <message>
        <source>version %1, this program reads %2</source>
        <translation>version %1, this program reads %2</translation>
    </message>
    <message>
        <source>no rows</source>
        <translation>no rows</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>row %1: %2</translation>
    </message>
    <message>
        <source>%1 is %2, the bench shows %3 to %4</source>
        <translation>%1 is %2, the bench shows %3 to %4</translation>
    </message>
    <message>
        <source>turns is %1, not a whole number</source>
        <translation>turns is %1, not a whole number</translation>
    </message>
    <message>
        <source>scale_cm is %1, not a scale length of the bench</source>
        <translation>scale_cm is %1, not a scale length of the bench</translation>
    </message>
    <message>
        <source>m_H is %1 while I1 reads 0</source>
        <translation>m_H is %1 while I1 reads 0</translation>
    </message>
    <message>
        <source>m_H is %1, not U2 / (ω·I1) = %2</source>
        <translation>m_H is %1, not U2 / (ω·I1) = %2</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>unknown field &quot;%1&quot;</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>longer than %1 bytes</translation>
    </message>
    <message>
        <source>no JSON text: a NUL byte at offset %1</source>
        <translation>no JSON text: a NUL byte at offset %1</translation>
    </message>
    <message>
        <source>nested deeper than a journal</source>
        <translation>nested deeper than a journal</translation>
    </message>
    <message>
        <source>more than %1 rows</source>
        <translation>more than %1 rows</translation>
    </message>
</context>
<context>
    <name>JournalPlot</name>
    <message>
        <source>Course model, f(k²)</source>
        <translation>Course model, f(k²)</translation>
    </message>
    <message>
        <source>Maxwell&apos;s exact M</source>
        <translation>Maxwell&apos;s exact M</translation>
    </message>
    <message>
        <source>Measured: R = %1 cm, W = %2, U1 = %3 V, ω = %4 1/s, scale %5 cm, exact model</source>
        <translation>Measured: R = %1 cm, W = %2, U1 = %3 V, ω = %4 1/s, scale %5 cm, exact model</translation>
    </message>
    <message>
        <source>Measured: R = %1 cm, W = %2, U1 = %3 V, ω = %4 1/s, scale %5 cm</source>
        <translation>Measured: R = %1 cm, W = %2, U1 = %3 V, ω = %4 1/s, scale %5 cm</translation>
    </message>
</context>
<context>
    <name>JournalPlotDrawing</name>
    <message>
        <source>X, distance between the coil centres (cm)</source>
        <translation>X, distance between the coil centres (cm)</translation>
    </message>
    <message>
        <source>M, mutual inductance (mH)</source>
        <translation>M, mutual inductance (mH)</translation>
    </message>
    <message>
        <source>more measured sets: %1</source>
        <translation>more measured sets: %1</translation>
    </message>
</context>
<context>
    <name>JournalPlotView</name>
    <message>
        <source>Plot of M against X</source>
        <translation>Plot of M against X</translation>
    </message>
    <message>
        <source>X from %1 to %2 cm, M from %3 to %4 mH</source>
        <translation>X from %1 to %2 cm, M from %3 to %4 mH</translation>
    </message>
</context>
<context>
    <name>JournalPreview</name>
    <message>
        <source>Print preview - %1</source>
        <translation>Print preview - %1</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>&amp;Student:</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Group:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;All files (*)</source>
        <translation>PDF (*.pdf);;All files (*)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
</context>
<context>
    <name>JournalPrint</name>
    <message>
        <source>Mutavi: journal of measurements</source>
        <translation>Mutavi: journal of measurements</translation>
    </message>
    <message>
        <source>Mutavi journal</source>
        <translation>Mutavi journal</translation>
    </message>
    <message>
        <source>Student: %1</source>
        <translation>Student: %1</translation>
    </message>
    <message>
        <source>Group: %1</source>
        <translation>Group: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date: %1</translation>
    </message>
</context>
<context>
    <name>JournalTable</name>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>X (cm)</source>
        <translation>X (cm)</translation>
    </message>
    <message>
        <source>U1 (V)</source>
        <translation>U1 (V)</translation>
    </message>
    <message>
        <source>ω (1/s)</source>
        <translation>ω (1/s)</translation>
    </message>
    <message>
        <source>I1 (A)</source>
        <translation>I1 (A)</translation>
    </message>
    <message>
        <source>U2 (V)</source>
        <translation>U2 (V)</translation>
    </message>
    <message>
        <source>M (H)</source>
        <translation>M (H)</translation>
    </message>
    <message>
        <source>R (cm)</source>
        <translation>R (cm)</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Scale (cm)</source>
        <translation>Scale (cm)</translation>
    </message>
    <message>
        <source>M exact (H)</source>
        <translation>M exact (H)</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>All rows</source>
        <translation>All rows</translation>
    </message>
    <message>
        <source>Series %1</source>
        <translation>Series %1</translation>
    </message>
    <message>
        <source>M (mH)</source>
        <translation>M (mH)</translation>
    </message>
    <message>
        <source>M exact (mH)</source>
        <translation>M exact (mH)</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>course</source>
        <translation>course</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Journal table</source>
        <translation>Journal table</translation>
    </message>
    <message>
        <source>%1, row %2: %3</source>
        <translation>%1, row %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>empty</translation>
    </message>
</context>
<context>
    <name>MutaviCommandLine</name>
    <message>
        <source>--%1 and --%2 go separately</source>
        <translation>--%1 and --%2 go separately</translation>
    </message>
    <message>
        <source>%1 does not go with --%2</source>
        <translation>%1 does not go with --%2</translation>
    </message>
    <message>
        <source>--%1 OUT takes one journal FILE</source>
        <translation>--%1 OUT takes one journal FILE</translation>
    </message>
    <message>
        <source>a document FILE opens in the window only, not with --%1</source>
        <translation>a document FILE opens in the window only, not with --%1</translation>
    </message>
    <message>
        <source>--width takes a whole number of pixels from 1 to 20000, not &apos;%1&apos;</source>
        <translation>--width takes a whole number of pixels from 1 to 20000, not &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>MutaviCommands</name>
    <message>
        <source>Mutavi journal (*.mtv);;All files (*)</source>
        <translation>Mutavi journal (*.mtv);;All files (*)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Print...	Ctrl+P</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Cu&amp;t	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copy	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Paste	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Delete Row	Del</source>
        <translation>&amp;Delete Row	Del</translation>
    </message>
    <message>
        <source>C&amp;lear Journal</source>
        <translation>C&amp;lear Journal</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>&amp;Journal</source>
        <translation>&amp;Journal</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About Mutavi...</source>
        <translation>&amp;About Mutavi...</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Sa&amp;ve	Ctrl+S</source>
        <translation>Sa&amp;ve	Ctrl+S</translation>
    </message>
    <message>
        <source>Export journal (&amp;CSV)...</source>
        <translation>Export journal (&amp;CSV)...</translation>
    </message>
    <message>
        <source>Export journal (P&amp;DF)...</source>
        <translation>Export journal (P&amp;DF)...</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <source>Sc&amp;heme</source>
        <translation>Sc&amp;heme</translation>
    </message>
    <message>
        <source>&amp;GraphsAndFormulas</source>
        <translation>&amp;Graphs and Formulas</translation>
    </message>
    <message>
        <source>&amp;Close_All_Images</source>
        <translation>&amp;Close All Images</translation>
    </message>
    <message>
        <source>&amp;Exact model</source>
        <translation>&amp;Exact Model</translation>
    </message>
    <message>
        <source>&amp;Guide	F1</source>
        <translation>&amp;Guide	F1</translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation>&amp;Parameters</translation>
    </message>
    <message>
        <source>&amp;SetPatameters</source>
        <translation>&amp;Set Parameters</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Redo	Ctrl+Y</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Export journal (X&amp;LSX)...</source>
        <translation>Export journal (X&amp;LSX)...</translation>
    </message>
</context>
<context>
    <name>MutaviHelp</name>
    <message>
        <source>Mutual inductance of two coaxial coils: the laboratory bench.</source>
        <translation>Mutual inductance of two coaxial coils: the laboratory bench.</translation>
    </message>
    <message>
        <source>Print the bench&apos;s readings and layout.</source>
        <translation>Print the bench&apos;s readings and layout.</translation>
    </message>
    <message>
        <source>With --report: one JSON object.</source>
        <translation>With --report: one JSON object.</translation>
    </message>
    <message>
        <source>Draw the view in that state to a PNG: bench, photo, scheme or formulas.</source>
        <translation>Draw the view in that state to a PNG: bench, photo, scheme or formulas.</translation>
    </message>
    <message>
        <source>With --render: the client area, e.g. 1022x700.</source>
        <translation>With --render: the client area, e.g. 1022x700.</translation>
    </message>
    <message>
        <source>With --render: the PNG to write.</source>
        <translation>With --render: the PNG to write.</translation>
    </message>
    <message>
        <source>With --render: S device pixels per pixel (1 to 4), a picture S times as large.</source>
        <translation>With --render: S device pixels per pixel (1 to 4), a picture S times as large.</translation>
    </message>
    <message>
        <source>With --render: the quiz passed, so the bench is shown.</source>
        <translation>With --render: the quiz passed, so the bench is shown.</translation>
    </message>
    <message>
        <source>Trackbar U1 at U volts (0..200). Without it U1 is 0 V, as on the bench at its start: I1 and U2 read 0 and the measured M is empty.</source>
        <translation>Trackbar U1 at U volts (0..200). Without it U1 is 0 V, as on the bench at its start: I1 and U2 read 0 and the measured M is empty.</translation>
    </message>
    <message>
        <source>Trackbar omega at W rad/s (314..628; 314.159 without it).</source>
        <translation>Trackbar omega at W rad/s (314..628; 314.159 without it).</translation>
    </message>
    <message>
        <source>Trackbar radius at R cm (2..10; 4 without it).</source>
        <translation>Trackbar radius at R cm (2..10; 4 without it).</translation>
    </message>
    <message>
        <source>Trackbar turns at N (200..1000; 670 without it).</source>
        <translation>Trackbar turns at N (200..1000; 670 without it).</translation>
    </message>
    <message>
        <source>Scale length L cm (10, 20 or 30; 20 without it).</source>
        <translation>Scale length L cm (10, 20 or 30; 20 without it).</translation>
    </message>
    <message>
        <source>Presses of the Right arrow from the starting place (0 without it).</source>
        <translation>Presses of the Right arrow from the starting place (0 without it).</translation>
    </message>
    <message>
        <source>With --report or --sweep: the client width in pixels (900).</source>
        <translation>With --report or --sweep: the client width in pixels (900).</translation>
    </message>
    <message>
        <source>Print the readings at every coil position of the travel, one row per position.</source>
        <translation>Print the readings at every coil position of the travel, one row per position.</translation>
    </message>
    <message>
        <source>With --sweep: CSV (RFC 4180) instead of a table.</source>
        <translation>With --sweep: CSV (RFC 4180) instead of a table.</translation>
    </message>
    <message>
        <source>Write the journal FILE (.mtv) as CSV (RFC 4180) to OUT.</source>
        <translation>Write the journal FILE (.mtv) as CSV (RFC 4180) to OUT.</translation>
    </message>
    <message>
        <source>With --report, --render or --sweep: the exact model, Maxwell&apos;s M instead of the course&apos;s f(k²).</source>
        <translation>With --report, --render or --sweep: the exact model, Maxwell&apos;s M instead of the course&apos;s f(k²).</translation>
    </message>
    <message>
        <source>With --sweep: write the rows to the workbook OUT.xlsx instead.</source>
        <translation>With --sweep: write the rows to the workbook OUT.xlsx instead.</translation>
    </message>
    <message>
        <source>Write the journal FILE (.mtv) to the workbook OUT.xlsx, a sheet per series.</source>
        <translation>Write the journal FILE (.mtv) to the workbook OUT.xlsx, a sheet per series.</translation>
    </message>
    <message>
        <source>Write the journal FILE (.mtv) as an A4 PDF, its table and plot, to OUT.</source>
        <translation>Write the journal FILE (.mtv) as an A4 PDF, its table and plot, to OUT.</translation>
    </message>
    <message>
        <source>With --journal-pdf: the student&apos;s name on the first page.</source>
        <translation>With --journal-pdf: the student&apos;s name on the first page.</translation>
    </message>
    <message>
        <source>With --journal-pdf: the student&apos;s group on the first page.</source>
        <translation>With --journal-pdf: the student&apos;s group on the first page.</translation>
    </message>
    <message>
        <source>A journal to open in the window, or to export with --journal-csv or --journal-pdf.</source>
        <translation>A journal to open in the window, or to export with --journal-csv or --journal-pdf.</translation>
    </message>
</context>
</TS>
