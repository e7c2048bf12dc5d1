<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ErrorBox</name>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Opération en virgule flottante non valide.</translation>
    </message>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Division par zéro en virgule flottante.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Dépassement de capacité en virgule flottante.</translation>
    </message>
</context>
<context>
    <name>KeyCaption</name>
    <message>
        <source>Back</source>
        <translation>Corr.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copie</translation>
    </message>
</context>
<context>
    <name>KeyDescription</name>
    <message>
        <source>Replaces the shown number by its square root</source>
        <translation>Remplace le nombre affiché par sa racine carrée</translation>
    </message>
    <message>
        <source>Replaces the shown number by its square</source>
        <translation>Remplace le nombre affiché par son carré</translation>
    </message>
    <message>
        <source>Raises the shown number to the power of the next number</source>
        <translation>Élève le nombre affiché à la puissance du nombre suivant</translation>
    </message>
    <message>
        <source>Replaces the shown number by one divided by it</source>
        <translation>Remplace le nombre affiché par son inverse</translation>
    </message>
    <message>
        <source>Converts the shown integer between decimal and hexadecimal notation</source>
        <translation>Convertit l&apos;entier affiché entre les notations décimale et hexadécimale</translation>
    </message>
    <message>
        <source>Replaces the shown number by its natural logarithm</source>
        <translation>Remplace le nombre affiché par son logarithme népérien</translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 10</source>
        <translation>Remplace le nombre affiché par son logarithme en base 10</translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 2</source>
        <translation>Remplace le nombre affiché par son logarithme en base 2</translation>
    </message>
    <message>
        <source>Takes the logarithm of the shown number to the base of the next</source>
        <translation>Calcule le logarithme du nombre affiché dans la base du nombre suivant</translation>
    </message>
    <message>
        <source>Enters the number pi</source>
        <translation>Saisit le nombre pi</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its sine</source>
        <translation>Remplace l&apos;angle affiché par son sinus</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cosine</source>
        <translation>Remplace l&apos;angle affiché par son cosinus</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its tangent</source>
        <translation>Remplace l&apos;angle affiché par sa tangente</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cotangent</source>
        <translation>Remplace l&apos;angle affiché par sa cotangente</translation>
    </message>
    <message>
        <source>Enters the number e</source>
        <translation>Saisit le nombre e</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose sine it is</source>
        <translation>Remplace le nombre affiché par l&apos;angle dont il est le sinus</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cosine it is</source>
        <translation>Remplace le nombre affiché par l&apos;angle dont il est le cosinus</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose tangent it is</source>
        <translation>Remplace le nombre affiché par l&apos;angle dont il est la tangente</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cotangent it is</source>
        <translation>Remplace le nombre affiché par l&apos;angle dont il est la cotangente</translation>
    </message>
    <message>
        <source>Starts collecting the results of equals, or stops and shows their mean</source>
        <translation>Commence à recueillir les résultats obtenus avec = ou s&apos;arrête et affiche leur moyenne</translation>
    </message>
    <message>
        <source>Clears the display and the pending operation</source>
        <translation>Efface l&apos;affichage et l&apos;opération en attente</translation>
    </message>
    <message>
        <source>Types the digit 1</source>
        <translation>Saisit le chiffre 1</translation>
    </message>
    <message>
        <source>Types the digit 2</source>
        <translation>Saisit le chiffre 2</translation>
    </message>
    <message>
        <source>Types the digit 3</source>
        <translation>Saisit le chiffre 3</translation>
    </message>
    <message>
        <source>Adds the next number</source>
        <translation>Ajoute le nombre suivant</translation>
    </message>
    <message>
        <source>Deletes the last character, or cancels the operator just chosen</source>
        <translation>Supprime le dernier caractère ou annule l&apos;opérateur qui vient d&apos;être choisi</translation>
    </message>
    <message>
        <source>Types the digit 4</source>
        <translation>Saisit le chiffre 4</translation>
    </message>
    <message>
        <source>Types the digit 5</source>
        <translation>Saisit le chiffre 5</translation>
    </message>
    <message>
        <source>Types the digit 6</source>
        <translation>Saisit le chiffre 6</translation>
    </message>
    <message>
        <source>Subtracts the next number, or types a minus sign</source>
        <translation>Soustrait le nombre suivant ou saisit un signe moins</translation>
    </message>
    <message>
        <source>Sets the memory to zero</source>
        <translation>Remet la mémoire à zéro</translation>
    </message>
    <message>
        <source>Types the digit 7</source>
        <translation>Saisit le chiffre 7</translation>
    </message>
    <message>
        <source>Types the digit 8</source>
        <translation>Saisit le chiffre 8</translation>
    </message>
    <message>
        <source>Types the digit 9</source>
        <translation>Saisit le chiffre 9</translation>
    </message>
    <message>
        <source>Multiplies by the next number</source>
        <translation>Multiplie par le nombre suivant</translation>
    </message>
    <message>
        <source>Copies the shown number to the clipboard</source>
        <translation>Copie le nombre affiché dans le presse-papiers</translation>
    </message>
    <message>
        <source>Types the exponent mark</source>
        <translation>Saisit le symbole d&apos;exposant</translation>
    </message>
    <message>
        <source>Types the digit 0</source>
        <translation>Saisit le chiffre 0</translation>
    </message>
    <message>
        <source>Types the decimal separator</source>
        <translation>Saisit le séparateur décimal</translation>
    </message>
    <message>
        <source>Divides by the next number</source>
        <translation>Divise par le nombre suivant</translation>
    </message>
    <message>
        <source>Pastes a number from the clipboard</source>
        <translation>Colle un nombre depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit A</source>
        <translation>Saisit le chiffre hexadécimal A</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit B</source>
        <translation>Saisit le chiffre hexadécimal B</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit C</source>
        <translation>Saisit le chiffre hexadécimal C</translation>
    </message>
    <message>
        <source>Divides by the next number and drops the remainder</source>
        <translation>Divise par le nombre suivant et ignore le reste</translation>
    </message>
    <message>
        <source>Begins a hexadecimal number with the dollar sign</source>
        <translation>Commence un nombre hexadécimal par le signe dollar</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit D</source>
        <translation>Saisit le chiffre hexadécimal D</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit E</source>
        <translation>Saisit le chiffre hexadécimal E</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit F</source>
        <translation>Saisit le chiffre hexadécimal F</translation>
    </message>
    <message>
        <source>Gives the remainder of the division by the next number</source>
        <translation>Donne le reste de la division par le nombre suivant</translation>
    </message>
    <message>
        <source>Takes a percentage</source>
        <translation>Calcule un pourcentage</translation>
    </message>
    <message>
        <source>Shows the number held in memory</source>
        <translation>Affiche le nombre en mémoire</translation>
    </message>
    <message>
        <source>Adds the shown number to memory</source>
        <translation>Ajoute le nombre affiché à la mémoire</translation>
    </message>
    <message>
        <source>Subtracts the shown number from memory</source>
        <translation>Soustrait le nombre affiché de la mémoire</translation>
    </message>
    <message>
        <source>Completes the calculation</source>
        <translation>Termine le calcul</translation>
    </message>
