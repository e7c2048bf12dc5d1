<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ErrorBox</name>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Недопустимая операция с плавающей точкой.</translation>
    </message>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Деление на ноль при вычислении с плавающей точкой.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Переполнение при вычислении с плавающей точкой.</translation>
    </message>
</context>
<context>
    <name>KeyCaption</name>
    <message>
        <source>Back</source>
        <translation>Стер.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Коп.</translation>
    </message>
</context>
<context>
    <name>KeyDescription</name>
    <message>
        <source>Replaces the shown number by its square root</source>
        <translation>Заменяет число на индикаторе его квадратным корнем</translation>
    </message>
    <message>
        <source>Replaces the shown number by its square</source>
        <translation>Заменяет число на индикаторе его квадратом</translation>
    </message>
    <message>
        <source>Raises the shown number to the power of the next number</source>
        <translation>Возводит число на индикаторе в степень следующего числа</translation>
    </message>
    <message>
        <source>Replaces the shown number by one divided by it</source>
        <translation>Заменяет число на индикаторе единицей, делённой на него</translation>
    </message>
    <message>
        <source>Converts the shown integer between decimal and hexadecimal notation</source>
        <translation>Переводит целое число на индикаторе из десятичной записи в шестнадцатеричную и обратно</translation>
    </message>
    <message>
        <source>Replaces the shown number by its natural logarithm</source>
        <translation>Заменяет число на индикаторе его натуральным логарифмом</translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 10</source>
        <translation>Заменяет число на индикаторе его логарифмом по основанию 10</translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 2</source>
        <translation>Заменяет число на индикаторе его логарифмом по основанию 2</translation>
    </message>
    <message>
        <source>Takes the logarithm of the shown number to the base of the next</source>
        <translation>Вычисляет логарифм числа на индикаторе по основанию, которое будет введено следующим</translation>
    </message>
    <message>
        <source>Enters the number pi</source>
        <translation>Вводит число пи</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its sine</source>
        <translation>Заменяет угол на индикаторе его синусом</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cosine</source>
        <translation>Заменяет угол на индикаторе его косинусом</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its tangent</source>
        <translation>Заменяет угол на индикаторе его тангенсом</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cotangent</source>
        <translation>Заменяет угол на индикаторе его котангенсом</translation>
    </message>
    <message>
        <source>Enters the number e</source>
        <translation>Вводит число e</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose sine it is</source>
        <translation>Заменяет число на индикаторе углом, синус которого равен этому числу</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cosine it is</source>
        <translation>Заменяет число на индикаторе углом, косинус которого равен этому числу</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose tangent it is</source>
        <translation>Заменяет число на индикаторе углом, тангенс которого равен этому числу</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cotangent it is</source>
        <translation>Заменяет число на индикаторе углом, котангенс которого равен этому числу</translation>
    </message>
    <message>
        <source>Starts collecting the results of equals, or stops and shows their mean</source>
        <translation>Начинает собирать результаты вычислений или заканчивает сбор и показывает их среднее</translation>
    </message>
    <message>
        <source>Clears the display and the pending operation</source>
        <translation>Очищает индикатор и отменяет начатую операцию</translation>
    </message>
    <message>
        <source>Types the digit 1</source>
        <translation>Вводит цифру 1</translation>
    </message>
    <message>
        <source>Types the digit 2</source>
        <translation>Вводит цифру 2</translation>
    </message>
    <message>
        <source>Types the digit 3</source>
        <translation>Вводит цифру 3</translation>
    </message>
    <message>
        <source>Adds the next number</source>
        <translation>Прибавляет следующее число</translation>
    </message>
    <message>
        <source>Deletes the last character, or cancels the operator just chosen</source>
        <translation>Стирает последний символ или отменяет только что выбранную операцию</translation>
    </message>
    <message>
        <source>Types the digit 4</source>
        <translation>Вводит цифру 4</translation>
    </message>
    <message>
        <source>Types the digit 5</source>
        <translation>Вводит цифру 5</translation>
    </message>
    <message>
        <source>Types the digit 6</source>
        <translation>Вводит цифру 6</translation>
    </message>
    <message>
        <source>Subtracts the next number, or types a minus sign</source>
        <translation>Вычитает следующее число или вводит знак минус</translation>
    </message>
    <message>
        <source>Sets the memory to zero</source>
        <translation>Обнуляет память</translation>
    </message>
    <message>
        <source>Types the digit 7</source>
        <translation>Вводит цифру 7</translation>
    </message>
    <message>
        <source>Types the digit 8</source>
        <translation>Вводит цифру 8</translation>
    </message>
    <message>
        <source>Types the digit 9</source>
        <translation>Вводит цифру 9</translation>
    </message>
    <message>
        <source>Multiplies by the next number</source>
        <translation>Умножает на следующее число</translation>
    </message>
    <message>
        <source>Copies the shown number to the clipboard</source>
        <translation>Копирует число с индикатора в буфер обмена</translation>
    </message>
    <message>
        <source>Types the exponent mark</source>
        <translation>Вводит знак порядка</translation>
    </message>
    <message>
        <source>Types the digit 0</source>
        <translation>Вводит цифру 0</translation>
    </message>
    <message>
        <source>Types the decimal separator</source>
        <translation>Вводит десятичный разделитель</translation>
    </message>
    <message>
        <source>Divides by the next number</source>
        <translation>Делит на следующее число</translation>
    </message>
    <message>
        <source>Pastes a number from the clipboard</source>
        <translation>Вставляет число из буфера обмена</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit A</source>
        <translation>Вводит шестнадцатеричную цифру A</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit B</source>
        <translation>Вводит шестнадцатеричную цифру B</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit C</source>
        <translation>Вводит шестнадцатеричную цифру C</translation>
    </message>
    <message>
        <source>Divides by the next number and drops the remainder</source>
        <translation>Делит на следующее число и отбрасывает остаток</translation>
    </message>
    <message>
        <source>Begins a hexadecimal number with the dollar sign</source>
        <translation>Начинает шестнадцатеричное число знаком доллара</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit D</source>
        <translation>Вводит шестнадцатеричную цифру D</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit E</source>
        <translation>Вводит шестнадцатеричную цифру E</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit F</source>
        <translation>Вводит шестнадцатеричную цифру F</translation>
    </message>
    <message>
        <source>Gives the remainder of the division by the next number</source>
        <translation>Вычисляет остаток от деления на следующее число</translation>
    </message>
    <message>
        <source>Takes a percentage</source>
        <translation>Вычисляет процент</translation>
    </message>
    <message>
        <source>Shows the number held in memory</source>
        <translation>Показывает число из памяти</translation>
    </message>
    <message>
        <source>Adds the shown number to memory</source>
        <translation>Прибавляет число на индикаторе к памяти</translation>
    </message>
    <message>
        <source>Subtracts the shown number from memory</source>
        <translation>Вычитает число на индикаторе из памяти</translation>
    </message>
    <message>
        <source>Completes the calculation</source>
        <translation>Завершает вычисление</translation>
    </message>
