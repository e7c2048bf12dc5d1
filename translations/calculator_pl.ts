<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ErrorBox</name>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Nieprawidłowa operacja zmiennoprzecinkowa.</translation>
    </message>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Dzielenie zmiennoprzecinkowe przez zero.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Przepełnienie zmiennoprzecinkowe.</translation>
    </message>
</context>
<context>
    <name>KeyCaption</name>
    <message>
        <source>Back</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopia</translation>
    </message>
</context>
<context>
    <name>KeyDescription</name>
    <message>
        <source>Replaces the shown number by its square root</source>
        <translation>Zastępuje wyświetlaną liczbę jej pierwiastkiem kwadratowym</translation>
    </message>
    <message>
        <source>Replaces the shown number by its square</source>
        <translation>Zastępuje wyświetlaną liczbę jej kwadratem</translation>
    </message>
    <message>
        <source>Raises the shown number to the power of the next number</source>
        <translation>Podnosi wyświetlaną liczbę do potęgi następnej liczby</translation>
    </message>
    <message>
        <source>Replaces the shown number by one divided by it</source>
        <translation>Zastępuje wyświetlaną liczbę jej odwrotnością</translation>
    </message>
    <message>
        <source>Converts the shown integer between decimal and hexadecimal notation</source>
        <translation>Zamienia wyświetlaną liczbę całkowitą między zapisem dziesiętnym a szesnastkowym</translation>
    </message>
    <message>
        <source>Replaces the shown number by its natural logarithm</source>
        <translation>Zastępuje wyświetlaną liczbę jej logarytmem naturalnym</translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 10</source>
        <translation>Zastępuje wyświetlaną liczbę jej logarytmem o podstawie 10</translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 2</source>
        <translation>Zastępuje wyświetlaną liczbę jej logarytmem o podstawie 2</translation>
    </message>
    <message>
        <source>Takes the logarithm of the shown number to the base of the next</source>
        <translation>Oblicza logarytm wyświetlanej liczby o podstawie równej następnej liczbie</translation>
    </message>
    <message>
        <source>Enters the number pi</source>
        <translation>Wpisuje liczbę pi</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its sine</source>
        <translation>Zastępuje wyświetlany kąt jego sinusem</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cosine</source>
        <translation>Zastępuje wyświetlany kąt jego cosinusem</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its tangent</source>
        <translation>Zastępuje wyświetlany kąt jego tangensem</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cotangent</source>
        <translation>Zastępuje wyświetlany kąt jego cotangensem</translation>
    </message>
    <message>
        <source>Enters the number e</source>
        <translation>Wpisuje liczbę e</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose sine it is</source>
        <translation>Zastępuje wyświetlaną liczbę kątem, którego jest ona sinusem</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cosine it is</source>
        <translation>Zastępuje wyświetlaną liczbę kątem, którego jest ona cosinusem</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose tangent it is</source>
        <translation>Zastępuje wyświetlaną liczbę kątem, którego jest ona tangensem</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cotangent it is</source>
        <translation>Zastępuje wyświetlaną liczbę kątem, którego jest ona cotangensem</translation>
    </message>
    <message>
        <source>Starts collecting the results of equals, or stops and shows their mean</source>
        <translation>Zaczyna zbierać wyniki uzyskane za pomocą = albo kończy i pokazuje ich średnią</translation>
    </message>
    <message>
        <source>Clears the display and the pending operation</source>
        <translation>Czyści wyświetlacz i rozpoczęte działanie</translation>
    </message>
    <message>
        <source>Types the digit 1</source>
        <translation>Wpisuje cyfrę 1</translation>
    </message>
    <message>
        <source>Types the digit 2</source>
        <translation>Wpisuje cyfrę 2</translation>
    </message>
    <message>
        <source>Types the digit 3</source>
        <translation>Wpisuje cyfrę 3</translation>
    </message>
    <message>
        <source>Adds the next number</source>
        <translation>Dodaje następną liczbę</translation>
    </message>
    <message>
        <source>Deletes the last character, or cancels the operator just chosen</source>
        <translation>Usuwa ostatni znak albo cofa przed chwilą wybrane działanie</translation>
    </message>
    <message>
        <source>Types the digit 4</source>
        <translation>Wpisuje cyfrę 4</translation>
    </message>
    <message>
        <source>Types the digit 5</source>
        <translation>Wpisuje cyfrę 5</translation>
    </message>
    <message>
        <source>Types the digit 6</source>
        <translation>Wpisuje cyfrę 6</translation>
    </message>
    <message>
        <source>Subtracts the next number, or types a minus sign</source>
        <translation>Odejmuje następną liczbę albo wpisuje znak minus</translation>
    </message>
    <message>
        <source>Sets the memory to zero</source>
        <translation>Zeruje pamięć</translation>
    </message>
    <message>
        <source>Types the digit 7</source>
        <translation>Wpisuje cyfrę 7</translation>
    </message>
    <message>
        <source>Types the digit 8</source>
        <translation>Wpisuje cyfrę 8</translation>
    </message>
    <message>
        <source>Types the digit 9</source>
        <translation>Wpisuje cyfrę 9</translation>
    </message>
    <message>
        <source>Multiplies by the next number</source>
        <translation>Mnoży przez następną liczbę</translation>
    </message>
    <message>
        <source>Copies the shown number to the clipboard</source>
        <translation>Kopiuje wyświetlaną liczbę do schowka</translation>
    </message>
    <message>
        <source>Types the exponent mark</source>
        <translation>Wpisuje znak wykładnika</translation>
    </message>
    <message>
        <source>Types the digit 0</source>
        <translation>Wpisuje cyfrę 0</translation>
    </message>
    <message>
        <source>Types the decimal separator</source>
        <translation>Wpisuje separator dziesiętny</translation>
    </message>
    <message>
        <source>Divides by the next number</source>
        <translation>Dzieli przez następną liczbę</translation>
    </message>
    <message>
        <source>Pastes a number from the clipboard</source>
        <translation>Wkleja liczbę ze schowka</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit A</source>
        <translation>Wpisuje cyfrę szesnastkową A</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit B</source>
        <translation>Wpisuje cyfrę szesnastkową B</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit C</source>
        <translation>Wpisuje cyfrę szesnastkową C</translation>
    </message>
    <message>
        <source>Divides by the next number and drops the remainder</source>
        <translation>Dzieli przez następną liczbę i pomija resztę</translation>
    </message>
    <message>
        <source>Begins a hexadecimal number with the dollar sign</source>
        <translation>Zaczyna liczbę szesnastkową znakiem dolara</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit D</source>
        <translation>Wpisuje cyfrę szesnastkową D</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit E</source>
        <translation>Wpisuje cyfrę szesnastkową E</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit F</source>
        <translation>Wpisuje cyfrę szesnastkową F</translation>
    </message>
    <message>
        <source>Gives the remainder of the division by the next number</source>
        <translation>Podaje resztę z dzielenia przez następną liczbę</translation>
    </message>
    <message>
        <source>Takes a percentage</source>
        <translation>Oblicza procent</translation>
    </message>
    <message>
        <source>Shows the number held in memory</source>
        <translation>Pokazuje liczbę zapisaną w pamięci</translation>
    </message>
    <message>
        <source>Adds the shown number to memory</source>
        <translation>Dodaje wyświetlaną liczbę do pamięci</translation>
    </message>
    <message>
        <source>Subtracts the shown number from memory</source>
        <translation>Odejmuje wyświetlaną liczbę od pamięci</translation>
    </message>
    <message>
        <source>Completes the calculation</source>
        <translation>Kończy obliczenie</translation>
    </message>
