<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ErrorBox</name>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Operazione in virgola mobile non valida.</translation>
    </message>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Divisione per zero in virgola mobile.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Overflow in virgola mobile.</translation>
    </message>
</context>
<context>
    <name>KeyCaption</name>
    <message>
        <source>Back</source>
        <translation>⌫</translation>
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
        <translation>Sostituisce il numero visualizzato con la sua radice quadrata</translation>
    </message>
    <message>
        <source>Replaces the shown number by its square</source>
        <translation>Sostituisce il numero visualizzato con il suo quadrato</translation>
    </message>
    <message>
        <source>Raises the shown number to the power of the next number</source>
        <translation>Eleva il numero visualizzato alla potenza del numero successivo</translation>
    </message>
    <message>
        <source>Replaces the shown number by one divided by it</source>
        <translation>Sostituisce il numero visualizzato con il suo reciproco</translation>
    </message>
    <message>
        <source>Converts the shown integer between decimal and hexadecimal notation</source>
        <translation>Converte l&apos;intero visualizzato tra notazione decimale ed esadecimale</translation>
    </message>
    <message>
        <source>Replaces the shown number by its natural logarithm</source>
        <translation>Sostituisce il numero visualizzato con il suo logaritmo naturale</translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 10</source>
        <translation>Sostituisce il numero visualizzato con il suo logaritmo in base 10</translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 2</source>
        <translation>Sostituisce il numero visualizzato con il suo logaritmo in base 2</translation>
    </message>
    <message>
        <source>Takes the logarithm of the shown number to the base of the next</source>
        <translation>Calcola il logaritmo del numero visualizzato nella base del numero successivo</translation>
    </message>
    <message>
        <source>Enters the number pi</source>
        <translation>Inserisce il numero pi greco</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its sine</source>
        <translation>Sostituisce l&apos;angolo visualizzato con il suo seno</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cosine</source>
        <translation>Sostituisce l&apos;angolo visualizzato con il suo coseno</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its tangent</source>
        <translation>Sostituisce l&apos;angolo visualizzato con la sua tangente</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cotangent</source>
        <translation>Sostituisce l&apos;angolo visualizzato con la sua cotangente</translation>
    </message>
    <message>
        <source>Enters the number e</source>
        <translation>Inserisce il numero e</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose sine it is</source>
        <translation>Sostituisce il numero visualizzato con l&apos;angolo di cui è il seno</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cosine it is</source>
        <translation>Sostituisce il numero visualizzato con l&apos;angolo di cui è il coseno</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose tangent it is</source>
        <translation>Sostituisce il numero visualizzato con l&apos;angolo di cui è la tangente</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cotangent it is</source>
        <translation>Sostituisce il numero visualizzato con l&apos;angolo di cui è la cotangente</translation>
    </message>
    <message>
        <source>Starts collecting the results of equals, or stops and shows their mean</source>
        <translation>Inizia a raccogliere i risultati ottenuti con =, oppure si ferma e ne mostra la media</translation>
    </message>
    <message>
        <source>Clears the display and the pending operation</source>
        <translation>Cancella il display e l&apos;operazione in sospeso</translation>
    </message>
    <message>
        <source>Types the digit 1</source>
        <translation>Inserisce la cifra 1</translation>
    </message>
    <message>
        <source>Types the digit 2</source>
        <translation>Inserisce la cifra 2</translation>
    </message>
    <message>
        <source>Types the digit 3</source>
        <translation>Inserisce la cifra 3</translation>
    </message>
    <message>
        <source>Adds the next number</source>
        <translation>Somma il numero successivo</translation>
    </message>
    <message>
        <source>Deletes the last character, or cancels the operator just chosen</source>
        <translation>Cancella l&apos;ultimo carattere, oppure annulla l&apos;operatore appena scelto</translation>
    </message>
    <message>
        <source>Types the digit 4</source>
        <translation>Inserisce la cifra 4</translation>
    </message>
    <message>
        <source>Types the digit 5</source>
        <translation>Inserisce la cifra 5</translation>
    </message>
    <message>
        <source>Types the digit 6</source>
        <translation>Inserisce la cifra 6</translation>
    </message>
    <message>
        <source>Subtracts the next number, or types a minus sign</source>
        <translation>Sottrae il numero successivo, oppure inserisce un segno meno</translation>
    </message>
    <message>
        <source>Sets the memory to zero</source>
        <translation>Azzera la memoria</translation>
    </message>
    <message>
        <source>Types the digit 7</source>
        <translation>Inserisce la cifra 7</translation>
    </message>
    <message>
        <source>Types the digit 8</source>
        <translation>Inserisce la cifra 8</translation>
    </message>
    <message>
        <source>Types the digit 9</source>
        <translation>Inserisce la cifra 9</translation>
    </message>
    <message>
        <source>Multiplies by the next number</source>
        <translation>Moltiplica per il numero successivo</translation>
    </message>
    <message>
        <source>Copies the shown number to the clipboard</source>
        <translation>Copia il numero visualizzato negli appunti</translation>
    </message>
    <message>
        <source>Types the exponent mark</source>
        <translation>Inserisce il segno dell&apos;esponente</translation>
    </message>
    <message>
        <source>Types the digit 0</source>
        <translation>Inserisce la cifra 0</translation>
    </message>
    <message>
        <source>Types the decimal separator</source>
        <translation>Inserisce il separatore decimale</translation>
    </message>
    <message>
        <source>Divides by the next number</source>
        <translation>Divide per il numero successivo</translation>
    </message>
    <message>
        <source>Pastes a number from the clipboard</source>
        <translation>Incolla un numero dagli appunti</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit A</source>
        <translation>Inserisce la cifra esadecimale A</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit B</source>
        <translation>Inserisce la cifra esadecimale B</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit C</source>
        <translation>Inserisce la cifra esadecimale C</translation>
    </message>
    <message>
        <source>Divides by the next number and drops the remainder</source>
        <translation>Divide per il numero successivo e scarta il resto</translation>
    </message>
    <message>
        <source>Begins a hexadecimal number with the dollar sign</source>
        <translation>Inizia un numero esadecimale con il segno del dollaro</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit D</source>
        <translation>Inserisce la cifra esadecimale D</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit E</source>
        <translation>Inserisce la cifra esadecimale E</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit F</source>
        <translation>Inserisce la cifra esadecimale F</translation>
    </message>
    <message>
        <source>Gives the remainder of the division by the next number</source>
        <translation>Dà il resto della divisione per il numero successivo</translation>
    </message>
    <message>
        <source>Takes a percentage</source>
        <translation>Calcola una percentuale</translation>
    </message>
    <message>
        <source>Shows the number held in memory</source>
        <translation>Mostra il numero in memoria</translation>
    </message>
    <message>
        <source>Adds the shown number to memory</source>
        <translation>Aggiunge il numero visualizzato alla memoria</translation>
    </message>
    <message>
        <source>Subtracts the shown number from memory</source>
        <translation>Sottrae il numero visualizzato dalla memoria</translation>
    </message>
    <message>
        <source>Completes the calculation</source>
        <translation>Completa il calcolo</translation>
    </message>
