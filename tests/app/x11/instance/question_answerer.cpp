#include "question_answerer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace calc::app {

QuestionAnswerer::QuestionAnswerer(std::vector<Answer> answers) : answers_(std::move(answers)) {
    // A box runs an event loop of its own while it waits, so the timer fires meanwhile.
    QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenBox(); });
    timer_.start(10);
}

void QuestionAnswerer::AnswerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    boxes_.push_back({box->text(), box->windowTitle(), box->icon(), box->standardButtons(),
                      box->defaultButton() == box->button(QMessageBox::Yes)});
    const Answer answer =
        boxes_.size() <= answers_.size() ? answers_[boxes_.size() - 1] : Answer::No;
    if (answer == Answer::Escape) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &escape);
    } else {
        box->button(answer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No)->click();
    }
}

}  // namespace calc::app
