#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>

#include <vector>

namespace calc::app {

enum class Answer { Yes, No, Escape };

// Answers the question boxes that come up while it lives, in the order given (No once the given
// answers run out), and records what each box looked like.
class QuestionAnswerer {
  public:
    struct Box {
        QString text;
        QString title;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        bool yesIsDefault;
    };

    explicit QuestionAnswerer(std::vector<Answer> answers = {});

    const std::vector<Box>& boxes() const { return boxes_; }

  private:
    void AnswerOpenBox();

    std::vector<Answer> answers_;
    std::vector<Box> boxes_;
    QTimer timer_;
};

}  // namespace calc::app
