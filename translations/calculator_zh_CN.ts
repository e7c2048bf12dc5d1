<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ErrorBox</name>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>无效的浮点运算。</translation>
    </message>
    <message>
        <source>Floating point division by zero.</source>
        <translation>浮点运算除以零。</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>浮点溢出。</translation>
    </message>
</context>
<context>
    <name>KeyCaption</name>
    <message>
        <source>Back</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>KeyDescription</name>
    <message>
        <source>Replaces the shown number by its square root</source>
        <translation>将显示的数替换为它的平方根</translation>
    </message>
    <message>
        <source>Replaces the shown number by its square</source>
        <translation>将显示的数替换为它的平方</translation>
    </message>
    <message>
        <source>Raises the shown number to the power of the next number</source>
        <translation>求显示的数的下一个数次幂</translation>
    </message>
    <message>
        <source>Replaces the shown number by one divided by it</source>
        <translation>将显示的数替换为它的倒数</translation>
    </message>
    <message>
        <source>Converts the shown integer between decimal and hexadecimal notation</source>
        <translation>在十进制和十六进制表示之间转换显示的整数</translation>
    </message>
    <message>
        <source>Replaces the shown number by its natural logarithm</source>
        <translation>将显示的数替换为它的自然对数</translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 10</source>
        <translation>将显示的数替换为它以 10 为底的对数</translation>
    </message>
    <message>
        <source>Replaces the shown number by its logarithm to the base 2</source>
        <translation>将显示的数替换为它以 2 为底的对数</translation>
    </message>
    <message>
        <source>Takes the logarithm of the shown number to the base of the next</source>
        <translation>求显示的数以下一个数为底的对数</translation>
    </message>
    <message>
        <source>Enters the number pi</source>
        <translation>输入圆周率 π</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its sine</source>
        <translation>将显示的角替换为它的正弦</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cosine</source>
        <translation>将显示的角替换为它的余弦</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its tangent</source>
        <translation>将显示的角替换为它的正切</translation>
    </message>
    <message>
        <source>Replaces the shown angle by its cotangent</source>
        <translation>将显示的角替换为它的余切</translation>
    </message>
    <message>
        <source>Enters the number e</source>
        <translation>输入自然常数 e</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose sine it is</source>
        <translation>将显示的数替换为正弦等于它的角</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cosine it is</source>
        <translation>将显示的数替换为余弦等于它的角</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose tangent it is</source>
        <translation>将显示的数替换为正切等于它的角</translation>
    </message>
    <message>
        <source>Replaces the shown number by the angle whose cotangent it is</source>
        <translation>将显示的数替换为余切等于它的角</translation>
    </message>
    <message>
        <source>Starts collecting the results of equals, or stops and shows their mean</source>
        <translation>开始收集等号的结果，或停止收集并显示其平均值</translation>
    </message>
    <message>
        <source>Clears the display and the pending operation</source>
        <translation>清除显示和待完成的运算</translation>
    </message>
    <message>
        <source>Types the digit 1</source>
        <translation>输入数字 1</translation>
    </message>
    <message>
        <source>Types the digit 2</source>
        <translation>输入数字 2</translation>
    </message>
    <message>
        <source>Types the digit 3</source>
        <translation>输入数字 3</translation>
    </message>
    <message>
        <source>Adds the next number</source>
        <translation>加上下一个数</translation>
    </message>
    <message>
        <source>Deletes the last character, or cancels the operator just chosen</source>
        <translation>删除最后一个字符，或取消刚选择的运算符</translation>
    </message>
    <message>
        <source>Types the digit 4</source>
        <translation>输入数字 4</translation>
    </message>
    <message>
        <source>Types the digit 5</source>
        <translation>输入数字 5</translation>
    </message>
    <message>
        <source>Types the digit 6</source>
        <translation>输入数字 6</translation>
    </message>
    <message>
        <source>Subtracts the next number, or types a minus sign</source>
        <translation>减去下一个数，或输入负号</translation>
    </message>
    <message>
        <source>Sets the memory to zero</source>
        <translation>将存储器清零</translation>
    </message>
    <message>
        <source>Types the digit 7</source>
        <translation>输入数字 7</translation>
    </message>
    <message>
        <source>Types the digit 8</source>
        <translation>输入数字 8</translation>
    </message>
    <message>
        <source>Types the digit 9</source>
        <translation>输入数字 9</translation>
    </message>
    <message>
        <source>Multiplies by the next number</source>
        <translation>乘以下一个数</translation>
    </message>
    <message>
        <source>Copies the shown number to the clipboard</source>
        <translation>将显示的数复制到剪贴板</translation>
    </message>
    <message>
        <source>Types the exponent mark</source>
        <translation>输入指数符号</translation>
    </message>
    <message>
        <source>Types the digit 0</source>
        <translation>输入数字 0</translation>
    </message>
    <message>
        <source>Types the decimal separator</source>
        <translation>输入小数分隔符</translation>
    </message>
    <message>
        <source>Divides by the next number</source>
        <translation>除以下一个数</translation>
    </message>
    <message>
        <source>Pastes a number from the clipboard</source>
        <translation>从剪贴板粘贴一个数</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit A</source>
        <translation>输入十六进制数字 A</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit B</source>
        <translation>输入十六进制数字 B</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit C</source>
        <translation>输入十六进制数字 C</translation>
    </message>
    <message>
        <source>Divides by the next number and drops the remainder</source>
        <translation>除以下一个数并舍去余数</translation>
    </message>
    <message>
        <source>Begins a hexadecimal number with the dollar sign</source>
        <translation>以美元符号开始一个十六进制数</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit D</source>
        <translation>输入十六进制数字 D</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit E</source>
        <translation>输入十六进制数字 E</translation>
    </message>
    <message>
        <source>Types the hexadecimal digit F</source>
        <translation>输入十六进制数字 F</translation>
    </message>
    <message>
        <source>Gives the remainder of the division by the next number</source>
        <translation>求除以下一个数的余数</translation>
    </message>
    <message>
        <source>Takes a percentage</source>
        <translation>计算百分比</translation>
    </message>
    <message>
        <source>Shows the number held in memory</source>
        <translation>显示存储器中的数</translation>
    </message>
    <message>
        <source>Adds the shown number to memory</source>
        <translation>将显示的数加到存储器</translation>
    </message>
    <message>
        <source>Subtracts the shown number from memory</source>
        <translation>从存储器中减去显示的数</translation>
    </message>
    <message>
        <source>Completes the calculation</source>
        <translation>完成计算</translation>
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
        <translation>平方</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>乘方</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>倒数</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>自然对数</translation>
    </message>
    <message>
        <source>Decimal logarithm</source>
        <translation>常用对数</translation>
    </message>
    <message>
        <source>Binary logarithm</source>
        <translation>二进制对数</translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation>任意底对数</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>圆周率</translation>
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
        <translation>正切</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>余切</translation>
    </message>
    <message>
        <source>Euler&apos;s number</source>
        <translation>自然常数</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>反正弦</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>反余弦</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>反正切</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>反余切</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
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
        <translation>加</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>退格</translation>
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
        <translation>减</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>清除存储</translation>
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
        <translation>乘</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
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
        <translation>除</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Hex digit A</source>
        <translation>十六进制数字 A</translation>
    </message>
    <message>
        <source>Hex digit B</source>
        <translation>十六进制数字 B</translation>
    </message>
    <message>
        <source>Hex digit C</source>
        <translation>十六进制数字 C</translation>
    </message>
    <message>
        <source>Integer division</source>
        <translation>整除</translation>
    </message>
    <message>
        <source>Hexadecimal prefix</source>
        <translation>十六进制前缀</translation>
    </message>
    <message>
        <source>Hex digit D</source>
        <translation>十六进制数字 D</translation>
    </message>
    <message>
        <source>Hex digit E</source>
        <translation>十六进制数字 E</translation>
    </message>
    <message>
        <source>Hex digit F</source>
        <translation>十六进制数字 F</translation>
    </message>
    <message>
        <source>Remainder</source>
        <translation>取余</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>读取存储</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>存储加</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translation>存储减</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>等于</translation>
    </message>