</context>
<context>
    <name>KeyName</name>
    <message>
        <source>Square root</source>
        <translation>Квадратный корень</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Степень</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Обратное число</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Шестнадцатеричная запись</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Натуральный логарифм</translation>
    </message>
    <message>
        <source>Decimal logarithm</source>
        <translation>Десятичный логарифм</translation>
    </message>
    <message>
        <source>Binary logarithm</source>
        <translation>Двоичный логарифм</translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation>Логарифм по основанию</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Пи</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Синус</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Косинус</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Тангенс</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Котангенс</translation>
    </message>
    <message>
        <source>Euler&apos;s number</source>
        <translation>Число e</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Арксинус</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Арккосинус</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Арктангенс</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>Арккотангенс</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Цифра 1</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Цифра 2</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Цифра 3</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Плюс</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Забой</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Цифра 4</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Цифра 5</translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation>Цифра 6</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Минус</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Очистить память</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Цифра 7</translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation>Цифра 8</translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation>Цифра 9</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Умножить на</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation>Цифра 0</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Десятичная запятая</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Разделить на</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Hex digit A</source>
        <translation>Шестнадцатеричная цифра A</translation>
    </message>
    <message>
        <source>Hex digit B</source>
        <translation>Шестнадцатеричная цифра B</translation>
    </message>
    <message>
        <source>Hex digit C</source>
        <translation>Шестнадцатеричная цифра C</translation>
    </message>
    <message>
        <source>Integer division</source>
        <translation>Целочисленное деление</translation>
    </message>
    <message>
        <source>Hexadecimal prefix</source>
        <translation>Шестнадцатеричный префикс</translation>
    </message>
    <message>
        <source>Hex digit D</source>
        <translation>Шестнадцатеричная цифра D</translation>
    </message>
    <message>
        <source>Hex digit E</source>
        <translation>Шестнадцатеричная цифра E</translation>
    </message>
    <message>
        <source>Hex digit F</source>
        <translation>Шестнадцатеричная цифра F</translation>
    </message>
    <message>
        <source>Remainder</source>
        <translation>Остаток</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Вызвать из памяти</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Прибавить к памяти</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translation>Вычесть из памяти</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Равно</translation>
    </message>
</context>
<context>
    <name>KeyTooltip</name>
    <message>
        <source>O(буква)</source>
        <translation>O(буква)</translation>
    </message>
    <message>
        <source>Alt-O(буква)</source>
        <translation>Alt-O(буква)</translation>
    </message>
    <message>
        <source>0(цифра)</source>
        <translation>0(цифра)</translation>
    </message>
    <message>
        <source>. или ,</source>
        <translation>. или ,</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Calculator already started. Start one more?</source>
        <translation>Калькулятор уже запущен. Запустить ещё один?</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Вставить - Ctrl-V, Shift-Ins
Копировать - Ctrl-C,Ctrl-Ins</source>
        <translation>Вставить - Ctrl-V, Shift-Ins
Копировать - Ctrl-C,Ctrl-Ins</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Индикатор</translation>
    </message>
    <message>
        <source>The number being entered or the result</source>
        <translation>Вводимое число или результат</translation>
    </message>
    <message>
        <source>Copy </source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste    </source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Градус</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Радиан</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Memory mark</source>
        <translation>Отметка памяти</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Лента</translation>
    </message>
</context>
<context>
    <name>Tape</name>
    <message>
        <source>Save tape</source>
        <translation>Сохранить ленту</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Лента</translation>
    </message>
    <message>
        <source>Use result</source>
        <translation>Использовать результат</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Clear tape</source>
        <translation>Очистить ленту</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1.</source>
        <translation>Не удалось сохранить ленту в %1.</translation>
    </message>
</context>
<context>
    <name>TapeWord</name>
    <message>
        <source> rad</source>
        <translation> рад</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message>
        <source>Average of %1</source>
        <translation>Среднее из %1</translation>
    </message>
    <message>
        <source>Value %1</source>
        <translation>Значение %1</translation>
    </message>
</context>
<context>
    <name>calc::app::TrayIcon</name>
    <message>
        <source>Show calculator</source>
        <translation>Показать калькулятор</translation>
    </message>
    <message>
        <source>Close calculator</source>
        <translation>Закрыть калькулятор</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
</context>
</TS>
