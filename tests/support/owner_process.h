#pragma once

#include <QByteArrayList>
#include <QProcess>
#include <QStringList>
#include <QTest>

#include <algorithm>

// A clipboard owner of the tests, run as a process of its own that tells its progress in lines on
// its standard output ("ready" once it owns the selection); ended with the test.
class OwnerProcess {
  public:
    // Every wait for what the owner says lasts `waitMs` at most.
    OwnerProcess(const QString& program, const QStringList& arguments, int waitMs)
        : waitMs_(waitMs) {
        process_.setProgram(program);
        process_.setArguments(arguments);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
    }
    ~OwnerProcess() {
        process_.kill();
        process_.waitForFinished();
    }
    OwnerProcess(const OwnerProcess&) = delete;
    OwnerProcess& operator=(const OwnerProcess&) = delete;

    // The owner has taken the selection.
    bool Ready() { return Said("ready"); }
    // The owner has said `line`, or says it in time.
    bool Said(const QByteArray& line) {
        return QTest::qWaitFor(
            [&] {
                ReadLines();
                return lines_.contains(line);
            },
            waitMs_);
    }
    // The lines said so far that start with `prefix`.
    int LinesStartingWith(const QByteArray& prefix) {
        ReadLines();
        return static_cast<int>(
            std::count_if(lines_.cbegin(), lines_.cend(),
                          [&](const QByteArray& line) { return line.startsWith(prefix); }));
    }

  private:
    void ReadLines() {
        while (process_.canReadLine())
            lines_ << process_.readLine().trimmed();
    }

    int waitMs_;
    QProcess process_;
    QByteArrayList lines_;
};
