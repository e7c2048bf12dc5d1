<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ErrorBox</name>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Invalid floating point operation.</translation>
    </message>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Floating point division by zero.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Floating point overflow.</translation>
    </message>
</context>
<context>
    <name>KeyCaption</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>KeyDescription</name>
    <message>
        <source>Replaces the shown number by its square root</source>
        <translation>Replaces the shown number by its square root</translation>
    </message>
    <message>
        <source>Replaces the shown number by its square</source>
        <translation>Replaces the shown number by its square</translation>
    </message>
    <message>
        <source>Raises the shown number to the power of the next number</source>
        <translation>Raises the shown number to the power of the next number</translation>
    </message>
    <message>
        <source>Replaces the shown number by one divided by it</source>
        <translation>Replaces the shown number by one divided by it</translation>
    </message>
    <message>
        <source>Converts the shown integer between decimal and hexadecimal notation</source>
        <translation>Converts the shown integer between decimal and hexadecimal notation</translation>
    </message>
    <message>
        <source>Replaces the shown number by its natural logarithm</source>
        <translation>Replaces the shown number by its natural logarithm</translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 10</source>
        <translation>Replaces the shown number by its logarithm to the base 10</translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 2</source>
        <translation>Replaces the shown number by its logarithm to the base 2</translation>
    </message>
    <message>
        <source>Takes the logarithm of the shown number to the base of the next</source>
        <translation>Takes the logarithm of the shown number to the base of the next</translation>
    </message>
    <message>
        <source>Enters the number pi</source>
        <translation>Enters the number pi</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its sine</source>
        <translation>Replaces the shown angle by its sine</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cosine</source>
        <translation>Replaces the shown angle by its cosine</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its tangent</source>
        <translation>Replaces the shown angle by its tangent</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cotangent</source>
        <translation>Replaces the shown angle by its cotangent</translation>
    </message>
    <message>
        <source>Enters the number e</source>
        <translation>Enters the number e</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose sine it is</source>
        <translation>Replaces the shown number by the angle whose sine it is</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cosine it is</source>
        <translation>Replaces the shown number by the angle whose cosine it is</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose tangent it is</source>
        <translation>Replaces the shown number by the angle whose tangent it is</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cotangent it is</source>
        <translation>Replaces the shown number by the angle whose cotangent it is</translation>
    </message>
    <message>
        <source>Starts collecting the results of equals, or stops and shows their mean</source>
        <translation>Starts collecting the results of equals, or stops and shows their mean</translation>
    </message>
    <message>
        <source>Clears the display and the pending operation</source>
        <translation>Clears the display and the pending operation</translation>
    </message>
    <message>
        <source>Types the digit 1</source>
        <translation>Types the digit 1</translation>
    </message>
    <message>
        <source>Types the digit 2</source>
        <translation>Types the digit 2</translation>
    </message>
    <message>
        <source>Types the digit 3</source>
        <translation>Types the digit 3</translation>
    </message>
    <message>
        <source>Adds the next number</source>
        <translation>Adds the next number</translation>
    </message>
    <message>
        <source>Deletes the last character, or cancels the operator just chosen</source>
        <translation>Deletes the last character, or cancels the operator just chosen</translation>
    </message>
    <message>
        <source>Types the digit 4</source>
        <translation>Types the digit 4</translation>
    </message>
    <message>
        <source>Types the digit 5</source>
        <translation>Types the digit 5</translation>
    </message>
    <message>
        <source>Types the digit 6</source>
        <translation>Types the digit 6</translation>
    </message>
    <message>
        <source>Subtracts the next number, or types a minus sign</source>
        <translation>Subtracts the next number, or types a minus sign</translation>
    </message>
    <message>
        <source>Sets the memory to zero</source>
        <translation>Sets the memory to zero</translation>
    </message>
    <message>
        <source>Types the digit 7</source>
        <translation>Types the digit 7</translation>
    </message>
    <message>
        <source>Types the digit 8</source>
        <translation>Types the digit 8</translation>
    </message>
    <message>
        <source>Types the digit 9</source>
        <translation>Types the digit 9</translation>
    </message>
    <message>
        <source>Multiplies by the next number</source>
        <translation>Multiplies by the next number</translation>
    </message>
    <message>
        <source>Copies the shown number to the clipboard</source>
        <translation>Copies the shown number to the clipboard</translation>
    </message>
    <message>
        <source>Types the exponent mark</source>
        <translation>Types the exponent mark</translation>
    </message>
    <message>
        <source>Types the digit 0</source>
        <translation>Types the digit 0</translation>
    </message>
    <message>
        <source>Types the decimal separator</source>
        <translation>Types the decimal separator</translation>
    </message>
    <message>
        <source>Divides by the next number</source>
        <translation>Divides by the next number</translation>
    </message>
    <message>
        <source>Pastes a number from the clipboard</source>
        <translation>Pastes a number from the clipboard</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit A</source>
        <translation>Types the hexadecimal digit A</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit B</source>
        <translation>Types the hexadecimal digit B</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit C</source>
        <translation>Types the hexadecimal digit C</translation>
    </message>
    <message>
        <source>Divides by the next number and drops the remainder</source>
        <translation>Divides by the next number and drops the remainder</translation>
    </message>
    <message>
        <source>Begins a hexadecimal number with the dollar sign</source>
        <translation>Begins a hexadecimal number with the dollar sign</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit D</source>
        <translation>Types the hexadecimal digit D</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit E</source>
        <translation>Types the hexadecimal digit E</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit F</source>
        <translation>Types the hexadecimal digit F</translation>
    </message>
    <message>
        <source>Gives the remainder of the division by the next number</source>
        <translation>Gives the remainder of the division by the next number</translation>
    </message>
    <message>
        <source>Takes a percentage</source>
        <translation>Takes a percentage</translation>
    </message>
    <message>
        <source>Shows the number held in memory</source>
        <translation>Shows the number held in memory</translation>
    </message>
    <message>
        <source>Adds the shown number to memory</source>
        <translation>Adds the shown number to memory</translation>
    </message>
    <message>
        <source>Subtracts the shown number from memory</source>
        <translation>Subtracts the shown number from memory</translation>
    </message>
    <message>
        <source>Completes the calculation</source>
        <translation>Completes the calculation</translation>
    </message>
