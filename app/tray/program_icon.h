#pragma once

#include <QIcon>

namespace calc::app {

// The program's own icon in every size it is drawn in: the window's icon and the tray icon.
QIcon ProgramIcon();

}  // namespace calc::app
