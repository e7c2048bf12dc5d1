<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ErrorBox</name>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>無効な浮動小数点演算です。</translation>
    </message>
    <message>
        <source>Floating point division by zero.</source>
        <translation>浮動小数点のゼロ除算です。</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>浮動小数点のオーバーフローです。</translation>
    </message>
</context>
<context>
    <name>KeyCaption</name>
    <message>
        <source>Back</source>
        <translation>後退</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>KeyDescription</name>
    <message>
        <source>Replaces the shown number by its square root</source>
        <translation>表示中の数値をその平方根に置き換えます</translation>
    </message>
    <message>
        <source>Replaces the shown number by its square</source>
        <translation>表示中の数値をその 2 乗に置き換えます</translation>
    </message>
    <message>
        <source>Raises the shown number to the power of the next number</source>
        <translation>表示中の数値を次の数値でべき乗します</translation>
    </message>
    <message>
        <source>Replaces the shown number by one divided by it</source>
        <translation>表示中の数値をその逆数に置き換えます</translation>
    </message>
    <message>
        <source>Converts the shown integer between decimal and hexadecimal notation</source>
        <translation>表示中の整数を 10 進表記と 16 進表記の間で変換します</translation>
    </message>
    <message>
        <source>Replaces the shown number by its natural logarithm</source>
        <translation>表示中の数値をその自然対数に置き換えます</translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 10</source>
        <translation>表示中の数値を 10 を底とする対数に置き換えます</translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 2</source>
        <translation>表示中の数値を 2 を底とする対数に置き換えます</translation>
    </message>
    <message>
        <source>Takes the logarithm of the shown number to the base of the next</source>
        <translation>次の数値を底とする、表示中の数値の対数を求めます</translation>
    </message>
    <message>
        <source>Enters the number pi</source>
        <translation>円周率 π を入力します</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its sine</source>
        <translation>表示中の角度をその正弦に置き換えます</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cosine</source>
        <translation>表示中の角度をその余弦に置き換えます</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its tangent</source>
        <translation>表示中の角度をその正接に置き換えます</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cotangent</source>
        <translation>表示中の角度をその余接に置き換えます</translation>
    </message>
    <message>
        <source>Enters the number e</source>
        <translation>ネイピア数 e を入力します</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose sine it is</source>
        <translation>表示中の数値を、正弦がその値になる角度に置き換えます</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cosine it is</source>
        <translation>表示中の数値を、余弦がその値になる角度に置き換えます</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose tangent it is</source>
        <translation>表示中の数値を、正接がその値になる角度に置き換えます</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cotangent it is</source>
        <translation>表示中の数値を、余接がその値になる角度に置き換えます</translation>
    </message>
    <message>
        <source>Starts collecting the results of equals, or stops and shows their mean</source>
        <translation>「=」の結果の収集を開始するか、収集を終えてその平均を表示します</translation>
    </message>
    <message>
        <source>Clears the display and the pending operation</source>
        <translation>表示と保留中の演算をクリアします</translation>
    </message>
    <message>
        <source>Types the digit 1</source>
        <translation>数字 1 を入力します</translation>
    </message>
    <message>
        <source>Types the digit 2</source>
        <translation>数字 2 を入力します</translation>
    </message>
    <message>
        <source>Types the digit 3</source>
        <translation>数字 3 を入力します</translation>
    </message>
    <message>
        <source>Adds the next number</source>
        <translation>次の数値を加えます</translation>
    </message>
    <message>
        <source>Deletes the last character, or cancels the operator just chosen</source>
        <translation>最後の文字を削除するか、選んだばかりの演算子を取り消します</translation>
    </message>
    <message>
        <source>Types the digit 4</source>
        <translation>数字 4 を入力します</translation>
    </message>
    <message>
        <source>Types the digit 5</source>
        <translation>数字 5 を入力します</translation>
    </message>
    <message>
        <source>Types the digit 6</source>
        <translation>数字 6 を入力します</translation>
    </message>
    <message>
        <source>Subtracts the next number, or types a minus sign</source>
        <translation>次の数値を引くか、マイナス記号を入力します</translation>
    </message>
    <message>
        <source>Sets the memory to zero</source>
        <translation>メモリを 0 にします</translation>
    </message>
    <message>
        <source>Types the digit 7</source>
        <translation>数字 7 を入力します</translation>
    </message>
    <message>
        <source>Types the digit 8</source>
        <translation>数字 8 を入力します</translation>
    </message>
    <message>
        <source>Types the digit 9</source>
        <translation>数字 9 を入力します</translation>
    </message>
    <message>
        <source>Multiplies by the next number</source>
        <translation>次の数値を掛けます</translation>
    </message>
    <message>
        <source>Copies the shown number to the clipboard</source>
        <translation>表示中の数値をクリップボードにコピーします</translation>
    </message>
    <message>
        <source>Types the exponent mark</source>
        <translation>指数記号を入力します</translation>
    </message>
    <message>
        <source>Types the digit 0</source>
        <translation>数字 0 を入力します</translation>
    </message>
    <message>
        <source>Types the decimal separator</source>
        <translation>小数点記号を入力します</translation>
    </message>
    <message>
        <source>Divides by the next number</source>
        <translation>次の数値で割ります</translation>
    </message>
    <message>
        <source>Pastes a number from the clipboard</source>
        <translation>クリップボードから数値を貼り付けます</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit A</source>
        <translation>16 進数字 A を入力します</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit B</source>
        <translation>16 進数字 B を入力します</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit C</source>
        <translation>16 進数字 C を入力します</translation>
    </message>
    <message>
        <source>Divides by the next number and drops the remainder</source>
        <translation>次の数値で割り、余りを切り捨てます</translation>
    </message>
    <message>
        <source>Begins a hexadecimal number with the dollar sign</source>
        <translation>ドル記号で 16 進数を始めます</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit D</source>
        <translation>16 進数字 D を入力します</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit E</source>
        <translation>16 進数字 E を入力します</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit F</source>
        <translation>16 進数字 F を入力します</translation>
    </message>
    <message>
        <source>Gives the remainder of the division by the next number</source>
        <translation>次の数値で割った余りを求めます</translation>
    </message>
    <message>
        <source>Takes a percentage</source>
        <translation>パーセントを計算します</translation>
    </message>
    <message>
        <source>Shows the number held in memory</source>
        <translation>メモリ内の数値を表示します</translation>
    </message>
    <message>
        <source>Adds the shown number to memory</source>
        <translation>表示中の数値をメモリに加えます</translation>
    </message>
    <message>
        <source>Subtracts the shown number from memory</source>
        <translation>表示中の数値をメモリから引きます</translation>
    </message>
    <message>
        <source>Completes the calculation</source>
        <translation>計算を完了します</translation>
    </message>
