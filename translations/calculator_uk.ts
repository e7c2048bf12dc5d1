<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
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
        <translation>Неприпустима операція з рухомою комою.</translation>
    </message>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Ділення на нуль під час обчислення з рухомою комою.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Переповнення під час обчислення з рухомою комою.</translation>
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
        <translation>Копія</translation>
    </message>
</context>
<context>
    <name>KeyDescription</name>
    <message>
        <source>Replaces the shown number by its square root</source>
        <translation>Замінює число на індикаторі його квадратним коренем</translation>
    </message>
    <message>
        <source>Replaces the shown number by its square</source>
        <translation>Замінює число на індикаторі його квадратом</translation>
    </message>
    <message>
        <source>Raises the shown number to the power of the next number</source>
        <translation>Підносить число на індикаторі до степеня наступного числа</translation>
    </message>
    <message>
        <source>Replaces the shown number by one divided by it</source>
        <translation>Замінює число на індикаторі одиницею, поділеною на нього</translation>
    </message>
    <message>
        <source>Converts the shown integer between decimal and hexadecimal notation</source>
        <translation>Перетворює ціле число на індикаторі з десяткового запису в шістнадцятковий і навпаки</translation>
    </message>
    <message>
        <source>Replaces the shown number by its natural logarithm</source>
        <translation>Замінює число на індикаторі його натуральним логарифмом</translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 10</source>
        <translation>Замінює число на індикаторі його логарифмом за основою 10</translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 2</source>
        <translation>Замінює число на індикаторі його логарифмом за основою 2</translation>
    </message>
    <message>
        <source>Takes the logarithm of the shown number to the base of the next</source>
        <translation>Обчислює логарифм числа на індикаторі за основою, що буде введена наступною</translation>
    </message>
    <message>
        <source>Enters the number pi</source>
        <translation>Вводить число пі</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its sine</source>
        <translation>Замінює кут на індикаторі його синусом</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cosine</source>
        <translation>Замінює кут на індикаторі його косинусом</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its tangent</source>
        <translation>Замінює кут на індикаторі його тангенсом</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cotangent</source>
        <translation>Замінює кут на індикаторі його котангенсом</translation>
    </message>
    <message>
        <source>Enters the number e</source>
        <translation>Вводить число e</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose sine it is</source>
        <translation>Замінює число на індикаторі кутом, синус якого дорівнює цьому числу</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cosine it is</source>
        <translation>Замінює число на індикаторі кутом, косинус якого дорівнює цьому числу</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose tangent it is</source>
        <translation>Замінює число на індикаторі кутом, тангенс якого дорівнює цьому числу</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cotangent it is</source>
        <translation>Замінює число на індикаторі кутом, котангенс якого дорівнює цьому числу</translation>
    </message>
    <message>
        <source>Starts collecting the results of equals, or stops and shows their mean</source>
        <translation>Починає збирати результати обчислень або закінчує збір і показує їхнє середнє</translation>
    </message>
    <message>
        <source>Clears the display and the pending operation</source>
        <translation>Очищає індикатор і скасовує розпочату операцію</translation>
    </message>
    <message>
        <source>Types the digit 1</source>
        <translation>Вводить цифру 1</translation>
    </message>
    <message>
        <source>Types the digit 2</source>
        <translation>Вводить цифру 2</translation>
    </message>
    <message>
        <source>Types the digit 3</source>
        <translation>Вводить цифру 3</translation>
    </message>
    <message>
        <source>Adds the next number</source>
        <translation>Додає наступне число</translation>
    </message>
    <message>
        <source>Deletes the last character, or cancels the operator just chosen</source>
        <translation>Стирає останній символ або скасовує щойно вибрану операцію</translation>
    </message>
    <message>
        <source>Types the digit 4</source>
        <translation>Вводить цифру 4</translation>
    </message>
    <message>
        <source>Types the digit 5</source>
        <translation>Вводить цифру 5</translation>
    </message>
    <message>
        <source>Types the digit 6</source>
        <translation>Вводить цифру 6</translation>
    </message>
    <message>
        <source>Subtracts the next number, or types a minus sign</source>
        <translation>Віднімає наступне число або вводить знак мінус</translation>
    </message>
    <message>
        <source>Sets the memory to zero</source>
        <translation>Обнуляє пам&apos;ять</translation>
    </message>
    <message>
        <source>Types the digit 7</source>
        <translation>Вводить цифру 7</translation>
    </message>
    <message>
        <source>Types the digit 8</source>
        <translation>Вводить цифру 8</translation>
    </message>
    <message>
        <source>Types the digit 9</source>
        <translation>Вводить цифру 9</translation>
    </message>
    <message>
        <source>Multiplies by the next number</source>
        <translation>Множить на наступне число</translation>
    </message>
    <message>
        <source>Copies the shown number to the clipboard</source>
        <translation>Копіює число з індикатора до буфера обміну</translation>
    </message>
    <message>
        <source>Types the exponent mark</source>
        <translation>Вводить знак порядку</translation>
    </message>
    <message>
        <source>Types the digit 0</source>
        <translation>Вводить цифру 0</translation>
    </message>
    <message>
        <source>Types the decimal separator</source>
        <translation>Вводить десятковий роздільник</translation>
    </message>
    <message>
        <source>Divides by the next number</source>
        <translation>Ділить на наступне число</translation>
    </message>
    <message>
        <source>Pastes a number from the clipboard</source>
        <translation>Вставляє число з буфера обміну</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit A</source>
        <translation>Вводить шістнадцяткову цифру A</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit B</source>
        <translation>Вводить шістнадцяткову цифру B</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit C</source>
        <translation>Вводить шістнадцяткову цифру C</translation>
    </message>
    <message>
        <source>Divides by the next number and drops the remainder</source>
        <translation>Ділить на наступне число й відкидає остачу</translation>
    </message>
    <message>
        <source>Begins a hexadecimal number with the dollar sign</source>
        <translation>Починає шістнадцяткове число знаком долара</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit D</source>
        <translation>Вводить шістнадцяткову цифру D</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit E</source>
        <translation>Вводить шістнадцяткову цифру E</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit F</source>
        <translation>Вводить шістнадцяткову цифру F</translation>
    </message>
    <message>
        <source>Gives the remainder of the division by the next number</source>
        <translation>Обчислює остачу від ділення на наступне число</translation>
    </message>
    <message>
        <source>Takes a percentage</source>
        <translation>Обчислює відсоток</translation>
    </message>
    <message>
        <source>Shows the number held in memory</source>
        <translation>Показує число з пам&apos;яті</translation>
    </message>
    <message>
        <source>Adds the shown number to memory</source>
        <translation>Додає число на індикаторі до пам&apos;яті</translation>
    </message>
    <message>
        <source>Subtracts the shown number from memory</source>
        <translation>Віднімає число на індикаторі від пам&apos;яті</translation>
    </message>
    <message>
        <source>Completes the calculation</source>
        <translation>Завершує обчислення</translation>
    </message>
