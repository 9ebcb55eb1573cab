<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>О Программе...</source>
        <translation>О Программе...</translation>
    </message>
    <message>
        <source>Quellor. Версия 2.0</source>
        <translation>Quellor. Версия 2.0</translation>
    </message>
    <message>
        <source>Лабораторная работа по ТОЭ</source>
        <translation>Лабораторная работа по ТОЭ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Значок Quellor</source>
        <translation>Значок Quellor</translation>
    </message>
</context>
<context>
    <name>CCoeffDialog</name>
    <message>
        <source>Потенциальные Коэффициенты и Другие Параметры Линии</source>
        <translation>Потенциальные Коэффициенты и Другие Параметры Линии</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Потенциальные Коэффициенты</source>
        <translation>Потенциальные Коэффициенты</translation>
    </message>
    <message>
        <source>Емкостные Коэффициенты</source>
        <translation>Емкостные Коэффициенты</translation>
    </message>
    <message>
        <source>Линейные Плотности Зарядов</source>
        <translation>Линейные Плотности Зарядов</translation>
    </message>
    <message>
        <source>Собственные и Взаимные Емкости Проводов</source>
        <translation>Собственные и Взаимные Емкости Проводов</translation>
    </message>
</context>
<context>
    <name>CFW</name>
    <message>
        <source>Размер Рабочего Поля</source>
        <translation>Размер Рабочего Поля</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Xmin (м) =</source>
        <translation>Xmin (м) =</translation>
    </message>
    <message>
        <source>Xmax (м) =</source>
        <translation>Xmax (м) =</translation>
    </message>
    <message>
        <source>Ymin (м) =</source>
        <translation>Ymin (м) =</translation>
    </message>
    <message>
        <source>Ymax (м) =</source>
        <translation>Ymax (м) =</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source> — точная модель</source>
        <translation> — точная модель</translation>
    </message>
    <message>
        <source>Руководство - Quellor</source>
        <translation>Руководство - Quellor</translation>
    </message>
    <message>
        <source>Отменено: %1</source>
        <translation>Отменено: %1</translation>
    </message>
    <message>
        <source>Повторено: %1</source>
        <translation>Повторено: %1</translation>
    </message>
</context>
<context>
    <name>COutputFieldParameters</name>
    <message>
        <source>Параметры Поля и Линии</source>
        <translation>Параметры Поля и Линии</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Энергия Поля  (Дж/м)</source>
        <translation>Энергия Поля  (Дж/м)</translation>
    </message>
    <message>
        <source>Мощность Потерь (Вт/м)</source>
        <translation>Мощность Потерь (Вт/м)</translation>
    </message>
    <message>
        <source>Потенциал Заданной Точки (В)</source>
        <translation>Потенциал Заданной Точки (В)</translation>
    </message>
    <message>
        <source>Проводимости</source>
        <translation>Проводимости</translation>
    </message>
    <message>
        <source>Токи Утечки</source>
        <translation>Токи Утечки</translation>
    </message>
</context>
<context>
    <name>CParametersOfWiresDialog</name>
    <message>
        <source>Параметры Линии</source>
        <translation>Параметры Линии</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Первый Провод</source>
        <translation>Первый Провод</translation>
    </message>
    <message>
        <source>Второй Провод</source>
        <translation>Второй Провод</translation>
    </message>
    <message>
        <source>Третий Провод</source>
        <translation>Третий Провод</translation>
    </message>
    <message>
        <source>X (м) = </source>
        <translation>X (м) = </translation>
    </message>
    <message>
        <source>Y (м) = </source>
        <translation>Y (м) = </translation>
    </message>
    <message>
        <source>Y (м) =</source>
        <translation>Y (м) =</translation>
    </message>
    <message>
        <source>X (м) =</source>
        <translation>X (м) =</translation>
    </message>
    <message>
        <source>Pt (В) = </source>
        <translation>Pt (В) = </translation>
    </message>
    <message>
        <source>Pt (В) =</source>
        <translation>Pt (В) =</translation>
    </message>
    <message>
        <source>Радиус Проводов (м) = </source>
        <translation>Радиус Проводов (м) = </translation>
    </message>
    <message>
        <source>Координаты Заданной Точки</source>
        <translation>Координаты Заданной Точки</translation>
    </message>
</context>
<context>
    <name>CPotentialDialog</name>
    <message>
        <source>Задание Потенциалов Линий</source>
        <translation>Задание Потенциалов Линий</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Используя данный диалог Вы должны задать максимальный и минимальный потенциалы поля </source>
        <translation>Используя данный диалог Вы должны задать максимальный и минимальный потенциалы поля </translation>
    </message>
    <message>
        <source>Максимальный потенциал</source>
        <translation>Максимальный потенциал</translation>
    </message>
    <message>
        <source>Минимальный потенциал</source>
        <translation>Минимальный потенциал</translation>
    </message>
    <message>
        <source>Потенциалы Линий</source>
        <translation>Потенциалы Линий</translation>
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
        <translation>Для вычисления DELTA разделите разность между максимальным и минимальным потенциалом на 7</translation>
    </message>
    <message>
        <source>и потенциалы каждой из линий.</source>
        <translation>и потенциалы каждой из линий.</translation>
    </message>