</context>
<context>
    <name>KeyName</name>
    <message>
        <source>Square root</source>
        <translation>平方根</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>2 乗</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>べき乗</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>逆数</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>16 進数</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>自然対数</translation>
    </message>
    <message>
        <source>Decimal logarithm</source>
        <translation>常用対数</translation>
    </message>
    <message>
        <source>Binary logarithm</source>
        <translation>2 進対数</translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation>任意の底の対数</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>円周率</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>正弦</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>余弦</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>正接</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>余接</translation>
    </message>
    <message>
        <source>Euler&apos;s number</source>
        <translation>ネイピア数</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>逆正弦</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>逆余弦</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>逆正接</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>逆余接</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>数字 1</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>数字 2</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>数字 3</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>加算</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>後退</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>数字 4</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>数字 5</translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation>数字 6</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>減算</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>メモリクリア</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>数字 7</translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation>数字 8</translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation>数字 9</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>乗算</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>指数</translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation>数字 0</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>小数点</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>除算</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Hex digit A</source>
        <translation>16 進数字 A</translation>
    </message>
    <message>
        <source>Hex digit B</source>
        <translation>16 進数字 B</translation>
    </message>
    <message>
        <source>Hex digit C</source>
        <translation>16 進数字 C</translation>
    </message>
    <message>
        <source>Integer division</source>
        <translation>整数除算</translation>
    </message>
    <message>
        <source>Hexadecimal prefix</source>
        <translation>16 進プレフィックス</translation>
    </message>
    <message>
        <source>Hex digit D</source>
        <translation>16 進数字 D</translation>
    </message>
    <message>
        <source>Hex digit E</source>
        <translation>16 進数字 E</translation>
    </message>
    <message>
        <source>Hex digit F</source>
        <translation>16 進数字 F</translation>
    </message>
    <message>
        <source>Remainder</source>
        <translation>剰余</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>メモリ呼び出し</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>メモリ加算</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translation>メモリ減算</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>等号</translation>
    </message>
</context>
<context>
    <name>KeyTooltip</name>
    <message>
        <source>O(буква)</source>
        <translation>O（英字）</translation>
    </message>
    <message>
        <source>Alt-O(буква)</source>
        <translation>Alt-O（英字）</translation>
    </message>
    <message>
        <source>0(цифра)</source>
        <translation>0（数字）</translation>
    </message>
    <message>
        <source>. или ,</source>
        <translation>. または ,</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Calculator already started. Start one more?</source>
        <translation>電卓はすでに起動しています。もう 1 つ起動しますか？</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Вставить - Ctrl-V, Shift-Ins
Копировать - Ctrl-C,Ctrl-Ins</source>
        <translation>貼り付け - Ctrl-V, Shift-Ins
コピー - Ctrl-C,Ctrl-Ins</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示部</translation>
    </message>
    <message>
        <source>The number being entered or the result</source>
        <translation>入力中の数値または計算結果</translation>
    </message>
    <message>
        <source>Copy </source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste    </source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日付と時刻</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>度</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>ラジアン</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
    <message>
        <source>Memory mark</source>
        <translation>メモリ表示</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>テープ</translation>
    </message>
</context>
<context>
    <name>Tape</name>
    <message>
        <source>Save tape</source>
        <translation>テープを保存</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>テキスト ファイル (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>テープ</translation>
    </message>
    <message>
        <source>Use result</source>
        <translation>結果を使う</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Clear tape</source>
        <translation>テープをクリア</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>名前を付けて保存…</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1.</source>
        <translation>テープを %1 に保存できませんでした。</translation>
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
        <translation>メモリ</translation>
    </message>
    <message>
        <source>Average of %1</source>
        <translation>%1 個の結果の平均</translation>
    </message>
    <message>
        <source>Value %1</source>
        <translation>%1 番目の値</translation>
    </message>
</context>
<context>
    <name>calc::app::TrayIcon</name>
    <message>
        <source>Show calculator</source>
        <translation>電卓を表示</translation>
    </message>
    <message>
        <source>Close calculator</source>
        <translation>電卓を終了</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
</context>
</TS>
