#include "tape_record.h"

#include <QCoreApplication>

#include "fault_text.h"

namespace calc::app {
namespace {

std::string Word(const char* text) {
    return QCoreApplication::translate("TapeWord", text).toStdString();
}

}  // namespace

TapeRecord::TapeRecord() {
    // The catalogue is chosen before the window is built, so the words are looked up once.
    words_.radians = Word(QT_TRANSLATE_NOOP("TapeWord", " rad"));
    words_.memory = Word(QT_TRANSLATE_NOOP("TapeWord", "Memory"));
    words_.value = Word(QT_TRANSLATE_NOOP("TapeWord", "Value %1"));
    words_.averageOf = Word(QT_TRANSLATE_NOOP("TapeWord", "Average of %1"));
    words_.fault = [](std::string_view text) { return FaultText(std::string(text)).toStdString(); };
}

CommandOutcome TapeRecord::Run(Command command, EngineState& state, Clipboard& clipboard,
                               TapeChange& change) {
    return RunCommandOnTape(command, state, clipboard, tape_, &change);
}

int TapeRecord::Count() const {
    return static_cast<int>(tape_.Lines().size());
}

QString TapeRecord::Line(int row) const {
    return QString::fromStdString(
        FormatTapeLine(tape_.Lines()[static_cast<std::size_t>(row)], words_));
}

std::optional<QString> TapeRecord::Result(int row) const {
    const TapeLine& line = tape_.Lines()[static_cast<std::size_t>(row)];
    if (line.result.empty()) return std::nullopt;
    return QString::fromStdString(line.result);
}

}  // namespace calc::app