</context>
<context>
    <name>CPt_TestDialog</name>
    <message>
        <source>Потенциалы Линий (В)</source>
        <translation>Потенциалы Линий (В)</translation>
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
        <source>Максимальный Потенциал</source>
        <translation>Максимальный Потенциал</translation>
    </message>
    <message>
        <source>Минимальный Потенциал</source>
        <translation>Минимальный Потенциал</translation>
    </message>
    <message>
        <source>Потенциал Линии 8</source>
        <translation>Потенциал Линии 8</translation>
    </message>
    <message>
        <source>Потенциал Линии 7</source>
        <translation>Потенциал Линии 7</translation>
    </message>
    <message>
        <source>Потенциал Линии 6</source>
        <translation>Потенциал Линии 6</translation>
    </message>
    <message>
        <source>Потенциал Линии 5</source>
        <translation>Потенциал Линии 5</translation>
    </message>
    <message>
        <source>Потенциал Линии 4</source>
        <translation>Потенциал Линии 4</translation>
    </message>
    <message>
        <source>Потенциал Линии 3</source>
        <translation>Потенциал Линии 3</translation>
    </message>
    <message>
        <source>Потенциал Линии 2</source>
        <translation>Потенциал Линии 2</translation>
    </message>
    <message>
        <source>Потенциал Линии 1</source>
        <translation>Потенциал Линии 1</translation>
    </message>
    <message>
        <source>Потенциал Линии %1</source>
        <translation>Потенциал Линии %1</translation>
    </message>
</context>
<context>
    <name>CQuellorApp</name>
    <message>
        <source>Восстановить несохранённое исследование «%1» от %2?</source>
        <translation>Восстановить несохранённое исследование «%1» от %2?</translation>
    </message>
    <message>
        <source>Папка восстановления недоступна для записи (%1): несохранённые изменения не сберегаются на случай сбоя</source>
        <translation>Папка восстановления недоступна для записи (%1): несохранённые изменения не сберегаются на случай сбоя</translation>
    </message>
</context>
<context>
    <name>CQuellorDoc</name>
    <message>
        <source>Параметры провода %1 не являются конечными числами.</source>
        <translation>Параметры провода %1 не являются конечными числами.</translation>
    </message>
    <message>
        <source>Радиус или координаты заданной точки не являются конечными числами.</source>
        <translation>Радиус или координаты заданной точки не являются конечными числами.</translation>
    </message>
    <message>
        <source>Радиус проводов должен быть больше нуля.</source>
        <translation>Радиус проводов должен быть больше нуля.</translation>
    </message>
    <message>
        <source>Провод %1 лежит на линии земли или ниже её (Y = %2 м): провода должны быть выше Y = 0.</source>
        <translation>Провод %1 лежит на линии земли или ниже её (Y = %2 м): провода должны быть выше Y = 0.</translation>
    </message>
    <message>
        <source>Провода %1 и %2 находятся в одной точке.</source>
        <translation>Провода %1 и %2 находятся в одной точке.</translation>
    </message>
    <message>
        <source>Провод %1 касается земли: его высота Y = %2 м не больше радиуса r = %3 м. Высота провода должна быть больше радиуса.</source>
        <translation>Провод %1 касается земли: его высота Y = %2 м не больше радиуса r = %3 м. Высота провода должна быть больше радиуса.</translation>
    </message>
    <message>
        <source>Провода %1 и %2 касаются или перекрываются: расстояние между их осями %3 м не больше двух радиусов (%4 м). Провода должны отстоять друг от друга больше чем на 2r.</source>
        <translation>Провода %1 и %2 касаются или перекрываются: расстояние между их осями %3 м не больше двух радиусов (%4 м). Провода должны отстоять друг от друга больше чем на 2r.</translation>
    </message>
    <message>
        <source>Заданная точка лежит на проводе %1.</source>
        <translation>Заданная точка лежит на проводе %1.</translation>
    </message>
    <message>
        <source>Заданная точка лежит на зеркальном изображении провода %1.</source>
        <translation>Заданная точка лежит на зеркальном изображении провода %1.</translation>
    </message>
    <message>
        <source>Система потенциальных коэффициентов вырождена: измените расположение или радиус проводов.</source>
        <translation>Система потенциальных коэффициентов вырождена: измените расположение или радиус проводов.</translation>
    </message>
    <message>
        <source>Провод %1 лежит ниже нижней границы рабочего поля (Ymin = %2 м).</source>
        <translation>Провод %1 лежит ниже нижней границы рабочего поля (Ymin = %2 м).</translation>
    </message>
    <message>
        <source>Границы рабочего поля должны быть конечными числами.</source>
        <translation>Границы рабочего поля должны быть конечными числами.</translation>
    </message>
    <message>
        <source>Ширина рабочего поля равна нулю: Xmax должен отличаться от Xmin.</source>
        <translation>Ширина рабочего поля равна нулю: Xmax должен отличаться от Xmin.</translation>
    </message>
    <message>
        <source>Высота рабочего поля равна нулю: Ymax должен отличаться от Ymin.</source>
        <translation>Высота рабочего поля равна нулю: Ymax должен отличаться от Ymin.</translation>
    </message>
    <message>
        <source>Ширина рабочего поля |Xmax − Xmin| не может превышать %1 м: иначе координаты точек поля не представимы числами одинарной точности.</source>
        <translation>Ширина рабочего поля |Xmax − Xmin| не может превышать %1 м: иначе координаты точек поля не представимы числами одинарной точности.</translation>
    </message>
    <message>
        <source>Высота рабочего поля |Ymax − Ymin| не может превышать %1 м: иначе координаты точек поля не представимы числами одинарной точности.</source>
        <translation>Высота рабочего поля |Ymax − Ymin| не может превышать %1 м: иначе координаты точек поля не представимы числами одинарной точности.</translation>
    </message>
