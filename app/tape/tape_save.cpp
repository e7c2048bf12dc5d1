#include "tape_save.h"

#include <QSaveFile>

namespace calc::app {

std::optional<QString> SaveLines(const QString& path, const QStringList& lines) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    bool written = true;
    for (const QString& line : lines) {
        const QByteArray bytes = line.toUtf8() + '\n';
        written = written && file.write(bytes) == bytes.size();
    }
    // Qt 6.4's commit() does not check its own last flush: a write that fails there (a full disk,
    // the file size limit) would replace the old file with the part written. So the lines are
    // flushed and checked here; on failure the new file is dropped with the QSaveFile.
    if (!written || !file.flush()) return file.errorString();
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

}  // namespace calc::app
