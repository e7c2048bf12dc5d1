<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>ErrorBox</name>
    <message>
        <source>Calculator</source>
        <translation>Hesap Makinesi</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Geçersiz kayan nokta işlemi.</translation>
    </message>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Kayan nokta işleminde sıfıra bölme.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Kayan nokta taşması.</translation>
    </message>
</context>
<context>
    <name>KeyCaption</name>
    <message>
        <source>Back</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopy.</translation>
    </message>
</context>
<context>
    <name>KeyDescription</name>
    <message>
        <source>Replaces the shown number by its square root</source>
        <translation>Gösterilen sayıyı karekökü ile değiştirir</translation>
    </message>
    <message>
        <source>Replaces the shown number by its square</source>
        <translation>Gösterilen sayıyı karesi ile değiştirir</translation>
    </message>
    <message>
        <source>Raises the shown number to the power of the next number</source>
        <translation>Gösterilen sayının sonraki sayı kadar kuvvetini alır</translation>
    </message>
    <message>
        <source>Replaces the shown number by one divided by it</source>
        <translation>Gösterilen sayıyı bir bölü kendisi ile değiştirir</translation>
    </message>
    <message>
        <source>Converts the shown integer between decimal and hexadecimal notation</source>
        <translation>Gösterilen tamsayıyı onluk ve onaltılık gösterim arasında çevirir</translation>
    </message>
    <message>
        <source>Replaces the shown number by its natural logarithm</source>
        <translation>Gösterilen sayıyı doğal logaritması ile değiştirir</translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 10</source>
        <translation>Gösterilen sayıyı 10 tabanında logaritması ile değiştirir</translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 2</source>
        <translation>Gösterilen sayıyı 2 tabanında logaritması ile değiştirir</translation>
    </message>
    <message>
        <source>Takes the logarithm of the shown number to the base of the next</source>
        <translation>Gösterilen sayının, sonraki sayı tabanında logaritmasını alır</translation>
    </message>
    <message>
        <source>Enters the number pi</source>
        <translation>Pi sayısını girer</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its sine</source>
        <translation>Gösterilen açıyı sinüsü ile değiştirir</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cosine</source>
        <translation>Gösterilen açıyı kosinüsü ile değiştirir</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its tangent</source>
        <translation>Gösterilen açıyı tanjantı ile değiştirir</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cotangent</source>
        <translation>Gösterilen açıyı kotanjantı ile değiştirir</translation>
    </message>
    <message>
        <source>Enters the number e</source>
        <translation>e sayısını girer</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose sine it is</source>
        <translation>Gösterilen sayıyı, sinüsü bu sayı olan açı ile değiştirir</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cosine it is</source>
        <translation>Gösterilen sayıyı, kosinüsü bu sayı olan açı ile değiştirir</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose tangent it is</source>
        <translation>Gösterilen sayıyı, tanjantı bu sayı olan açı ile değiştirir</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cotangent it is</source>
        <translation>Gösterilen sayıyı, kotanjantı bu sayı olan açı ile değiştirir</translation>
    </message>
    <message>
        <source>Starts collecting the results of equals, or stops and shows their mean</source>
        <translation>Eşittir sonuçlarını toplamaya başlar ya da toplamayı bitirip ortalamalarını gösterir</translation>
    </message>
    <message>
        <source>Clears the display and the pending operation</source>
        <translation>Ekranı ve bekleyen işlemi temizler</translation>
    </message>
    <message>
        <source>Types the digit 1</source>
        <translation>1 rakamını yazar</translation>
    </message>
    <message>
        <source>Types the digit 2</source>
        <translation>2 rakamını yazar</translation>
    </message>
    <message>
        <source>Types the digit 3</source>
        <translation>3 rakamını yazar</translation>
    </message>
    <message>
        <source>Adds the next number</source>
        <translation>Sonraki sayıyı ekler</translation>
    </message>
    <message>
        <source>Deletes the last character, or cancels the operator just chosen</source>
        <translation>Son karakteri siler ya da az önce seçilen işlemi iptal eder</translation>
    </message>
    <message>
        <source>Types the digit 4</source>
        <translation>4 rakamını yazar</translation>
    </message>
    <message>
        <source>Types the digit 5</source>
        <translation>5 rakamını yazar</translation>
    </message>
    <message>
        <source>Types the digit 6</source>
        <translation>6 rakamını yazar</translation>
    </message>
    <message>
        <source>Subtracts the next number, or types a minus sign</source>
        <translation>Sonraki sayıyı çıkarır ya da eksi işareti yazar</translation>
    </message>
    <message>
        <source>Sets the memory to zero</source>
        <translation>Belleği sıfırlar</translation>
    </message>
    <message>
        <source>Types the digit 7</source>
        <translation>7 rakamını yazar</translation>
    </message>
    <message>
        <source>Types the digit 8</source>
        <translation>8 rakamını yazar</translation>
    </message>
    <message>
        <source>Types the digit 9</source>
        <translation>9 rakamını yazar</translation>
    </message>
    <message>
        <source>Multiplies by the next number</source>
        <translation>Sonraki sayı ile çarpar</translation>
    </message>
    <message>
        <source>Copies the shown number to the clipboard</source>
        <translation>Gösterilen sayıyı panoya kopyalar</translation>
    </message>
    <message>
        <source>Types the exponent mark</source>
        <translation>Üs işaretini yazar</translation>
    </message>
    <message>
        <source>Types the digit 0</source>
        <translation>0 rakamını yazar</translation>
    </message>
    <message>
        <source>Types the decimal separator</source>
        <translation>Ondalık ayırıcıyı yazar</translation>
    </message>
    <message>
        <source>Divides by the next number</source>
        <translation>Sonraki sayıya böler</translation>
    </message>
    <message>
        <source>Pastes a number from the clipboard</source>
        <translation>Panodan bir sayı yapıştırır</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit A</source>
        <translation>Onaltılık A rakamını yazar</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit B</source>
        <translation>Onaltılık B rakamını yazar</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit C</source>
        <translation>Onaltılık C rakamını yazar</translation>
    </message>
    <message>
        <source>Divides by the next number and drops the remainder</source>
        <translation>Sonraki sayıya böler ve kalanı atar</translation>
    </message>
    <message>
        <source>Begins a hexadecimal number with the dollar sign</source>
        <translation>Onaltılık bir sayıyı dolar işaretiyle başlatır</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit D</source>
        <translation>Onaltılık D rakamını yazar</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit E</source>
        <translation>Onaltılık E rakamını yazar</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit F</source>
        <translation>Onaltılık F rakamını yazar</translation>
    </message>
    <message>
        <source>Gives the remainder of the division by the next number</source>
        <translation>Gösterilen sayının sonraki sayıya bölümünden kalanı verir</translation>
    </message>
    <message>
        <source>Takes a percentage</source>
        <translation>Yüzde hesaplar</translation>
    </message>
    <message>
        <source>Shows the number held in memory</source>
        <translation>Bellekteki sayıyı gösterir</translation>
    </message>
    <message>
        <source>Adds the shown number to memory</source>
        <translation>Gösterilen sayıyı belleğe ekler</translation>
    </message>
    <message>
        <source>Subtracts the shown number from memory</source>
        <translation>Gösterilen sayıyı bellekten çıkarır</translation>
    </message>
    <message>
        <source>Completes the calculation</source>
        <translation>Hesaplamayı tamamlar</translation>
    </message>
