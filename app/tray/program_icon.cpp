#include "program_icon.h"

#include <QString>

namespace calc::app {

QIcon ProgramIcon() {
    static constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
    QIcon icon;
    for (const int size : kSizes) {
        icon.addFile(
            QStringLiteral(":/icons/%1x%1/apps/io.github.calculator.Calculator.png").arg(size),
            QSize(size, size));
    }
    return icon;
}

}  // namespace calc::app
