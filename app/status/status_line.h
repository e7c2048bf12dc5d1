#pragma once

#include <QObject>
#include <QPalette>
#include <QTimer>

#include <ctime>
#include <functional>
#include <string>

#include "engine_state.h"
#include "status_rules.h"
#include "time_locale.h"

class QLineEdit;
class QWidget;

namespace calc::app {

// The controls of the main window that the status line refreshes.
struct StatusWidgets {
    QWidget* window;        // its font measures the status text
    QLineEdit* edit2;       // date and time
    QLineEdit* edit3;       // memory mark
    QWidget* panelAverage;  // the Avr key, which blinks while average mode collects
};

// Reads the local date and time.
using LocalClock = std::function<std::tm()>;
std::tm SystemLocalTime();

// The status line above the display: date and time, the memory mark and the Avr key's blink,
// all refreshed by the 500 ms tick of Timer1, which runs from creation to the end of the program
// whether the window is shown or hidden. A control is touched only when its text, width or
// colour changes. The date-and-time field stays empty until the first tick.
class StatusLine : public QObject {
    Q_OBJECT
  public:
    // Becomes a child of the window. The clock and the locale name are for tests; the program
    // uses the system clock and the locale of the environment.
    StatusLine(const StatusWidgets& widgets, EngineState& state, LocalClock clock = SystemLocalTime,
               const char* localeName = "");

    // One tick: date and time, memory mark, blink.
    void Timer1Timer();

    // Gives the Avr key its face back at once when a command has just ended average mode.
    void SyncAverageKey();

    const QTimer& Timer1() const { return timer1_; }

  private:
    void ShowStatusText(const std::string& text);
    void ShowMemoryMark();
    void ShowAverageKey(AverageKeyColour colour);

    StatusWidgets widgets_;
    EngineState& state_;
    LocalClock clock_;
    TimeLocale locale_;
    QTimer timer1_;
    QPalette averageFace_;
    bool averageKeyRed_ = false;
};

}  // namespace calc::app
