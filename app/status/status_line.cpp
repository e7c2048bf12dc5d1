#include "status_line.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

#include "average.h"
#include "colours.h"
#include "line_edit_fit.h"
#include "object_names.h"
#include "quiet_accessibility.h"
#include "status_text.h"

namespace calc::app {

namespace {
constexpr int kTickMilliseconds = 500;
const QColor kAverageRed = ToColor(kRed);
// A sliver of the panel between the date-and-time field and the memory mark keeps them apart.
constexpr int kGapBeforeMemoryMark = 2;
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
      statusFont_(widgets.statusField->font()),
      shownForm_{StatusDetail::Full, statusFont_.pixelSize()},
      averageFace_(widgets.panelAverage->palette()) {
    tick_.setObjectName(QLatin1String(object_name::kTick));
    tick_.setInterval(kTickMilliseconds);
    connect(&tick_, &QTimer::timeout, this, &StatusLine::Tick);
    tick_.start();
}

void StatusLine::Tick() {
    // Time first, then the date from a second reading, as the two texts are built.
    const std::tm time = clock_();
    const std::tm date = clock_();
    ShowStatusText(time, date);
    ShowMemoryMark();
    StepAverageBlink(state_);
    ShowAverageKey(AverageKeyColourAfterBlink(state_.AverageState));
}

void StatusLine::SyncAverageKey() {
    if (state_.AverageState == 0) ShowAverageKey(AverageKeyColour::ButtonFace);
}

void StatusLine::ShowStatusText(const std::tm& time, const std::tm& date) {
    // The field is fitted only when its text changes; a compact form without seconds changes
    // once a minute.
    std::string full = StatusText(time, date, locale_.Get());
    if (full == fullText_) return;
    fullText_ = std::move(full);
    if (shownForm_.detail != StatusDetail::Full &&
        StatusText(time, date, locale_.Get(), shownForm_.detail) == shownText_)
        return;
    FitStatusText(time, date);
}

void StatusLine::FitStatusText(const std::tm& time, const std::tm& date) {
    QLineEdit& field = *widgets_.statusField;
    const int measured =
        QFontMetrics(widgets_.window->font()).horizontalAdvance(QString::fromStdString(fullText_));
    const int ruleWidth = StatusFieldWidth(field.width(), measured);
    const int room = StatusRoom();
    // A form once taken stays for the day, so that digits of other widths do not make the font
    // and the seconds come and go; a new date starts from the full text again.
    std::string dateText = DateText(date, locale_.Get());
    const StatusForm from = dateText == dateText_ ? shownForm_ : StatusForm{};
    dateText_ = std::move(dateText);
    const StatusChoice choice = ChooseStatusForm(
        room, statusFont_.pixelSize(),
        [&](StatusDetail detail) {
            return detail == StatusDetail::Full ? fullText_
                                                : StatusText(time, date, locale_.Get(), detail);
        },
        [&](const std::string& text, int pixelSize) {
            const qreal advance = QFontMetricsF(StatusFont(pixelSize))
                                      .horizontalAdvance(QString::fromStdString(text));
            return LineEditWidthFor(field, advance);
        },
        from);
    const int width = StatusFieldWidthInRoom(ruleWidth, choice.neededWidth, room);

    if (choice.form.pixelSize != field.font().pixelSize())
        field.setFont(StatusFont(choice.form.pixelSize));
    if (width != field.width()) field.setFixedWidth(width);
    const QString shown = QString::fromStdString(choice.text);
    if (field.text() != shown) {
        // The clock is not news: a screen reader reads it when asked.
        const QuietAccessibility quiet;
        field.setText(shown);
    }
    shownForm_ = choice.form;
    shownText_ = choice.text;
}

int StatusLine::StatusRoom() const {
    const QWidget& field = *widgets_.statusField;
    int right = widgets_.memoryMark->x() - kGapBeforeMemoryMark;
    if (const QWidget* panel = field.parentWidget())
        right = std::min(right, panel->contentsRect().right() + 1);
    return right - field.x();
}

QFont StatusLine::StatusFont(int pixelSize) const {
    QFont font = statusFont_;
    font.setPixelSize(pixelSize);
    return font;
}

void StatusLine::ShowMemoryMark() {
    const QString mark = ShowsMemoryMark(state_.MemoryValue) ? QStringLiteral("M") : QString();
    if (widgets_.memoryMark->text() != mark) widgets_.memoryMark->setText(mark);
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
