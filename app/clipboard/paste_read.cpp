#include "paste_read.h"

#include <QString>

#include <utility>

#include "pasted_text.h"

namespace calc::app {

PasteRead::PasteRead(QObject& owner, std::function<void()> timedOut) : owner_(owner) {
    silence_.setSingleShot(true);
    silence_.setInterval(kPasteSilenceMs);
    QObject::connect(&silence_, &QTimer::timeout, &owner_, timedOut);
    deadline_.setSingleShot(true);
    deadline_.setInterval(kPasteDeadlineMs);
    QObject::connect(&deadline_, &QTimer::timeout, &owner_, std::move(timedOut));
}

void PasteRead::Start(Done done) {
    done_ = std::move(done);
    deadline_.start();
}

void PasteRead::Heard() {
    silence_.start();
}

void PasteRead::Deliver(const std::string& bytes, PasteEncoding encoding) {
    silence_.stop();
    deadline_.stop();
    const auto size = static_cast<qsizetype>(bytes.size());
    const QString text = encoding == PasteEncoding::Latin1 ? QString::fromLatin1(bytes.data(), size)
                                                           : QString::fromUtf8(bytes.data(), size);
    QTimer::singleShot(
        0, &owner_,
        [done = std::exchange(done_, nullptr), text = text.toUtf8().toStdString()] { done(text); });
}

}  // namespace calc::app