</context>
<context>
    <name>KeyTooltip</name>
    <message>
        <source>O(буква)</source>
        <translation>O（字母）</translation>
    </message>
    <message>
        <source>Alt-O(буква)</source>
        <translation>Alt-O（字母）</translation>
    </message>
    <message>
        <source>0(цифра)</source>
        <translation>0（数字）</translation>
    </message>
    <message>
        <source>. или ,</source>
        <translation>. 或 ,</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Calculator already started. Start one more?</source>
        <translation>计算器已在运行。是否再启动一个？</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Вставить - Ctrl-V, Shift-Ins
Копировать - Ctrl-C,Ctrl-Ins</source>
        <translation>粘贴 - Ctrl-V, Shift-Ins
复制 - Ctrl-C,Ctrl-Ins</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示屏</translation>
    </message>
    <message>
        <source>The number being entered or the result</source>
        <translation>正在输入的数字或结果</translation>
    </message>
    <message>
        <source>Copy </source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste    </source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>弧度</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Memory mark</source>
        <translation>存储标记</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>纸带</translation>
    </message>
</context>
<context>
    <name>Tape</name>
    <message>
        <source>Save tape</source>
        <translation>保存纸带</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>纸带</translation>
    </message>
    <message>
        <source>Use result</source>
        <translation>使用结果</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Clear tape</source>
        <translation>清空纸带</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>另存为…</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1.</source>
        <translation>无法将纸带保存到 %1。</translation>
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
        <translation>存储器</translation>
    </message>
    <message>
        <source>Average of %1</source>
        <translation>%1 个结果的平均值</translation>
    </message>
    <message>
        <source>Value %1</source>
        <translation>第 %1 个值</translation>
    </message>
</context>
<context>
    <name>calc::app::TrayIcon</name>
    <message>
        <source>Show calculator</source>
        <translation>显示计算器</translation>
    </message>
    <message>
        <source>Close calculator</source>
        <translation>关闭计算器</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
</context>
</TS>