</context>
<context>
    <name>CQuellorView</name>
    <message>
        <source>Координата курсора X, м </source>
        <translation>Координата курсора X, м </translation>
    </message>
    <message>
        <source>Координата курсора Y, м </source>
        <translation>Координата курсора Y, м </translation>
    </message>
    <message>
        <source>Потенциал курсора, В </source>
        <translation>Потенциал курсора, В </translation>
    </message>
    <message>
        <source>Число отмеченных точек </source>
        <translation>Число отмеченных точек </translation>
    </message>
    <message>
        <source>Y, m</source>
        <translation>Y, м</translation>
    </message>
    <message>
        <source>X, m</source>
        <translation>X, м</translation>
    </message>
    <message>
        <source>  ПАРАМЕТРЫ  </source>
        <translation>  ПАРАМЕТРЫ  </translation>
    </message>
    <message>
        <source>Потенциал линии %1</source>
        <translation>Потенциал линии %1</translation>
    </message>
    <message>
        <source>Максимальный потенциал</source>
        <translation>Максимальный потенциал</translation>
    </message>
    <message>
        <source>Минимальный потенциал</source>
        <translation>Минимальный потенциал</translation>
    </message>
    <message>
        <source>отметка точки</source>
        <translation>отметка точки</translation>
    </message>
    <message>
        <source>Можно отметить не более %1 точек.</source>
        <translation>Можно отметить не более %1 точек.</translation>
    </message>
    <message>
        <source>удаление точки</source>
        <translation>удаление точки</translation>
    </message>
    <message>
        <source>удаление всех точек</source>
        <translation>удаление всех точек</translation>
    </message>
    <message>
        <source>Масштаб векторов E,  (В/м) / м</source>
        <translation>Масштаб векторов E,  (В/м) / м</translation>
    </message>
    <message>
        <source>Модуль cуммарного вектора E </source>
        <translation>Модуль cуммарного вектора E </translation>
    </message>
    <message>
        <source>Модуль E от зарядов</source>
        <translation>Модуль E от зарядов</translation>
    </message>
    <message>
        <source>Модуль E от изображений</source>
        <translation>Модуль E от изображений</translation>
    </message>
    <message>
        <source>Модуль суммы E (В/м)</source>
        <translation>Модуль суммы E (В/м)</translation>
    </message>
    <message>
        <source>Модуль E1 (первый заряд) (В/м)</source>
        <translation>Модуль E1 (первый заряд) (В/м)</translation>
    </message>
    <message>
        <source>Модуль E2 (второй заряд) (В/м)</source>
        <translation>Модуль E2 (второй заряд) (В/м)</translation>
    </message>
    <message>
        <source>Модуль E3 (третий заряд) (В/м)</source>
        <translation>Модуль E3 (третий заряд) (В/м)</translation>
    </message>
    <message>
        <source>Модуль суммы (все изображения)</source>
        <translation>Модуль суммы (все изображения)</translation>
    </message>
    <message>
        <source>Модуль E1 (изображение 1го заряда)</source>
        <translation>Модуль E1 (изображение 1го заряда)</translation>
    </message>
    <message>
        <source>Модуль E2 (изображение 2го заряда)</source>
        <translation>Модуль E2 (изображение 2го заряда)</translation>
    </message>
    <message>
        <source>Модуль E3 (изображение 3го заряда)</source>
        <translation>Модуль E3 (изображение 3го заряда)</translation>
    </message>
    <message>
        <source>точная модель</source>
        <translation>точная модель</translation>
    </message>
    <message>
        <source>Исследование электростатического поля многопроводной линии</source>
        <translation>Исследование электростатического поля многопроводной линии</translation>
    </message>
    <message>
        <source>Заставка: поле двух разноимённо заряженных проводов, эквипотенциали синими окружностями, силовые линии красными дугами; надпись «%1»</source>
        <translation>Заставка: поле двух разноимённо заряженных проводов, эквипотенциали синими окружностями, силовые линии красными дугами; надпись «%1»</translation>
    </message>
    <message>
        <source>Картина поля</source>
        <translation>Картина поля</translation>
    </message>
    <message>
        <source>отклонение %1</source>
        <translation>отклонение %1</translation>
    </message>
    <message>
        <source>Линия %1 не принята</source>
        <translation>Линия %1 не принята</translation>
    </message>
    <message>
        <source>Максимум не принят</source>
        <translation>Максимум не принят</translation>
    </message>
    <message>
        <source>Минимум не принят</source>
        <translation>Минимум не принят</translation>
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
        <translation>Принято линий: %1 из 8</translation>
    </message>
    <message>
        <source>; линия %1: отклонение %2</source>
        <translation>; линия %1: отклонение %2</translation>
    </message>
    <message>
        <source>; максимум и минимум не приняты: отклонение %1 и %2</source>
        <translation>; максимум и минимум не приняты: отклонение %1 и %2</translation>
    </message>
