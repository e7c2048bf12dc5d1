<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ErrorBox</name>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Operación de coma flotante no válida.</translation>
    </message>
    <message>
        <source>Floating point division by zero.</source>
        <translation>División por cero en coma flotante.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Desbordamiento en coma flotante.</translation>
    </message>
</context>
<context>
    <name>KeyCaption</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>KeyDescription</name>
    <message>
        <source>Replaces the shown number by its square root</source>
        <translation>Sustituye el número mostrado por su raíz cuadrada</translation>
    </message>
    <message>
        <source>Replaces the shown number by its square</source>
        <translation>Sustituye el número mostrado por su cuadrado</translation>
    </message>
    <message>
        <source>Raises the shown number to the power of the next number</source>
        <translation>Eleva el número mostrado a la potencia del número siguiente</translation>
    </message>
    <message>
        <source>Replaces the shown number by one divided by it</source>
        <translation>Sustituye el número mostrado por uno dividido entre él</translation>
    </message>
    <message>
        <source>Converts the shown integer between decimal and hexadecimal notation</source>
        <translation>Convierte el entero mostrado entre notación decimal y hexadecimal</translation>
    </message>
    <message>
        <source>Replaces the shown number by its natural logarithm</source>
        <translation>Sustituye el número mostrado por su logaritmo natural</translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 10</source>
        <translation>Sustituye el número mostrado por su logaritmo en base 10</translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 2</source>
        <translation>Sustituye el número mostrado por su logaritmo en base 2</translation>
    </message>
    <message>
        <source>Takes the logarithm of the shown number to the base of the next</source>
        <translation>Calcula el logaritmo del número mostrado en la base del número siguiente</translation>
    </message>
    <message>
        <source>Enters the number pi</source>
        <translation>Escribe el número pi</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its sine</source>
        <translation>Sustituye el ángulo mostrado por su seno</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cosine</source>
        <translation>Sustituye el ángulo mostrado por su coseno</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its tangent</source>
        <translation>Sustituye el ángulo mostrado por su tangente</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cotangent</source>
        <translation>Sustituye el ángulo mostrado por su cotangente</translation>
    </message>
    <message>
        <source>Enters the number e</source>
        <translation>Escribe el número e</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose sine it is</source>
        <translation>Sustituye el número mostrado por el ángulo cuyo seno es ese número</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cosine it is</source>
        <translation>Sustituye el número mostrado por el ángulo cuyo coseno es ese número</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose tangent it is</source>
        <translation>Sustituye el número mostrado por el ángulo cuya tangente es ese número</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cotangent it is</source>
        <translation>Sustituye el número mostrado por el ángulo cuya cotangente es ese número</translation>
    </message>
    <message>
        <source>Starts collecting the results of equals, or stops and shows their mean</source>
        <translation>Empieza a reunir los resultados obtenidos con = o termina y muestra su media</translation>
    </message>
    <message>
        <source>Clears the display and the pending operation</source>
        <translation>Borra la pantalla y la operación pendiente</translation>
    </message>
    <message>
        <source>Types the digit 1</source>
        <translation>Escribe el dígito 1</translation>
    </message>
    <message>
        <source>Types the digit 2</source>
        <translation>Escribe el dígito 2</translation>
    </message>
    <message>
        <source>Types the digit 3</source>
        <translation>Escribe el dígito 3</translation>
    </message>
    <message>
        <source>Adds the next number</source>
        <translation>Suma el número siguiente</translation>
    </message>
    <message>
        <source>Deletes the last character, or cancels the operator just chosen</source>
        <translation>Borra el último carácter, o anula el operador recién elegido</translation>
    </message>
    <message>
        <source>Types the digit 4</source>
        <translation>Escribe el dígito 4</translation>
    </message>
    <message>
        <source>Types the digit 5</source>
        <translation>Escribe el dígito 5</translation>
    </message>
    <message>
        <source>Types the digit 6</source>
        <translation>Escribe el dígito 6</translation>
    </message>
    <message>
        <source>Subtracts the next number, or types a minus sign</source>
        <translation>Resta el número siguiente, o escribe un signo menos</translation>
    </message>
    <message>
        <source>Sets the memory to zero</source>
        <translation>Pone la memoria a cero</translation>
    </message>
    <message>
        <source>Types the digit 7</source>
        <translation>Escribe el dígito 7</translation>
    </message>
    <message>
        <source>Types the digit 8</source>
        <translation>Escribe el dígito 8</translation>
    </message>
    <message>
        <source>Types the digit 9</source>
        <translation>Escribe el dígito 9</translation>
    </message>
    <message>
        <source>Multiplies by the next number</source>
        <translation>Multiplica por el número siguiente</translation>
    </message>
    <message>
        <source>Copies the shown number to the clipboard</source>
        <translation>Copia el número mostrado al portapapeles</translation>
    </message>
    <message>
        <source>Types the exponent mark</source>
        <translation>Escribe la marca de exponente</translation>
    </message>
    <message>
        <source>Types the digit 0</source>
        <translation>Escribe el dígito 0</translation>
    </message>
    <message>
        <source>Types the decimal separator</source>
        <translation>Escribe el separador decimal</translation>
    </message>
    <message>
        <source>Divides by the next number</source>
        <translation>Divide entre el número siguiente</translation>
    </message>
    <message>
        <source>Pastes a number from the clipboard</source>
        <translation>Pega un número desde el portapapeles</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit A</source>
        <translation>Escribe el dígito hexadecimal A</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit B</source>
        <translation>Escribe el dígito hexadecimal B</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit C</source>
        <translation>Escribe el dígito hexadecimal C</translation>
    </message>
    <message>
        <source>Divides by the next number and drops the remainder</source>
        <translation>Divide entre el número siguiente y descarta el resto</translation>
    </message>
    <message>
        <source>Begins a hexadecimal number with the dollar sign</source>
        <translation>Empieza un número hexadecimal con el signo de dólar</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit D</source>
        <translation>Escribe el dígito hexadecimal D</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit E</source>
        <translation>Escribe el dígito hexadecimal E</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit F</source>
        <translation>Escribe el dígito hexadecimal F</translation>
    </message>
    <message>
        <source>Gives the remainder of the division by the next number</source>
        <translation>Da el resto de la división entre el número siguiente</translation>
    </message>
    <message>
        <source>Takes a percentage</source>
        <translation>Calcula un porcentaje</translation>
    </message>
    <message>
        <source>Shows the number held in memory</source>
        <translation>Muestra el número guardado en la memoria</translation>
    </message>
    <message>
        <source>Adds the shown number to memory</source>
        <translation>Suma el número mostrado a la memoria</translation>
    </message>
    <message>
        <source>Subtracts the shown number from memory</source>
        <translation>Resta el número mostrado de la memoria</translation>
    </message>
    <message>
        <source>Completes the calculation</source>
        <translation>Completa el cálculo</translation>
    </message>