</context>
<context>
    <name>KeyName</name>
    <message>
        <source>Square root</source>
        <translation>Racine carrée</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadécimal</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logarithme népérien</translation>
    </message>
    <message>
        <source>Decimal logarithm</source>
        <translation>Logarithme décimal</translation>
    </message>
    <message>
        <source>Binary logarithm</source>
        <translation>Logarithme binaire</translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation>Logarithme en base quelconque</translation>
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
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Cotangente</translation>
    </message>
    <message>
        <source>Euler&apos;s number</source>
        <translation>Nombre d&apos;Euler</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Arc sinus</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Arc cosinus</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Arc tangente</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>Arc cotangente</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Chiffre 1</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Chiffre 2</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Chiffre 3</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Chiffre 4</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Chiffre 5</translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation>Chiffre 6</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Effacer la mémoire</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Chiffre 7</translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation>Chiffre 8</translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation>Chiffre 9</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplier par</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exposant</translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation>Chiffre 0</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Virgule décimale</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Diviser par</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Hex digit A</source>
        <translation>Chiffre hexadécimal A</translation>
    </message>
    <message>
        <source>Hex digit B</source>
        <translation>Chiffre hexadécimal B</translation>
    </message>
    <message>
        <source>Hex digit C</source>
        <translation>Chiffre hexadécimal C</translation>
    </message>
    <message>
        <source>Integer division</source>
        <translation>Division entière</translation>
    </message>
    <message>
        <source>Hexadecimal prefix</source>
        <translation>Préfixe hexadécimal</translation>
    </message>
    <message>
        <source>Hex digit D</source>
        <translation>Chiffre hexadécimal D</translation>
    </message>
    <message>
        <source>Hex digit E</source>
        <translation>Chiffre hexadécimal E</translation>
    </message>
    <message>
        <source>Hex digit F</source>
        <translation>Chiffre hexadécimal F</translation>
    </message>
    <message>
        <source>Remainder</source>
        <translation>Reste</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Rappel mémoire</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Ajouter à la mémoire</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translation>Soustraire de la mémoire</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal</translation>
    </message>
</context>
<context>
    <name>KeyTooltip</name>
    <message>
        <source>O(буква)</source>
        <translation>O (lettre)</translation>
    </message>
    <message>
        <source>Alt-O(буква)</source>
        <translation>Alt-O (lettre)</translation>
    </message>
    <message>
        <source>0(цифра)</source>
        <translation>0 (chiffre)</translation>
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
        <translation>La calculatrice est déjà lancée. En lancer une autre&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Вставить - Ctrl-V, Shift-Ins
Копировать - Ctrl-C,Ctrl-Ins</source>
        <translation>Coller - Ctrl-V, Shift-Ins
Copier - Ctrl-C,Ctrl-Ins</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>The number being entered or the result</source>
        <translation>Le nombre en cours de saisie ou le résultat</translation>
    </message>
    <message>
        <source>Copy </source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste    </source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Degrés</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radians</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Memory mark</source>
        <translation>Indicateur de mémoire</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Bande</translation>
    </message>
</context>
<context>
    <name>Tape</name>
    <message>
        <source>Save tape</source>
        <translation>Enregistrer la bande</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Use result</source>
        <translation>Utiliser le résultat</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Clear tape</source>
        <translation>Effacer la bande</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1.</source>
        <translation>Impossible d’enregistrer la bande dans %1.</translation>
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
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Average of %1</source>
        <translation>Moyenne de %1</translation>
    </message>
    <message>
        <source>Value %1</source>
        <translation>Valeur %1</translation>
    </message>
</context>
<context>
    <name>calc::app::TrayIcon</name>
    <message>
        <source>Show calculator</source>
        <translation>Afficher la calculatrice</translation>
    </message>
    <message>
        <source>Close calculator</source>
        <translation>Fermer la calculatrice</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
</context>
</TS>