</context>
<context>
    <name>KeyName</name>
    <message>
        <source>Square root</source>
        <translation>Square root</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Reciprocal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Natural logarithm</translation>
    </message>
    <message>
        <source>Decimal logarithm</source>
        <translation>Decimal logarithm</translation>
    </message>
    <message>
        <source>Binary logarithm</source>
        <translation>Binary logarithm</translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation>Logarithm to a base</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sine</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosine</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Cotangent</translation>
    </message>
    <message>
        <source>Euler&apos;s number</source>
        <translation>Euler&apos;s number</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Arc sine</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Arc cosine</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Arc tangent</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>Arc cotangent</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Digit 1</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Digit 2</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Digit 3</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Digit 4</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Digit 5</translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation>Digit 6</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Memory clear</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Digit 7</translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation>Digit 8</translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation>Digit 9</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation>Digit 0</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Decimal point</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Hex digit A</source>
        <translation>Hex digit A</translation>
    </message>
    <message>
        <source>Hex digit B</source>
        <translation>Hex digit B</translation>
    </message>
    <message>
        <source>Hex digit C</source>
        <translation>Hex digit C</translation>
    </message>
    <message>
        <source>Integer division</source>
        <translation>Integer division</translation>
    </message>
    <message>
        <source>Hexadecimal prefix</source>
        <translation>Hexadecimal prefix</translation>
    </message>
    <message>
        <source>Hex digit D</source>
        <translation>Hex digit D</translation>
    </message>
    <message>
        <source>Hex digit E</source>
        <translation>Hex digit E</translation>
    </message>
    <message>
        <source>Hex digit F</source>
        <translation>Hex digit F</translation>
    </message>
    <message>
        <source>Remainder</source>
        <translation>Remainder</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Memory recall</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Memory add</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translation>Memory subtract</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Equals</translation>
    </message>
</context>
<context>
    <name>KeyTooltip</name>
    <message>
        <source>O(буква)</source>
        <translation>O (letter)</translation>
    </message>
    <message>
        <source>Alt-O(буква)</source>
        <translation>Alt-O (letter)</translation>
    </message>
    <message>
        <source>0(цифра)</source>
        <translation>0 (digit)</translation>
    </message>
    <message>
        <source>. или ,</source>
        <translation>. or ,</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Calculator already started. Start one more?</source>
        <translation>Calculator already started. Start one more?</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Вставить - Ctrl-V, Shift-Ins
Копировать - Ctrl-C,Ctrl-Ins</source>
        <translation>Paste - Ctrl-V, Shift-Ins
Copy - Ctrl-C,Ctrl-Ins</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>The number being entered or the result</source>
        <translation>The number being entered or the result</translation>
    </message>
    <message>
        <source>Copy </source>
        <translation>Copy </translation>
    </message>
    <message>
        <source>Paste    </source>
        <translation>Paste    </translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Degree</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radian</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Memory mark</source>
        <translation>Memory mark</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Tape</translation>
    </message>
</context>
<context>
    <name>Tape</name>
    <message>
        <source>Save tape</source>
        <translation>Save tape</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Tape</translation>
    </message>
    <message>
        <source>Use result</source>
        <translation>Use result</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Clear tape</source>
        <translation>Clear tape</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1.</source>
        <translation>The tape could not be saved to %1.</translation>
    </message>
</context>
<context>
    <name>TapeWord</name>
    <message>
        <source> rad</source>
        <translation> rad</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>Average of %1</source>
        <translation>Average of %1</translation>
    </message>
    <message>
        <source>Value %1</source>
        <translation>Value %1</translation>
    </message>
</context>
<context>
    <name>calc::app::TrayIcon</name>
    <message>
        <source>Show calculator</source>
        <translation>Show calculator</translation>
    </message>
    <message>
        <source>Close calculator</source>
        <translation>Close calculator</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
</context>
</TS>