</context>
<context>
    <name>KeyName</name>
    <message>
        <source>Square root</source>
        <translation>Raíz cuadrada</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Inverso</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logaritmo natural</translation>
    </message>
    <message>
        <source>Decimal logarithm</source>
        <translation>Logaritmo decimal</translation>
    </message>
    <message>
        <source>Binary logarithm</source>
        <translation>Logaritmo binario</translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation>Logaritmo en cualquier base</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Coseno</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Cotangente</translation>
    </message>
    <message>
        <source>Euler&apos;s number</source>
        <translation>Número de Euler</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Arcoseno</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Arcocoseno</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Arcotangente</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>Arcocotangente</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Dígito 1</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Dígito 2</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Dígito 3</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Dígito 4</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Dígito 5</translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation>Dígito 6</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Borrar memoria</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Dígito 7</translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation>Dígito 8</translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation>Dígito 9</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar por</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponente</translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation>Dígito 0</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Coma decimal</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir entre</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Hex digit A</source>
        <translation>Dígito hexadecimal A</translation>
    </message>
    <message>
        <source>Hex digit B</source>
        <translation>Dígito hexadecimal B</translation>
    </message>
    <message>
        <source>Hex digit C</source>
        <translation>Dígito hexadecimal C</translation>
    </message>
    <message>
        <source>Integer division</source>
        <translation>División entera</translation>
    </message>
    <message>
        <source>Hexadecimal prefix</source>
        <translation>Prefijo hexadecimal</translation>
    </message>
    <message>
        <source>Hex digit D</source>
        <translation>Dígito hexadecimal D</translation>
    </message>
    <message>
        <source>Hex digit E</source>
        <translation>Dígito hexadecimal E</translation>
    </message>
    <message>
        <source>Hex digit F</source>
        <translation>Dígito hexadecimal F</translation>
    </message>
    <message>
        <source>Remainder</source>
        <translation>Resto</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Recuperar memoria</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Sumar a la memoria</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translation>Restar de la memoria</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Igual</translation>
    </message>
</context>
<context>
    <name>KeyTooltip</name>
    <message>
        <source>O(буква)</source>
        <translation>O (letra)</translation>
    </message>
    <message>
        <source>Alt-O(буква)</source>
        <translation>Alt-O (letra)</translation>
    </message>
    <message>
        <source>0(цифра)</source>
        <translation>0 (dígito)</translation>
    </message>
    <message>
        <source>. или ,</source>
        <translation>. o ,</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Calculator already started. Start one more?</source>
        <translation>La calculadora ya está abierta. ¿Abrir otra?</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Вставить - Ctrl-V, Shift-Ins
Копировать - Ctrl-C,Ctrl-Ins</source>
        <translation>Pegar - Ctrl-V, Shift-Ins
Copiar - Ctrl-C,Ctrl-Ins</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>The number being entered or the result</source>
        <translation>El número que se está escribiendo o el resultado</translation>
    </message>
    <message>
        <source>Copy </source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste    </source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grado</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radián</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Memory mark</source>
        <translation>Indicador de memoria</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Cinta</translation>
    </message>
</context>
<context>
    <name>Tape</name>
    <message>
        <source>Save tape</source>
        <translation>Guardar la cinta</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Cinta</translation>
    </message>
    <message>
        <source>Use result</source>
        <translation>Usar el resultado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Clear tape</source>
        <translation>Borrar la cinta</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1.</source>
        <translation>No se pudo guardar la cinta en %1.</translation>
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
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Average of %1</source>
        <translation>Media de %1</translation>
    </message>
    <message>
        <source>Value %1</source>
        <translation>Valor %1</translation>
    </message>
</context>
<context>
    <name>calc::app::TrayIcon</name>
    <message>
        <source>Show calculator</source>
        <translation>Mostrar la calculadora</translation>
    </message>
    <message>
        <source>Close calculator</source>
        <translation>Cerrar la calculadora</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
</context>
</TS>
