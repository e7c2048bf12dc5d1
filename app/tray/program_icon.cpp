#include "program_icon.h"

#include <QImage>
#include <QPixmap>
#include <QString>

#include "calc_project.h"

namespace calc::app {

QIcon ProgramIcon() {
    // The sizes a title bar and a notification area ask for; the larger ones live in the icon
    // theme only. Naming the format keeps Qt from loading every image plugin to guess it.
    static constexpr int kSizes[] = {CALC_PROGRAM_ICON_SIZES};
    QIcon icon;
    for (const int size : kSizes) {
        const QString path = QStringLiteral(":/icons/%1x%1/apps/" CALC_APP_ID ".png").arg(size);
        icon.addPixmap(QPixmap::fromImage(QImage(path, "PNG")));
    }
    return icon;
}

}  // namespace calc::app
