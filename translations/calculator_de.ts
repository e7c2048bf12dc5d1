<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ErrorBox</name>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Ungültige Gleitkommaoperation.</translation>
    </message>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Gleitkommadivision durch null.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Gleitkommaüberlauf.</translation>
    </message>
</context>
<context>
    <name>KeyCaption</name>
    <message>
        <source>Back</source>
        <translation>Rück</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopie</translation>
    </message>
</context>
<context>
    <name>KeyDescription</name>
    <message>
        <source>Replaces the shown number by its square root</source>
        <translation>Ersetzt die angezeigte Zahl durch ihre Quadratwurzel</translation>
    </message>
    <message>
        <source>Replaces the shown number by its square</source>
        <translation>Ersetzt die angezeigte Zahl durch ihr Quadrat</translation>
    </message>
    <message>
        <source>Raises the shown number to the power of the next number</source>
        <translation>Potenziert die angezeigte Zahl mit der nächsten Zahl</translation>
    </message>
    <message>
        <source>Replaces the shown number by one divided by it</source>
        <translation>Ersetzt die angezeigte Zahl durch ihren Kehrwert</translation>
    </message>
    <message>
        <source>Converts the shown integer between decimal and hexadecimal notation</source>
        <translation>Wandelt die angezeigte ganze Zahl zwischen Dezimal- und Hexadezimalschreibweise um</translation>
    </message>
    <message>
        <source>Replaces the shown number by its natural logarithm</source>
        <translation>Ersetzt die angezeigte Zahl durch ihren natürlichen Logarithmus</translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 10</source>
        <translation>Ersetzt die angezeigte Zahl durch ihren Logarithmus zur Basis 10</translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 2</source>
        <translation>Ersetzt die angezeigte Zahl durch ihren Logarithmus zur Basis 2</translation>
    </message>
    <message>
        <source>Takes the logarithm of the shown number to the base of the next</source>
        <translation>Bildet den Logarithmus der angezeigten Zahl zur Basis der nächsten Zahl</translation>
    </message>
    <message>
        <source>Enters the number pi</source>
        <translation>Gibt die Zahl Pi ein</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its sine</source>
        <translation>Ersetzt den angezeigten Winkel durch seinen Sinus</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cosine</source>
        <translation>Ersetzt den angezeigten Winkel durch seinen Kosinus</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its tangent</source>
        <translation>Ersetzt den angezeigten Winkel durch seinen Tangens</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cotangent</source>
        <translation>Ersetzt den angezeigten Winkel durch seinen Kotangens</translation>
    </message>
    <message>
        <source>Enters the number e</source>
        <translation>Gibt die Zahl e ein</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose sine it is</source>
        <translation>Ersetzt die angezeigte Zahl durch den Winkel, dessen Sinus sie ist</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cosine it is</source>
        <translation>Ersetzt die angezeigte Zahl durch den Winkel, dessen Kosinus sie ist</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose tangent it is</source>
        <translation>Ersetzt die angezeigte Zahl durch den Winkel, dessen Tangens sie ist</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cotangent it is</source>
        <translation>Ersetzt die angezeigte Zahl durch den Winkel, dessen Kotangens sie ist</translation>
    </message>
    <message>
        <source>Starts collecting the results of equals, or stops and shows their mean</source>
        <translation>Beginnt, die mit = erhaltenen Ergebnisse zu sammeln, oder beendet das Sammeln und zeigt ihren Mittelwert</translation>
    </message>
    <message>
        <source>Clears the display and the pending operation</source>
        <translation>Löscht die Anzeige und die angefangene Rechenoperation</translation>
    </message>
    <message>
        <source>Types the digit 1</source>
        <translation>Gibt die Ziffer 1 ein</translation>
    </message>
    <message>
        <source>Types the digit 2</source>
        <translation>Gibt die Ziffer 2 ein</translation>
    </message>
    <message>
        <source>Types the digit 3</source>
        <translation>Gibt die Ziffer 3 ein</translation>
    </message>
    <message>
        <source>Adds the next number</source>
        <translation>Addiert die nächste Zahl</translation>
    </message>
    <message>
        <source>Deletes the last character, or cancels the operator just chosen</source>
        <translation>Löscht das letzte Zeichen oder nimmt die eben gewählte Rechenoperation zurück</translation>
    </message>
    <message>
        <source>Types the digit 4</source>
        <translation>Gibt die Ziffer 4 ein</translation>
    </message>
    <message>
        <source>Types the digit 5</source>
        <translation>Gibt die Ziffer 5 ein</translation>
    </message>
    <message>
        <source>Types the digit 6</source>
        <translation>Gibt die Ziffer 6 ein</translation>
    </message>
    <message>
        <source>Subtracts the next number, or types a minus sign</source>
        <translation>Subtrahiert die nächste Zahl oder gibt ein Minuszeichen ein</translation>
    </message>
    <message>
        <source>Sets the memory to zero</source>
        <translation>Setzt den Speicher auf null</translation>
    </message>
    <message>
        <source>Types the digit 7</source>
        <translation>Gibt die Ziffer 7 ein</translation>
    </message>
    <message>
        <source>Types the digit 8</source>
        <translation>Gibt die Ziffer 8 ein</translation>
    </message>
    <message>
        <source>Types the digit 9</source>
        <translation>Gibt die Ziffer 9 ein</translation>
    </message>
    <message>
        <source>Multiplies by the next number</source>
        <translation>Multipliziert mit der nächsten Zahl</translation>
    </message>
    <message>
        <source>Copies the shown number to the clipboard</source>
        <translation>Kopiert die angezeigte Zahl in die Zwischenablage</translation>
    </message>
    <message>
        <source>Types the exponent mark</source>
        <translation>Gibt das Exponentenzeichen ein</translation>
    </message>
    <message>
        <source>Types the digit 0</source>
        <translation>Gibt die Ziffer 0 ein</translation>
    </message>
    <message>
        <source>Types the decimal separator</source>
        <translation>Gibt das Dezimaltrennzeichen ein</translation>
    </message>
    <message>
        <source>Divides by the next number</source>
        <translation>Dividiert durch die nächste Zahl</translation>
    </message>
    <message>
        <source>Pastes a number from the clipboard</source>
        <translation>Fügt eine Zahl aus der Zwischenablage ein</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit A</source>
        <translation>Gibt die Hexadezimalziffer A ein</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit B</source>
        <translation>Gibt die Hexadezimalziffer B ein</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit C</source>
        <translation>Gibt die Hexadezimalziffer C ein</translation>
    </message>
    <message>
        <source>Divides by the next number and drops the remainder</source>
        <translation>Dividiert durch die nächste Zahl und lässt den Rest weg</translation>
    </message>
    <message>
        <source>Begins a hexadecimal number with the dollar sign</source>
        <translation>Beginnt eine Hexadezimalzahl mit dem Dollarzeichen</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit D</source>
        <translation>Gibt die Hexadezimalziffer D ein</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit E</source>
        <translation>Gibt die Hexadezimalziffer E ein</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit F</source>
        <translation>Gibt die Hexadezimalziffer F ein</translation>
    </message>
    <message>
        <source>Gives the remainder of the division by the next number</source>
        <translation>Gibt den Rest der Division durch die nächste Zahl</translation>
    </message>
    <message>
        <source>Takes a percentage</source>
        <translation>Berechnet einen Prozentsatz</translation>
    </message>
    <message>
        <source>Shows the number held in memory</source>
        <translation>Zeigt die gespeicherte Zahl an</translation>
    </message>
    <message>
        <source>Adds the shown number to memory</source>
        <translation>Addiert die angezeigte Zahl zum Speicher</translation>
    </message>
    <message>
        <source>Subtracts the shown number from memory</source>
        <translation>Subtrahiert die angezeigte Zahl vom Speicher</translation>
    </message>
    <message>
        <source>Completes the calculation</source>
        <translation>Schließt die Rechnung ab</translation>
    </message>
