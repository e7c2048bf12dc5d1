<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Operação de ponto flutuante inválida.</translation>
    </message>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Divisão por zero em ponto flutuante.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Estouro de ponto flutuante.</translation>
    </message>
</context>
<context>
    <name>KeyCaption</name>
    <message>
        <source>Back</source>
        <translation>Apag.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Cópia</translation>
    </message>
</context>
<context>
    <name>KeyDescription</name>
    <message>
        <source>Replaces the shown number by its square root</source>
        <translation>Substitui o número exibido pela sua raiz quadrada</translation>
    </message>
    <message>
        <source>Replaces the shown number by its square</source>
        <translation>Substitui o número exibido pelo seu quadrado</translation>
    </message>
    <message>
        <source>Raises the shown number to the power of the next number</source>
        <translation>Eleva o número exibido à potência do próximo número</translation>
    </message>
    <message>
        <source>Replaces the shown number by one divided by it</source>
        <translation>Substitui o número exibido por um dividido por ele</translation>
    </message>
    <message>
        <source>Converts the shown integer between decimal and hexadecimal notation</source>
        <translation>Converte o inteiro exibido entre as notações decimal e hexadecimal</translation>
    </message>
    <message>
        <source>Replaces the shown number by its natural logarithm</source>
        <translation>Substitui o número exibido pelo seu logaritmo natural</translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 10</source>
        <translation>Substitui o número exibido pelo seu logaritmo na base 10</translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 2</source>
        <translation>Substitui o número exibido pelo seu logaritmo na base 2</translation>
    </message>
    <message>
        <source>Takes the logarithm of the shown number to the base of the next</source>
        <translation>Calcula o logaritmo do número exibido na base do próximo número</translation>
    </message>
    <message>
        <source>Enters the number pi</source>
        <translation>Digita o número pi</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its sine</source>
        <translation>Substitui o ângulo exibido pelo seu seno</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cosine</source>
        <translation>Substitui o ângulo exibido pelo seu cosseno</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its tangent</source>
        <translation>Substitui o ângulo exibido pela sua tangente</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cotangent</source>
        <translation>Substitui o ângulo exibido pela sua cotangente</translation>
    </message>
    <message>
        <source>Enters the number e</source>
        <translation>Digita o número e</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose sine it is</source>
        <translation>Substitui o número exibido pelo ângulo cujo seno é esse número</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cosine it is</source>
        <translation>Substitui o número exibido pelo ângulo cujo cosseno é esse número</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose tangent it is</source>
        <translation>Substitui o número exibido pelo ângulo cuja tangente é esse número</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cotangent it is</source>
        <translation>Substitui o número exibido pelo ângulo cuja cotangente é esse número</translation>
    </message>
    <message>
        <source>Starts collecting the results of equals, or stops and shows their mean</source>
        <translation>Começa a reunir os resultados obtidos com = ou para e mostra a média deles</translation>
    </message>
    <message>
        <source>Clears the display and the pending operation</source>
        <translation>Limpa o visor e a operação pendente</translation>
    </message>
    <message>
        <source>Types the digit 1</source>
        <translation>Digita o dígito 1</translation>
    </message>
    <message>
        <source>Types the digit 2</source>
        <translation>Digita o dígito 2</translation>
    </message>
    <message>
        <source>Types the digit 3</source>
        <translation>Digita o dígito 3</translation>
    </message>
    <message>
        <source>Adds the next number</source>
        <translation>Soma o próximo número</translation>
    </message>
    <message>
        <source>Deletes the last character, or cancels the operator just chosen</source>
        <translation>Apaga o último caractere, ou cancela o operador que acabou de ser escolhido</translation>
    </message>
    <message>
        <source>Types the digit 4</source>
        <translation>Digita o dígito 4</translation>
    </message>
    <message>
        <source>Types the digit 5</source>
        <translation>Digita o dígito 5</translation>
    </message>
    <message>
        <source>Types the digit 6</source>
        <translation>Digita o dígito 6</translation>
    </message>
    <message>
        <source>Subtracts the next number, or types a minus sign</source>
        <translation>Subtrai o próximo número, ou digita um sinal de menos</translation>
    </message>
    <message>
        <source>Sets the memory to zero</source>
        <translation>Zera a memória</translation>
    </message>
    <message>
        <source>Types the digit 7</source>
        <translation>Digita o dígito 7</translation>
    </message>
    <message>
        <source>Types the digit 8</source>
        <translation>Digita o dígito 8</translation>
    </message>
    <message>
        <source>Types the digit 9</source>
        <translation>Digita o dígito 9</translation>
    </message>
    <message>
        <source>Multiplies by the next number</source>
        <translation>Multiplica pelo próximo número</translation>
    </message>
    <message>
        <source>Copies the shown number to the clipboard</source>
        <translation>Copia o número exibido para a área de transferência</translation>
    </message>
    <message>
        <source>Types the exponent mark</source>
        <translation>Digita a marca de expoente</translation>
    </message>
    <message>
        <source>Types the digit 0</source>
        <translation>Digita o dígito 0</translation>
    </message>
    <message>
        <source>Types the decimal separator</source>
        <translation>Digita o separador decimal</translation>
    </message>
    <message>
        <source>Divides by the next number</source>
        <translation>Divide pelo próximo número</translation>
    </message>
    <message>
        <source>Pastes a number from the clipboard</source>
        <translation>Cola um número da área de transferência</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit A</source>
        <translation>Digita o dígito hexadecimal A</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit B</source>
        <translation>Digita o dígito hexadecimal B</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit C</source>
        <translation>Digita o dígito hexadecimal C</translation>
    </message>
    <message>
        <source>Divides by the next number and drops the remainder</source>
        <translation>Divide pelo próximo número e descarta o resto</translation>
    </message>
    <message>
        <source>Begins a hexadecimal number with the dollar sign</source>
        <translation>Começa um número hexadecimal com o cifrão</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit D</source>
        <translation>Digita o dígito hexadecimal D</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit E</source>
        <translation>Digita o dígito hexadecimal E</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit F</source>
        <translation>Digita o dígito hexadecimal F</translation>
    </message>
    <message>
        <source>Gives the remainder of the division by the next number</source>
        <translation>Dá o resto da divisão pelo próximo número</translation>
    </message>
    <message>
        <source>Takes a percentage</source>
        <translation>Calcula uma porcentagem</translation>
    </message>
    <message>
        <source>Shows the number held in memory</source>
        <translation>Mostra o número guardado na memória</translation>
    </message>
    <message>
        <source>Adds the shown number to memory</source>
        <translation>Soma o número exibido à memória</translation>
    </message>
    <message>
        <source>Subtracts the shown number from memory</source>
        <translation>Subtrai o número exibido da memória</translation>
    </message>
    <message>
        <source>Completes the calculation</source>
        <translation>Conclui o cálculo</translation>
    </message>
