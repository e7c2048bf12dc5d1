#pragma once

#include <QObject>

#include <gtest/gtest.h>

namespace calc::tests {

// A modal window that a test leaves open waits for an answer that never comes, and the test would
// hang until its time limit, without a word. The watchdog fails such a test a few seconds after
// the window was shown, whenever in the test that was, names the window and closes it, so that the
// test ends with a message.
class ModalWatchdog final : public ::testing::EmptyTestEventListener {
  public:
    static constexpr int kPatienceMs = 5000;

    explicit ModalWatchdog(int patienceMs = kPatienceMs) : patienceMs_(patienceMs) {}
    ~ModalWatchdog() override;

    void OnTestStart(const ::testing::TestInfo&) override;
    void OnTestEnd(const ::testing::TestInfo&) override;

  private:
    int patienceMs_;
    QObject* watch_ = nullptr;  // sees every window shown during a test, and keeps its timers
};

}  // namespace calc::tests