</context>
<context>
    <name>KeyName</name>
    <message>
        <source>Square root</source>
        <translation>Pierwiastek kwadratowy</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kwadrat</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potęga</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Odwrotność</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Szesnastkowo</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logarytm naturalny</translation>
    </message>
    <message>
        <source>Decimal logarithm</source>
        <translation>Logarytm dziesiętny</translation>
    </message>
    <message>
        <source>Binary logarithm</source>
        <translation>Logarytm dwójkowy</translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation>Logarytm o dowolnej podstawie</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Cotangens</translation>
    </message>
    <message>
        <source>Euler&apos;s number</source>
        <translation>Liczba Eulera</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Arcus sinus</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Arcus cosinus</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Arcus tangens</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>Arcus cotangens</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Cyfra 1</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Cyfra 2</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Cyfra 3</translation>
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
        <translation>Cyfra 4</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Cyfra 5</translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation>Cyfra 6</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Wyczyść pamięć</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Cyfra 7</translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation>Cyfra 8</translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation>Cyfra 9</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Pomnóż przez</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Wykładnik</translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation>Cyfra 0</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Przecinek dziesiętny</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Podziel przez</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Hex digit A</source>
        <translation>Cyfra szesnastkowa A</translation>
    </message>
    <message>
        <source>Hex digit B</source>
        <translation>Cyfra szesnastkowa B</translation>
    </message>
    <message>
        <source>Hex digit C</source>
        <translation>Cyfra szesnastkowa C</translation>
    </message>
    <message>
        <source>Integer division</source>
        <translation>Dzielenie całkowite</translation>
    </message>
    <message>
        <source>Hexadecimal prefix</source>
        <translation>Przedrostek szesnastkowy</translation>
    </message>
    <message>
        <source>Hex digit D</source>
        <translation>Cyfra szesnastkowa D</translation>
    </message>
    <message>
        <source>Hex digit E</source>
        <translation>Cyfra szesnastkowa E</translation>
    </message>
    <message>
        <source>Hex digit F</source>
        <translation>Cyfra szesnastkowa F</translation>
    </message>
    <message>
        <source>Remainder</source>
        <translation>Reszta</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Przywołaj z pamięci</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Dodaj do pamięci</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translation>Odejmij od pamięci</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Równa się</translation>
    </message>