</context>
<context>
    <name>KeyName</name>
    <message>
        <source>Square root</source>
        <translation>Raiz quadrada</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrado</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potência</translation>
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
        <translation>Logaritmo binário</translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation>Logaritmo em qualquer base</translation>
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
        <translation>Cosseno</translation>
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
        <translation>Arco seno</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Arco cosseno</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Arco tangente</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>Arco cotangente</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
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
        <translation>Mais</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retrocesso</translation>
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
        <translation>Limpar memória</translation>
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
        <translation>Expoente</translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation>Dígito 0</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Vírgula decimal</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir por</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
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
        <translation>Divisão inteira</translation>
    </message>
    <message>
        <source>Hexadecimal prefix</source>
        <translation>Prefixo hexadecimal</translation>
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
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Recuperar da memória</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Somar à memória</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translation>Subtrair da memória</translation>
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
        <translation>. ou ,</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Calculator already started. Start one more?</source>
        <translation>A calculadora já está aberta. Abrir outra?</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Вставить - Ctrl-V, Shift-Ins
Копировать - Ctrl-C,Ctrl-Ins</source>
        <translation>Colar - Ctrl-V, Shift-Ins
Copiar - Ctrl-C,Ctrl-Ins</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visor</translation>
    </message>
    <message>
        <source>The number being entered or the result</source>
        <translation>O número sendo digitado ou o resultado</translation>
    </message>
    <message>
        <source>Copy </source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste    </source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radiano</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Memory mark</source>
        <translation>Indicador de memória</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Fita</translation>
    </message>
</context>
<context>
    <name>Tape</name>
    <message>
        <source>Save tape</source>
        <translation>Salvar a fita</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Fita</translation>
    </message>
    <message>
        <source>Use result</source>
        <translation>Usar o resultado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Clear tape</source>
        <translation>Limpar a fita</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Salvar como…</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1.</source>
        <translation>Não foi possível salvar a fita em %1.</translation>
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
        <translation>Memória</translation>
    </message>
    <message>
        <source>Average of %1</source>
        <translation>Média de %1</translation>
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
        <translation>Mostrar a calculadora</translation>
    </message>
    <message>
        <source>Close calculator</source>
        <translation>Fechar a calculadora</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
</context>
</TS>
