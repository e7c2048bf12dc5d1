#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace calc::app {

// Writes the lines, each ended by a line feed, as UTF-8 to `path` through a file that replaces
// the old one only once it is whole. Returns the reason when it failed; the old file, if any, is
// then as it was.
std::optional<QString> SaveLines(const QString& path, const QStringList& lines);

}  // namespace calc::app