</context>
<context>
    <name>KeyName</name>
    <message>
        <source>Square root</source>
        <translation>Karekök</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kare</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Kuvvet</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Çarpmaya göre tersi</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Onaltılık</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Doğal logaritma</translation>
    </message>
    <message>
        <source>Decimal logarithm</source>
        <translation>Onluk logaritma</translation>
    </message>
    <message>
        <source>Binary logarithm</source>
        <translation>İkilik logaritma</translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation>Herhangi bir tabanda logaritma</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinüs</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinüs</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tanjant</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Kotanjant</translation>
    </message>
    <message>
        <source>Euler&apos;s number</source>
        <translation>Euler sayısı</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Ark sinüs</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Ark kosinüs</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Ark tanjant</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>Ark kotanjant</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Ortalama</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Rakam 1</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Rakam 2</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Rakam 3</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Artı</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Geri sil</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Rakam 4</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Rakam 5</translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation>Rakam 6</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Eksi</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Belleği temizle</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Rakam 7</translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation>Rakam 8</translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation>Rakam 9</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Çarpı</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Üs işareti</translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation>Rakam 0</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Ondalık ayırıcı</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Bölü</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Hex digit A</source>
        <translation>Onaltılık rakam A</translation>
    </message>
    <message>
        <source>Hex digit B</source>
        <translation>Onaltılık rakam B</translation>
    </message>
    <message>
        <source>Hex digit C</source>
        <translation>Onaltılık rakam C</translation>
    </message>
    <message>
        <source>Integer division</source>
        <translation>Tamsayı bölme</translation>
    </message>
    <message>
        <source>Hexadecimal prefix</source>
        <translation>Onaltılık öneki</translation>
    </message>
    <message>
        <source>Hex digit D</source>
        <translation>Onaltılık rakam D</translation>
    </message>
    <message>
        <source>Hex digit E</source>
        <translation>Onaltılık rakam E</translation>
    </message>
    <message>
        <source>Hex digit F</source>
        <translation>Onaltılık rakam F</translation>
    </message>
    <message>
        <source>Remainder</source>
        <translation>Kalan</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Yüzde</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Bellekten çağır</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Belleğe ekle</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translation>Bellekten çıkar</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Eşittir</translation>
    </message>