</context>
<context>
    <name>KeyTooltip</name>
    <message>
        <source>O(буква)</source>
        <translation>O (litera)</translation>
    </message>
    <message>
        <source>Alt-O(буква)</source>
        <translation>Alt-O (litera)</translation>
    </message>
    <message>
        <source>0(цифра)</source>
        <translation>0 (cyfra)</translation>
    </message>
    <message>
        <source>. или ,</source>
        <translation>. lub ,</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Calculator already started. Start one more?</source>
        <translation>Kalkulator jest już uruchomiony. Uruchomić kolejny?</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Вставить - Ctrl-V, Shift-Ins
Копировать - Ctrl-C,Ctrl-Ins</source>
        <translation>Wklej - Ctrl-V, Shift-Ins
Kopiuj - Ctrl-C,Ctrl-Ins</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlacz</translation>
    </message>
    <message>
        <source>The number being entered or the result</source>
        <translation>Wprowadzana liczba lub wynik</translation>
    </message>
    <message>
        <source>Copy </source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste    </source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Stopnie</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radiany</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Memory mark</source>
        <translation>Znacznik pamięci</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Taśma</translation>
    </message>
</context>
<context>
    <name>Tape</name>
    <message>
        <source>Save tape</source>
        <translation>Zapisz taśmę</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Taśma</translation>
    </message>
    <message>
        <source>Use result</source>
        <translation>Użyj wyniku</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Clear tape</source>
        <translation>Wyczyść taśmę</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Zapisz jako…</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1.</source>
        <translation>Nie udało się zapisać taśmy w %1.</translation>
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
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>Average of %1</source>
        <translation>Średnia z %1</translation>
    </message>
    <message>
        <source>Value %1</source>
        <translation>Wartość %1</translation>
    </message>
</context>
<context>
    <name>calc::app::TrayIcon</name>
    <message>
        <source>Show calculator</source>
        <translation>Pokaż kalkulator</translation>
    </message>
    <message>
        <source>Close calculator</source>
        <translation>Zamknij kalkulator</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
</context>
</TS>
