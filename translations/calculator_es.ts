<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ErrorBox</name>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Invalid floating point operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point division by zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyCaption</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyDescription</name>
    <message>
        <source>Replaces the shown number by its square root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces the shown number by its square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raises the shown number to the power of the next number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces the shown number by one divided by it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converts the shown integer between decimal and hexadecimal notation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces the shown number by its natural logarithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes the logarithm of the shown number to the base of the next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enters the number pi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces the shown angle by its sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces the shown angle by its tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cotangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enters the number e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose sine it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cosine it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose tangent it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cotangent it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts collecting the results of equals, or stops and shows their mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clears the display and the pending operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types the digit 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types the digit 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types the digit 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds the next number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes the last character, or cancels the operator just chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types the digit 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types the digit 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types the digit 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtracts the next number, or types a minus sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the memory to zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types the digit 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types the digit 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types the digit 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplies by the next number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the shown number to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types the exponent mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types the digit 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types the decimal separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divides by the next number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pastes a number from the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types the hexadecimal digit A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types the hexadecimal digit B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types the hexadecimal digit C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divides by the next number and drops the remainder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begins a hexadecimal number with the dollar sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types the hexadecimal digit D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types the hexadecimal digit E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types the hexadecimal digit F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gives the remainder of the division by the next number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes a percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the number held in memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds the shown number to memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtracts the shown number from memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completes the calculation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyName</name>
    <message>
        <source>Square root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal logarithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary logarithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Euler&apos;s number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex digit A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex digit B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex digit C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexadecimal prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex digit D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex digit E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex digit F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remainder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equals</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyTooltip</name>
    <message>
        <source>O(буква)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt-O(буква)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0(цифра)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. или ,</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Calculator already started. Start one more?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Вставить - Ctrl-V, Shift-Ins
Копировать - Ctrl-C,Ctrl-Ins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator v. 1.7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number being entered or the result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory mark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>calc::app::TrayIcon</name>
    <message>
        <source>Show calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