</context>
<context>
    <name>KeyName</name>
    <message>
        <source>Square root</source>
        <translation>Radice quadrata</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrato</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Reciproco</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Esadecimale</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logaritmo naturale</translation>
    </message>
    <message>
        <source>Decimal logarithm</source>
        <translation>Logaritmo decimale</translation>
    </message>
    <message>
        <source>Binary logarithm</source>
        <translation>Logaritmo binario</translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation>Logaritmo in qualsiasi base</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi greco</translation>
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
        <translation>Numero di Nepero</translation>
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
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Cifra 1</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Cifra 2</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Cifra 3</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Più</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Cifra 4</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Cifra 5</translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation>Cifra 6</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Azzera memoria</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Cifra 7</translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation>Cifra 8</translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation>Cifra 9</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Moltiplicazione</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Esponente</translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation>Cifra 0</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Virgola decimale</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Divisione</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Hex digit A</source>
        <translation>Cifra esadecimale A</translation>
    </message>
    <message>
        <source>Hex digit B</source>
        <translation>Cifra esadecimale B</translation>
    </message>
    <message>
        <source>Hex digit C</source>
        <translation>Cifra esadecimale C</translation>
    </message>
    <message>
        <source>Integer division</source>
        <translation>Divisione intera</translation>
    </message>
    <message>
        <source>Hexadecimal prefix</source>
        <translation>Prefisso esadecimale</translation>
    </message>
    <message>
        <source>Hex digit D</source>
        <translation>Cifra esadecimale D</translation>
    </message>
    <message>
        <source>Hex digit E</source>
        <translation>Cifra esadecimale E</translation>
    </message>
    <message>
        <source>Hex digit F</source>
        <translation>Cifra esadecimale F</translation>
    </message>
    <message>
        <source>Remainder</source>
        <translation>Resto</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Richiama memoria</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Aggiungi alla memoria</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translation>Sottrai dalla memoria</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Uguale</translation>
    </message>
</context>
<context>
    <name>KeyTooltip</name>
    <message>
        <source>O(буква)</source>
        <translation>O (lettera)</translation>
    </message>
    <message>
        <source>Alt-O(буква)</source>
        <translation>Alt-O (lettera)</translation>
    </message>
    <message>
        <source>0(цифра)</source>
        <translation>0 (cifra)</translation>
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
        <translation>La calcolatrice è già avviata. Avviarne un&apos;altra?</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Вставить - Ctrl-V, Shift-Ins
Копировать - Ctrl-C,Ctrl-Ins</source>
        <translation>Incolla - Ctrl-V, Shift-Ins
Copia - Ctrl-C,Ctrl-Ins</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>The number being entered or the result</source>
        <translation>Il numero che si sta inserendo o il risultato</translation>
    </message>
    <message>
        <source>Copy </source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste    </source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Gradi</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radianti</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Memory mark</source>
        <translation>Indicatore di memoria</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Nastro</translation>
    </message>
</context>
<context>
    <name>Tape</name>
    <message>
        <source>Save tape</source>
        <translation>Salva il nastro</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Nastro</translation>
    </message>
    <message>
        <source>Use result</source>
        <translation>Usa il risultato</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Clear tape</source>
        <translation>Svuota il nastro</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Salva con nome…</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1.</source>
        <translation>Impossibile salvare il nastro in %1.</translation>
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
        <translation>Media di %1</translation>
    </message>
    <message>
        <source>Value %1</source>
        <translation>Valore %1</translation>
    </message>
</context>
<context>
    <name>calc::app::TrayIcon</name>
    <message>
        <source>Show calculator</source>
        <translation>Mostra la calcolatrice</translation>
    </message>
    <message>
        <source>Close calculator</source>
        <translation>Chiudi la calcolatrice</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
</context>
</TS>
