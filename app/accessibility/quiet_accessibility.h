#pragma once

#include <QAccessible>

namespace calc::app {

// While it lives, no change of a widget is reported to assistive technology. For texts that change
// on their own, such as the clock, whose reports would reach a screen reader every second.
class QuietAccessibility {
  public:
    QuietAccessibility() : previous_(QAccessible::installUpdateHandler(&Drop)) {}
    ~QuietAccessibility() { QAccessible::installUpdateHandler(previous_); }
    QuietAccessibility(const QuietAccessibility&) = delete;
    QuietAccessibility& operator=(const QuietAccessibility&) = delete;

  private:
    static void Drop(QAccessibleEvent*) {}

    QAccessible::UpdateHandler previous_;
};

}  // namespace calc::app