</context>
<context>
    <name>QlrFile</name>
    <message>
        <source>файл пуст</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>файл обрезан: в нём %1 байт, а в файле исследования их не меньше 128</source>
        <translation>файл обрезан: в нём %1 байт, а в файле исследования их не меньше 128</translation>
    </message>
    <message>
        <source>число отмеченных точек %1 вне допустимых пределов 0–399</source>
        <translation>число отмеченных точек %1 вне допустимых пределов 0–399</translation>
    </message>
    <message>
        <source>не является обычным файлом, и файл исследования не может его заменить</source>
        <translation>не является обычным файлом, и файл исследования не может его заменить</translation>
    </message>
    <message>
        <source>файл защищён от записи</source>
        <translation>файл защищён от записи</translation>
    </message>
    <message>
        <source>ссылка указывает на несуществующий файл, и файл исследования не может её заменить</source>
        <translation>ссылка указывает на несуществующий файл, и файл исследования не может её заменить</translation>
    </message>
    <message>
        <source>ссылки образуют петлю, и файл исследования не может их заменить</source>
        <translation>ссылки образуют петлю, и файл исследования не может их заменить</translation>
    </message>
    <message>
        <source>не удаётся создать файл (%1)</source>
        <translation>не удаётся создать файл (%1)</translation>
    </message>
    <message>
        <source>ошибка записи (%1)</source>
        <translation>ошибка записи (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>файл содержит нечисловое или бесконечное значение</source>
        <translation>файл содержит нечисловое или бесконечное значение</translation>
    </message>
    <message>
        <source>потенциал провода %1 вне пределов числа одинарной точности</source>
        <translation>потенциал провода %1 вне пределов числа одинарной точности</translation>
    </message>
    <message>
        <source>линия в файле недопустима: %1</source>
        <translation>линия в файле недопустима: %1</translation>
    </message>
    <message>
        <source>длина файла %1 байт не соответствует числу точек %2 (ожидалось %3 байт)</source>
        <translation>длина файла %1 байт не соответствует числу точек %2 (ожидалось %3 байт)</translation>
    </message>
    <message>
        <source>исследование не записано, так как такой файл нельзя было бы открыть: %1</source>
        <translation>исследование не записано, так как такой файл нельзя было бы открыть: %1</translation>
    </message>
    <message>
        <source>это папка, а не файл исследования</source>
        <translation>это папка, а не файл исследования</translation>
    </message>
    <message>
        <source>не является обычным файлом, а файл исследования должен им быть</source>
        <translation>не является обычным файлом, а файл исследования должен им быть</translation>
    </message>
    <message>
        <source>не удаётся открыть файл (%1)</source>
        <translation>не удаётся открыть файл (%1)</translation>
    </message>
    <message>
        <source>файл длиннее любого файла исследования (%1 байт)</source>
        <translation>файл длиннее любого файла исследования (%1 байт)</translation>
    </message>
    <message>
        <source>ошибка чтения</source>
        <translation>ошибка чтения</translation>
    </message>
    <message>
        <source>ссылка другого пользователя в общей папке, и файл исследования не может её заменить</source>
        <translation>ссылка другого пользователя в общей папке, и файл исследования не может её заменить</translation>
    </message>
    <message>
        <source>владельца и группу файла нельзя сохранить (%1)</source>
        <translation>владельца и группу файла нельзя сохранить (%1)</translation>
    </message>
</context>
<context>
    <name>QuellorCommandLine</name>
    <message>
        <source>--grades needs at least one study file</source>
        <translation>--grades требует хотя бы один файл исследования</translation>
    </message>
    <message>
        <source>one study file at most</source>
        <translation>не больше одного файла исследования</translation>
    </message>
    <message>
        <source>--report, --save, --render, --pdf, --csv, --xlsx and --grades go one at a time</source>
        <translation>--report, --save, --render, --pdf, --csv, --xlsx и --grades указываются по одному</translation>
    </message>
    <message>
        <source>--report, --save, --render, --pdf, --csv, --xlsx or --grades (see --help)</source>
        <translation>--report, --save, --render, --pdf, --csv, --xlsx или --grades (см. --help)</translation>
    </message>
</context>
<context>
    <name>QuellorCommands</name>
    <message>
        <source>&amp;Файл  </source>
        <translation>&amp;Файл  </translation>
    </message>
    <message>
        <source>&amp;Новый	Ctrl+N</source>
        <translation>&amp;Новый	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Открыть...	Ctrl+O</source>
        <translation>&amp;Открыть...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Сохранить	Ctrl+S</source>
        <translation>&amp;Сохранить	Ctrl+S</translation>
    </message>
    <message>
        <source>Сохранить &amp;Как...</source>
        <translation>Сохранить &amp;Как...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Последний файл</translation>
    </message>
    <message>
        <source>&amp;Правка  </source>
        <translation>&amp;Правка  </translation>
    </message>
    <message>
        <source>&amp;Вид  </source>
        <translation>&amp;Вид  </translation>
    </message>
    <message>
        <source>&amp;Авторы  </source>
        <translation>&amp;Авторы  </translation>
    </message>
    <message>
        <source>&amp;Авторы</source>
        <translation>&amp;Авторы</translation>
    </message>
    <message>
        <source>Панель инструментов</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Начать работу</source>
        <translation>Начать работу</translation>
    </message>
    <message>
        <source>Удалить точку</source>
        <translation>Удалить точку</translation>
    </message>
    <message>
        <source>Удалить все точки</source>
        <translation>Удалить все точки</translation>
    </message>
    <message>
        <source>О&amp;тчёт…	Ctrl+R</source>
        <translation>О&amp;тчёт…	Ctrl+R</translation>
    </message>
    <message>
        <source>Сохранить &amp;рисунок…</source>
        <translation>Сохранить &amp;рисунок…</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Отменить	Ctrl+Z</source>
        <translation>&amp;Отменить	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Повторить	Ctrl+Y</source>
        <translation>&amp;Повторить	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;Удалить точку	Del</source>
        <translation>&amp;Удалить точку	Del</translation>
    </message>
    <message>
        <source>Удалить &amp;все точки	Ctrl+Del</source>
        <translation>Удалить &amp;все точки	Ctrl+Del</translation>
    </message>
    <message>
        <source>&amp;Начать работу	F5</source>
        <translation>&amp;Начать работу	F5</translation>
    </message>
    <message>
        <source>&amp;Размер Рабочего Поля</source>
        <translation>&amp;Размер Рабочего Поля</translation>
    </message>
    <message>
        <source>&amp;Точная модель поля</source>
        <translation>&amp;Точная модель поля</translation>
    </message>
    <message>
        <source>Трехпроводная &amp;Линия  </source>
        <translation>Трехпроводная &amp;Линия  </translation>
    </message>
    <message>
        <source>&amp;Параметры Линии</source>
        <translation>&amp;Параметры Линии</translation>
    </message>
    <message>
        <source>&amp;Эквипотенциальные Линии  </source>
        <translation>&amp;Эквипотенциальные Линии  </translation>
    </message>
    <message>
        <source>&amp;Задание Потенциалов</source>
        <translation>&amp;Задание Потенциалов</translation>
    </message>
    <message>
        <source>&amp;Картина Поля  </source>
        <translation>&amp;Картина Поля  </translation>
    </message>
    <message>
        <source>&amp;Рисование Линий Равного Потенциала</source>
        <translation>&amp;Рисование Линий Равного Потенциала</translation>
    </message>
    <message>
        <source>Векторы Напряженности в Точке (от &amp;зарядов)</source>
        <translation>Векторы Напряженности в Точке (от &amp;зарядов)</translation>
    </message>
    <message>
        <source>Векторы Напряженности в Точке (от зеркальных &amp;изображений)</source>
        <translation>Векторы Напряженности в Точке (от зеркальных &amp;изображений)</translation>
    </message>
    <message>
        <source>Р&amp;езультирующие Векторы Напряженности в Точке</source>
        <translation>Р&amp;езультирующие Векторы Напряженности в Точке</translation>
    </message>
    <message>
        <source>&amp;Восстановление Картины Поля</source>
        <translation>&amp;Восстановление Картины Поля</translation>
    </message>
    <message>
        <source>К&amp;оэффициенты и Параметры Поля  </source>
        <translation>К&amp;оэффициенты и Параметры Поля  </translation>
    </message>
    <message>
        <source>&amp;Таблица Коэффициентов</source>
        <translation>&amp;Таблица Коэффициентов</translation>
    </message>
    <message>
        <source>&amp;Параметры Поля и Линии</source>
        <translation>&amp;Параметры Поля и Линии</translation>
    </message>
    <message>
        <source>&amp;Руководство	F1</source>
        <translation>&amp;Руководство	F1</translation>
    </message>
    <message>
        <source>П&amp;Т  </source>
        <translation>П&amp;Т  </translation>
    </message>
    <message>
        <source>&amp;Значение Потенциалов Линий</source>
        <translation>&amp;Значение Потенциалов Линий</translation>
    </message>
    <message>
        <source>Безымянный</source>
        <translation>Безымянный</translation>
    </message>
    <message>
        <source>&amp;Экспорт точек…</source>
        <translation>&amp;Экспорт точек…</translation>
    </message>
</context>
<context>
    <name>QuellorDocCommands</name>
    <message>
        <source>отмеченные точки (%1)</source>
        <translation>отмеченные точки (%1)</translation>
    </message>
    <message>
        <source>введённые потенциалы и их оценки</source>
        <translation>введённые потенциалы и их оценки</translation>
    </message>
    <message>
        <source>Новые параметры линии: удалены %1. Ctrl+Z вернёт их.</source>
        <translation>Новые параметры линии: удалены %1. Ctrl+Z вернёт их.</translation>
    </message>
    <message>
        <source>изменение параметров линии</source>
        <translation>изменение параметров линии</translation>
    </message>
    <message>
        <source>изменение размера рабочего поля</source>
        <translation>изменение размера рабочего поля</translation>
    </message>
    <message>
        <source>задание потенциалов</source>
        <translation>задание потенциалов</translation>
    </message>
</context>
<context>
    <name>QuellorFileCommands</name>
    <message>
        <source>Не удалось записать %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png);;Рисунок SVG (*.svg);;Документ PDF (*.pdf)</source>
        <translation>Рисунок PNG (*.png);;Рисунок SVG (*.svg);;Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv);;Книга XLSX (*.xlsx)</source>
        <translation>Таблица CSV (*.csv);;Книга XLSX (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>QuellorHelp</name>
    <message>
        <source>Print the computed quantities of the study.</source>
        <translation>Вывести рассчитанные величины исследования.</translation>
    </message>
    <message>
        <source>With --report: one JSON object.</source>
        <translation>С --report: одним объектом JSON.</translation>
    </message>
    <message>
        <source>Write the study to OUT.</source>
        <translation>Записать исследование в OUT.</translation>
    </message>
    <message>
        <source>Draw what the view shows into a PNG, or as vectors into an SVG or PDF: %1.</source>
        <translation>Нарисовать то, что показывает вид, в PNG или векторами в SVG или PDF: %1.</translation>
    </message>
    <message>
        <source>With --render: the view&apos;s client size.</source>
        <translation>С --render: размер клиентской области вида.</translation>
    </message>
    <message>
        <source>With --render: the picture to write (.png, .svg or .pdf).</source>
        <translation>С --render: записываемый рисунок (.png, .svg или .pdf).</translation>
    </message>
    <message>
        <source>With --render to a PNG: S device pixels per pixel (1 to 4), a picture S times as large.</source>
        <translation>С --render в PNG: S пикселей устройства на пиксель (от 1 до 4), рисунок в S раз больше.</translation>
    </message>
    <message>
        <source>Write the lab report of the study to OUT.pdf.</source>
        <translation>Записать отчёт о лабораторной работе в OUT.pdf.</translation>
    </message>
    <message>
        <source>With --grades: the rows as CSV.</source>
        <translation>С --grades: строки в формате CSV.</translation>
    </message>
    <message>
        <source>Write the marked points to OUT.csv (with --grades: the rows as CSV).</source>
        <translation>Записать отмеченные точки в OUT.csv (с --grades: строки в формате CSV).</translation>
    </message>
    <message>
        <source>Electrostatic field of a three-wire line above a conducting ground plane.</source>
        <translation>Электростатическое поле трёхпроводной линии над проводящей плоскостью земли.</translation>
    </message>
    <message>
        <source>A study (.qlr) to open.</source>
        <translation>Открываемое исследование (.qlr).</translation>
    </message>
    <message>
        <source>With --report, --render or --csv: the exact model of the field instead of the course&apos;s; with --pdf: the exact model&apos;s pages after the course&apos;s.</source>
        <translation>С --report, --render или --csv: точная модель поля вместо модели курса; с --pdf: страницы точной модели после страниц модели курса.</translation>
    </message>
    <message>
        <source>Write the report&apos;s tables to the workbook OUT.xlsx (with --grades: the rows).</source>
        <translation>Записать таблицы отчёта в книгу OUT.xlsx (с --grades: строки).</translation>
    </message>
    <message>
        <source>With --pdf: the student&apos;s name on the first page.</source>
        <translation>С --pdf: имя студента на первой странице.</translation>
    </message>
    <message>
        <source>With --pdf: the student&apos;s group on the first page.</source>
        <translation>С --pdf: группа студента на первой странице.</translation>
    </message>
    <message>
        <source>Print for each study FILE the entered and computed potentials, the deviations and the grades, then how many studies accepted each.</source>
        <translation>Вывести для каждого файла исследования FILE введённые и вычисленные потенциалы, отклонения и оценки, затем число исследований, в которых принята каждая величина.</translation>
    </message>
</context>
<context>
    <name>QuellorLabReport</name>
    <message>
        <source>Трехпроводная линия</source>
        <translation>Трехпроводная линия</translation>
    </message>
    <message>
        <source>Провод</source>
        <translation>Провод</translation>
    </message>
    <message>
        <source>X, м</source>
        <translation>X, м</translation>
    </message>
    <message>
        <source>Y, м</source>
        <translation>Y, м</translation>
    </message>
    <message>
        <source>Потенциал, В</source>
        <translation>Потенциал, В</translation>
    </message>
    <message>
        <source>Радиус проводов, м: %1</source>
        <translation>Радиус проводов, м: %1</translation>
    </message>
    <message>
        <source>Заданная точка: X = %1 м, Y = %2 м</source>
        <translation>Заданная точка: X = %1 м, Y = %2 м</translation>
    </message>
    <message>
        <source>Рабочее поле</source>
        <translation>Рабочее поле</translation>
    </message>
    <message>
        <source>Минимум, м</source>
        <translation>Минимум, м</translation>
    </message>
    <message>
        <source>Максимум, м</source>
        <translation>Максимум, м</translation>
    </message>
    <message>
        <source>Потенциальные Коэффициенты и Другие Параметры Линии</source>
        <translation>Потенциальные Коэффициенты и Другие Параметры Линии</translation>
    </message>
    <message>
        <source>Потенциальные Коэффициенты</source>
        <translation>Потенциальные Коэффициенты</translation>
    </message>
    <message>
        <source>Емкостные Коэффициенты</source>
        <translation>Емкостные Коэффициенты</translation>
    </message>
    <message>
        <source>Линейные Плотности Зарядов</source>
        <translation>Линейные Плотности Зарядов</translation>
    </message>
    <message>
        <source>Собственные и Взаимные Емкости Проводов</source>
        <translation>Собственные и Взаимные Емкости Проводов</translation>
    </message>
    <message>
        <source>Параметры Поля и Линии</source>
        <translation>Параметры Поля и Линии</translation>
    </message>
    <message>
        <source>Проводимости</source>
        <translation>Проводимости</translation>
    </message>
    <message>
        <source>Токи Утечки</source>
        <translation>Токи Утечки</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Величина</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Энергия Поля  (Дж/м)</source>
        <translation>Энергия Поля  (Дж/м)</translation>
    </message>
    <message>
        <source>Мощность Потерь (Вт/м)</source>
        <translation>Мощность Потерь (Вт/м)</translation>
    </message>
    <message>
        <source>Потенциал Заданной Точки (В)</source>
        <translation>Потенциал Заданной Точки (В)</translation>
    </message>
    <message>
        <source>принято</source>
        <translation>принято</translation>
    </message>
    <message>
        <source>не принято</source>
        <translation>не принято</translation>
    </message>
    <message>
        <source>Потенциал Линии %1</source>
        <translation>Потенциал Линии %1</translation>
    </message>
    <message>
        <source>Максимальный Потенциал</source>
        <translation>Максимальный Потенциал</translation>
    </message>
    <message>
        <source>Минимальный Потенциал</source>
        <translation>Минимальный Потенциал</translation>
    </message>
    <message>
        <source>Потенциалы Линий (В)</source>
        <translation>Потенциалы Линий (В)</translation>
    </message>
    <message>
        <source>Вычислено, В</source>
        <translation>Вычислено, В</translation>
    </message>
    <message>
        <source>Введено, В</source>
        <translation>Введено, В</translation>
    </message>
    <message>
        <source>Отклонение, В</source>
        <translation>Отклонение, В</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Принято линий: %1 из 8; максимум и минимум: %2.</source>
        <translation>Принято линий: %1 из 8; максимум и минимум: %2.</translation>
    </message>
    <message>
        <source>приняты</source>
        <translation>приняты</translation>
    </message>
    <message>
        <source>не приняты</source>
        <translation>не приняты</translation>
    </message>
    <message>
        <source>Отмеченные точки</source>
        <translation>Отмеченные точки</translation>
    </message>
    <message>
        <source>Точки не отмечены.</source>
        <translation>Точки не отмечены.</translation>
    </message>
    <message>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Электростатическое поле трехпроводной линии</source>
        <translation>Электростатическое поле трехпроводной линии</translation>
    </message>
    <message>
        <source>Отчёт о лабораторной работе: %1</source>
        <translation>Отчёт о лабораторной работе: %1</translation>
    </message>
    <message>
        <source>Модель поля: модель курса, затем точная модель (её потенциалы и картины — на страницах «Точная модель» после картин модели курса). Оценка — по модели курса.</source>
        <translation>Модель поля: модель курса, затем точная модель (её потенциалы и картины — на страницах «Точная модель» после картин модели курса). Оценка — по модели курса.</translation>
    </message>
    <message>
        <source>Модель поля: модель курса.</source>
        <translation>Модель поля: модель курса.</translation>
    </message>
    <message>
        <source>Точная модель: %1</source>
        <translation>Точная модель: %1</translation>
    </message>
    <message>
        <source>Точная модель</source>
        <translation>Точная модель</translation>
    </message>
    <message>
        <source>Внутри провода — его собственный потенциал, в земле (Y &lt; 0) — 0 В; силовые линии проведены вдоль E от провода к проводу, к земле или к краю рабочего поля. Оценка — по модели курса.</source>
        <translation>Внутри провода — его собственный потенциал, в земле (Y &lt; 0) — 0 В; силовые линии проведены вдоль E от провода к проводу, к земле или к краю рабочего поля. Оценка — по модели курса.</translation>
    </message>
    <message>
        <source>Потенциал заданной точки в точной модели, В: %1</source>
        <translation>Потенциал заданной точки в точной модели, В: %1</translation>
    </message>
    <message>
        <source>Отмеченные точки в точной модели</source>
        <translation>Отмеченные точки в точной модели</translation>
    </message>
    <message>
        <source>Модель курса, В</source>
        <translation>Модель курса, В</translation>
    </message>
    <message>
        <source>Точная модель, В</source>
        <translation>Точная модель, В</translation>
    </message>
    <message>
        <source>Отклонение, %</source>
        <translation>Отклонение, %</translation>
    </message>
    <message>
        <source>Студент: %1</source>
        <translation>Студент: %1</translation>
    </message>
    <message>
        <source>Группа: %1</source>
        <translation>Группа: %1</translation>
    </message>
    <message>
        <source>Дата: %1</source>
        <translation>Дата: %1</translation>
    </message>
    <message>
        <source>отчёт не удалось нарисовать в PDF</source>
        <translation>отчёт не удалось нарисовать в PDF</translation>
    </message>
    <message>
        <source>не хватило памяти, чтобы нарисовать отчёт</source>
        <translation>не хватило памяти, чтобы нарисовать отчёт</translation>
    </message>
</context>
<context>
    <name>QuellorPictures</name>
    <message>
        <source>Заставка</source>
        <translation>Заставка</translation>
    </message>
    <message>
        <source>Рабочее поле и отмеченные точки</source>
        <translation>Рабочее поле и отмеченные точки</translation>
    </message>
    <message>
        <source>Линии равного потенциала и силовые линии</source>
        <translation>Линии равного потенциала и силовые линии</translation>
    </message>
    <message>
        <source>Линия равного потенциала заданной точки</source>
        <translation>Линия равного потенциала заданной точки</translation>
    </message>
    <message>
        <source>Векторы Напряженности в Точке (от зарядов)</source>
        <translation>Векторы Напряженности в Точке (от зарядов)</translation>
    </message>
    <message>
        <source>Векторы Напряженности в Точке (от зеркальных изображений)</source>
        <translation>Векторы Напряженности в Точке (от зеркальных изображений)</translation>
    </message>
    <message>
        <source>Результирующие Векторы Напряженности в Точке</source>
        <translation>Результирующие Векторы Напряженности в Точке</translation>
    </message>
</context>
<context>
    <name>QuellorWorkbook</name>
    <message>
        <source>Линия</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Провод</source>
        <translation>Провод</translation>
    </message>
    <message>
        <source>X, м</source>
        <translation>X, м</translation>
    </message>
    <message>
        <source>Y, м</source>
        <translation>Y, м</translation>
    </message>
    <message>
        <source>Потенциал, В</source>
        <translation>Потенциал, В</translation>
    </message>
    <message>
        <source>Радиус, м</source>
        <translation>Радиус, м</translation>
    </message>
    <message>
        <source>Заданная точка</source>
        <translation>Заданная точка</translation>
    </message>
    <message>
        <source>Рабочее поле</source>
        <translation>Рабочее поле</translation>
    </message>
    <message>
        <source>Минимум, м</source>
        <translation>Минимум, м</translation>
    </message>
    <message>
        <source>Максимум, м</source>
        <translation>Максимум, м</translation>
    </message>
    <message>
        <source>Поле и линия</source>
        <translation>Поле и линия</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Величина</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Энергия Поля  (Дж/м)</source>
        <translation>Энергия Поля  (Дж/м)</translation>
    </message>
    <message>
        <source>Мощность Потерь (Вт/м)</source>
        <translation>Мощность Потерь (Вт/м)</translation>
    </message>
    <message>
        <source>Потенциал Заданной Точки (В)</source>
        <translation>Потенциал Заданной Точки (В)</translation>
    </message>
    <message>
        <source>принято</source>
        <translation>принято</translation>
    </message>
    <message>
        <source>не принято</source>
        <translation>не принято</translation>
    </message>
    <message>
        <source>Потенциалы линий</source>
        <translation>Потенциалы линий</translation>
    </message>
    <message>
        <source>Вычислено, В</source>
        <translation>Вычислено, В</translation>
    </message>
    <message>
        <source>Введено, В</source>
        <translation>Введено, В</translation>
    </message>
    <message>
        <source>Отклонение, В</source>
        <translation>Отклонение, В</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Потенциал Линии %1</source>
        <translation>Потенциал Линии %1</translation>
    </message>
    <message>
        <source>Максимальный Потенциал</source>
        <translation>Максимальный Потенциал</translation>
    </message>
    <message>
        <source>Минимальный Потенциал</source>
        <translation>Минимальный Потенциал</translation>
    </message>
    <message>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Модель</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Точки</source>
        <translation>Точки</translation>
    </message>
    <message>
        <source>м/Ф</source>
        <translation>м/Ф</translation>
    </message>
    <message>
        <source>Ф/м</source>
        <translation>Ф/м</translation>
    </message>
    <message>
        <source>Кл/м</source>
        <translation>Кл/м</translation>
    </message>
    <message>
        <source>См/м</source>
        <translation>См/м</translation>
    </message>
    <message>
        <source>А/м</source>
        <translation>А/м</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>Файл восстановления не читается и отложен как %1: %2</source>
        <translation>Файл восстановления не читается и отложен как %1: %2</translation>
    </message>
    <message>
        <source>нет файла с именем его исследования</source>
        <translation>нет файла с именем его исследования</translation>
    </message>
    <message>
        <source>файл с именем его исследования не читается (%1)</source>
        <translation>файл с именем его исследования не читается (%1)</translation>
    </message>
    <message>
        <source>нет папки восстановления</source>
        <translation>нет папки восстановления</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Отчёт - </source>
        <translation>Отчёт - </translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Сохранить в PDF…</source>
        <translation>Сохранить в PDF…</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Не удалось напечатать отчёт.</source>
        <translation>Не удалось напечатать отчёт.</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Не удалось записать %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Сохранить таблицы (XLSX)…</source>
        <translation>Сохранить таблицы (XLSX)…</translation>
    </message>
    <message>
        <source>Книга XLSX (*.xlsx)</source>
        <translation>Книга XLSX (*.xlsx)</translation>
    </message>
    <message>
        <source>Страницы отчёта</source>
        <translation>Страницы отчёта</translation>
    </message>
    <message>
        <source>Текст отчёта — на вкладке «Текст» (Ctrl+Tab)</source>
        <translation>Текст отчёта — на вкладке «Текст» (Ctrl+Tab)</translation>
    </message>
    <message>
        <source>Текст отчёта</source>
        <translation>Текст отчёта</translation>
    </message>
    <message>
        <source>Страницы</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>&amp;Цвета экрана в рисунках</source>
        <translation>&amp;Цвета экрана в рисунках</translation>
    </message>
    <message>
        <source>&amp;Студент:</source>
        <translation>&amp;Студент:</translation>
    </message>
    <message>
        <source>&amp;Группа:</source>
        <translation>&amp;Группа:</translation>
    </message>
</context>
</TS>