</context>
<context>
    <name>KeyName</name>
    <message>
        <source>Square root</source>
        <translation>Квадратний корінь</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Степінь</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Обернене число</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Шістнадцятковий запис</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Натуральний логарифм</translation>
    </message>
    <message>
        <source>Decimal logarithm</source>
        <translation>Десятковий логарифм</translation>
    </message>
    <message>
        <source>Binary logarithm</source>
        <translation>Двійковий логарифм</translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation>Логарифм за основою</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Пі</translation>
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
        <translation>Середнє</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Скидання</translation>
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
        <translation>Backspace</translation>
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
        <translation>Мінус</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Очистити пам&apos;ять</translation>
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
        <translation>Помножити на</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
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
        <translation>Десяткова кома</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Поділити на</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Hex digit A</source>
        <translation>Шістнадцяткова цифра A</translation>
    </message>
    <message>
        <source>Hex digit B</source>
        <translation>Шістнадцяткова цифра B</translation>
    </message>
    <message>
        <source>Hex digit C</source>
        <translation>Шістнадцяткова цифра C</translation>
    </message>
    <message>
        <source>Integer division</source>
        <translation>Цілочисельне ділення</translation>
    </message>
    <message>
        <source>Hexadecimal prefix</source>
        <translation>Шістнадцятковий префікс</translation>
    </message>
    <message>
        <source>Hex digit D</source>
        <translation>Шістнадцяткова цифра D</translation>
    </message>
    <message>
        <source>Hex digit E</source>
        <translation>Шістнадцяткова цифра E</translation>
    </message>
    <message>
        <source>Hex digit F</source>
        <translation>Шістнадцяткова цифра F</translation>
    </message>
    <message>
        <source>Remainder</source>
        <translation>Остача</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Відсоток</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Викликати з пам&apos;яті</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Додати до пам&apos;яті</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translation>Відняти від пам&apos;яті</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Дорівнює</translation>
    </message>
</context>
<context>
    <name>KeyTooltip</name>
    <message>
        <source>O(буква)</source>
        <translation>O (літера)</translation>
    </message>
    <message>
        <source>Alt-O(буква)</source>
        <translation>Alt-O (літера)</translation>
    </message>
    <message>
        <source>0(цифра)</source>
        <translation>0 (цифра)</translation>
    </message>
    <message>
        <source>. или ,</source>
        <translation>. або ,</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Calculator already started. Start one more?</source>
        <translation>Калькулятор уже запущено. Запустити ще один?</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Вставить - Ctrl-V, Shift-Ins
Копировать - Ctrl-C,Ctrl-Ins</source>
        <translation>Вставити - Ctrl-V, Shift-Ins
Копіювати - Ctrl-C,Ctrl-Ins</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Індикатор</translation>
    </message>
    <message>
        <source>The number being entered or the result</source>
        <translation>Число, що вводиться, або результат</translation>
    </message>
    <message>
        <source>Copy </source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste    </source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата і час</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Градус</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Радіан</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Memory mark</source>
        <translation>Позначка пам&apos;яті</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Стрічка</translation>
    </message>
</context>
<context>
    <name>Tape</name>
    <message>
        <source>Save tape</source>
        <translation>Зберегти стрічку</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстові файли (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Стрічка</translation>
    </message>
    <message>
        <source>Use result</source>
        <translation>Використати результат</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Виділити все</translation>
    </message>
    <message>
        <source>Clear tape</source>
        <translation>Очистити стрічку</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Зберегти як…</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1.</source>
        <translation>Не вдалося зберегти стрічку в %1.</translation>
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
        <translation>Пам&apos;ять</translation>
    </message>
    <message>
        <source>Average of %1</source>
        <translation>Середнє з %1</translation>
    </message>
    <message>
        <source>Value %1</source>
        <translation>Значення %1</translation>
    </message>
</context>
<context>
    <name>calc::app::TrayIcon</name>
    <message>
        <source>Show calculator</source>
        <translation>Показати калькулятор</translation>
    </message>
    <message>
        <source>Close calculator</source>
        <translation>Закрити калькулятор</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
</context>
</TS>
