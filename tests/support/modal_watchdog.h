#pragma once

#include <QTimer>

#include <gtest/gtest.h>

namespace calc::tests {

// A modal window that a test leaves open waits for an answer that never comes, and the test would
// hang until its time limit, without a word. The watchdog fails such a test after a few seconds,
// names the window and closes it, so that the test ends with a message.
class ModalWatchdog final : public ::testing::EmptyTestEventListener {
  public:
    static constexpr int kPatienceMs = 5000;

    void OnTestStart(const ::testing::TestInfo&) override;
    void OnTestEnd(const ::testing::TestInfo&) override;

  private:
    QTimer* timer_ = nullptr;
};

}  // namespace calc::tests
