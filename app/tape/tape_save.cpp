#include "tape_save.h"

#include <QSaveFile>

namespace calc::app {

std::optional<QString> SaveLines(const QString& path, const QStringList& lines) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    for (const QString& line : lines) {
        file.write(line.toUtf8());
        file.write("\n", 1);
    }
    // A failed write shows in commit(), which then leaves the old file alone.
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

}  // namespace calc::app
