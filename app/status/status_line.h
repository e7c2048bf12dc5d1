#pragma once

#include <QFont>
#include <QObject>
#include <QPalette>
#include <QTimer>

#include <ctime>
#include <functional>
#include <string>

#include "engine_state.h"
#include "status_fit.h"
#include "status_rules.h"
#include "time_locale.h"

class QLineEdit;
class QWidget;

namespace calc::app {

// The controls of the main window that the status line refreshes.
struct StatusWidgets {
    QWidget* window;         // its font measures the status text for the width rule
    QLineEdit* statusField;  // date and time
    QLineEdit* memoryMark;   // a sibling of the status field, to its right
    QWidget* panelAverage;   // the Avr key, which blinks while average mode collects
};

// Reads the local date and time.
using LocalClock = std::function<std::tm()>;
std::tm SystemLocalTime();

// The status line above the display: date and time, the memory mark and the Avr key's blink,
// all refreshed by the 500 ms tick of Timer1, which runs from creation to the end of the program
// whether the window is shown or hidden. A control is touched only when its text, width, font or
// colour changes. The date-and-time field stays empty until the first tick.
//
// The date-and-time field keeps its place and grows by the width rule, widened where the text
// needs more, but it never reaches under the memory mark nor past its panel. A text that does not
// fit there is shown in a compact form (see ChooseStatusForm): in a smaller font, down to 11
// pixels; then without the seconds, down to 10 pixels; then also without the weekday; at last
// the time alone. A form once taken stays until the date changes. Texts are measured in the
// fonts they are drawn in, fallback fonts included. Text in a right-to-left script keeps its own
// direction inside the field, which shows it whole.
class StatusLine : public QObject {
    Q_OBJECT
  public:
    // Becomes a child of the window. The clock and the locale name are for tests; the program
    // uses the system clock and the locale of the environment.
    StatusLine(const StatusWidgets& widgets, EngineState& state, LocalClock clock = SystemLocalTime,
               const char* localeName = "");

    // One tick: date and time, memory mark, blink.
    void Tick();

    // Gives the Avr key its face back at once when a command has just ended average mode.
    void SyncAverageKey();

    const QTimer& TickTimer() const { return tick_; }

  private:
    void ShowStatusText(const std::tm& time, const std::tm& date);
    void FitStatusText(const std::tm& time, const std::tm& date);
    // How wide the date-and-time field may be: up to the memory mark, inside the panel.
    int StatusRoom() const;
    QFont StatusFont(int pixelSize) const;
    void ShowMemoryMark();
    void ShowAverageKey(AverageKeyColour colour);

    StatusWidgets widgets_;
    EngineState& state_;
    LocalClock clock_;
    TimeLocale locale_;
    QFont statusFont_;       // the field's own font, which compact forms make smaller
    std::string fullText_;   // the last status text in full, whatever form is shown
    std::string shownText_;  // the text the field shows
    std::string dateText_;   // the date when the field was last fitted
    StatusForm shownForm_;
    QTimer tick_{this};  // a child, so that the window's timer is found by its name
    QPalette averageFace_;
    bool averageKeyRed_ = false;
};

}  // namespace calc::app