</context>
<context>
    <name>KeyName</name>
    <message>
        <source>Square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenz</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Kehrwert</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Natürlicher Logarithmus</translation>
    </message>
    <message>
        <source>Decimal logarithm</source>
        <translation>Dekadischer Logarithmus</translation>
    </message>
    <message>
        <source>Binary logarithm</source>
        <translation>Binärer Logarithmus</translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation>Logarithmus zu beliebiger Basis</translation>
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
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Kotangens</translation>
    </message>
    <message>
        <source>Euler&apos;s number</source>
        <translation>Eulersche Zahl</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Arkussinus</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Arkuskosinus</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Arkustangens</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>Arkuskotangens</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Ziffer 1</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Ziffer 2</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Ziffer 3</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Ziffer 4</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Ziffer 5</translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation>Ziffer 6</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Speicher löschen</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Ziffer 7</translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation>Ziffer 8</translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation>Ziffer 9</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation>Ziffer 0</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Dezimalkomma</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Geteilt durch</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Hex digit A</source>
        <translation>Hexadezimalziffer A</translation>
    </message>
    <message>
        <source>Hex digit B</source>
        <translation>Hexadezimalziffer B</translation>
    </message>
    <message>
        <source>Hex digit C</source>
        <translation>Hexadezimalziffer C</translation>
    </message>
    <message>
        <source>Integer division</source>
        <translation>Ganzzahlige Division</translation>
    </message>
    <message>
        <source>Hexadecimal prefix</source>
        <translation>Hexadezimal-Präfix</translation>
    </message>
    <message>
        <source>Hex digit D</source>
        <translation>Hexadezimalziffer D</translation>
    </message>
    <message>
        <source>Hex digit E</source>
        <translation>Hexadezimalziffer E</translation>
    </message>
    <message>
        <source>Hex digit F</source>
        <translation>Hexadezimalziffer F</translation>
    </message>
    <message>
        <source>Remainder</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Speicher abrufen</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Zum Speicher addieren</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translation>Vom Speicher subtrahieren</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleich</translation>
    </message>
