#include "status_line.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QWidget>

#include "average.h"
#include "status_text.h"

namespace calc::app {

namespace {
constexpr int kTickMilliseconds = 500;
const QColor kAverageRed(255, 0, 0);
}  // namespace

std::tm SystemLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

StatusLine::StatusLine(const StatusWidgets& widgets, EngineState& state, LocalClock clock,
                       const char* localeName)
    : QObject(widgets.window),
      widgets_(widgets),
      state_(state),
      clock_(std::move(clock)),
      locale_(localeName),
      averageFace_(widgets.panelAverage->palette()) {
    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer1_.setInterval(kTickMilliseconds);
    connect(&timer1_, &QTimer::timeout, this, &StatusLine::Timer1Timer);
    timer1_.start();
}

void StatusLine::Timer1Timer() {
    // Time first, then the date from a second reading, as the two texts are built.
    const std::tm time = clock_();
    const std::tm date = clock_();
    ShowStatusText(StatusText(time, date, locale_.Get()));
    ShowMemoryMark();
    StepAverageBlink(state_);
    ShowAverageKey(AverageKeyColourAfterBlink(state_.AverageState));
}

void StatusLine::SyncAverageKey() {
    if (state_.AverageState == 0) ShowAverageKey(AverageKeyColour::ButtonFace);
}

void StatusLine::ShowStatusText(const std::string& text) {
    const QString shown = QString::fromUtf8(text);
    QLineEdit& edit2 = *widgets_.edit2;
    // The width rule settles at the first tick of a text, so an unchanged text needs no measuring.
    if (edit2.text() == shown) return;
    const int measured = QFontMetrics(widgets_.window->font()).horizontalAdvance(shown);
    const int width = StatusFieldWidth(edit2.width(), measured);
    if (width != edit2.width()) edit2.setFixedWidth(width);
    edit2.setText(shown);
}

void StatusLine::ShowMemoryMark() {
    const QString mark = ShowsMemoryMark(state_.MemoryValue) ? QStringLiteral("M") : QString();
    if (widgets_.edit3->text() != mark) widgets_.edit3->setText(mark);
}

void StatusLine::ShowAverageKey(AverageKeyColour colour) {
    if (colour == AverageKeyColour::Unchanged) return;
    const bool red = colour == AverageKeyColour::Red;
    if (red == averageKeyRed_) return;
    averageKeyRed_ = red;
    QWidget& key = *widgets_.panelAverage;
    if (!red) {
        key.setPalette(averageFace_);
        return;
    }
    // The key may paint its face from either role; both turn red.
    QPalette palette = averageFace_;
    palette.setColor(QPalette::Window, kAverageRed);
    palette.setColor(QPalette::Button, kAverageRed);
    key.setAutoFillBackground(true);
    key.setPalette(palette);
}

}  // namespace calc::app