</context>
<context>
    <name>KeyTooltip</name>
    <message>
        <source>O(буква)</source>
        <translation>O (harf)</translation>
    </message>
    <message>
        <source>Alt-O(буква)</source>
        <translation>Alt-O (harf)</translation>
    </message>
    <message>
        <source>0(цифра)</source>
        <translation>0 (rakam)</translation>
    </message>
    <message>
        <source>. или ,</source>
        <translation>. veya ,</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Calculator already started. Start one more?</source>
        <translation>Hesap makinesi zaten çalışıyor. Bir tane daha başlatılsın mı?</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Вставить - Ctrl-V, Shift-Ins
Копировать - Ctrl-C,Ctrl-Ins</source>
        <translation>Yapıştır - Ctrl-V, Shift-Ins
Kopyala - Ctrl-C,Ctrl-Ins</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>The number being entered or the result</source>
        <translation>Girilmekte olan sayı ya da sonuç</translation>
    </message>
    <message>
        <source>Copy </source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste    </source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Tarih ve saat</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Derece</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radyan</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Hesap Makinesi</translation>
    </message>
    <message>
        <source>Memory mark</source>
        <translation>Bellek işareti</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Şerit</translation>
    </message>
</context>
<context>
    <name>Tape</name>
    <message>
        <source>Save tape</source>
        <translation>Şeridi kaydet</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Metin dosyaları (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Şerit</translation>
    </message>
    <message>
        <source>Use result</source>
        <translation>Sonucu kullan</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Clear tape</source>
        <translation>Şeridi temizle</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Farklı kaydet…</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1.</source>
        <translation>Şerit %1 konumuna kaydedilemedi.</translation>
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
        <translation>Bellek</translation>
    </message>
    <message>
        <source>Average of %1</source>
        <translation>%1 sonucun ortalaması</translation>
    </message>
    <message>
        <source>Value %1</source>
        <translation>%1. değer</translation>
    </message>
</context>
<context>
    <name>calc::app::TrayIcon</name>
    <message>
        <source>Show calculator</source>
        <translation>Hesap makinesini göster</translation>
    </message>
    <message>
        <source>Close calculator</source>
        <translation>Hesap makinesini kapat</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Hesap Makinesi</translation>
    </message>
</context>
</TS>