</context>
<context>
    <name>KeyTooltip</name>
    <message>
        <source>O(буква)</source>
        <translation>O (Buchstabe)</translation>
    </message>
    <message>
        <source>Alt-O(буква)</source>
        <translation>Alt-O (Buchstabe)</translation>
    </message>
    <message>
        <source>0(цифра)</source>
        <translation>0 (Ziffer)</translation>
    </message>
    <message>
        <source>. или ,</source>
        <translation>. oder ,</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Calculator already started. Start one more?</source>
        <translation>Der Rechner läuft bereits. Noch einen starten?</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Вставить - Ctrl-V, Shift-Ins
Копировать - Ctrl-C,Ctrl-Ins</source>
        <translation>Einfügen - Ctrl-V, Shift-Ins
Kopieren - Ctrl-C,Ctrl-Ins</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>The number being entered or the result</source>
        <translation>Die eingegebene Zahl oder das Ergebnis</translation>
    </message>
    <message>
        <source>Copy </source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste    </source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radiant</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Memory mark</source>
        <translation>Speicheranzeige</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Rechenstreifen</translation>
    </message>
</context>
<context>
    <name>Tape</name>
    <message>
        <source>Save tape</source>
        <translation>Rechenstreifen speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Rechenstreifen</translation>
    </message>
    <message>
        <source>Use result</source>
        <translation>Ergebnis verwenden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Clear tape</source>
        <translation>Rechenstreifen leeren</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1.</source>
        <translation>Der Rechenstreifen konnte nicht in %1 gespeichert werden.</translation>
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
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Average of %1</source>
        <translation>Mittelwert aus %1</translation>
    </message>
    <message>
        <source>Value %1</source>
        <translation>Wert %1</translation>
    </message>
</context>
<context>
    <name>calc::app::TrayIcon</name>
    <message>
        <source>Show calculator</source>
        <translation>Rechner anzeigen</translation>
    </message>
    <message>
        <source>Close calculator</source>
        <translation>Rechner beenden</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
</context>
</TS>
