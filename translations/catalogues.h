#pragma once

class QCoreApplication;

namespace calc::app {

// Installs the program's catalogue and Qt's own for the user's interface languages (LANGUAGE,
// then LC_ALL, LC_MESSAGES and LANG), the first of them that the program has a catalogue for,
// else English. Where the messages locale is C or POSIX, as glibc does, no catalogue is loaded
// and the program shows its own texts. Call once the application exists and before any window or
// question is built.
void InstallCatalogues(QCoreApplication& app);

}  // namespace calc::app
