#pragma once

class QCoreApplication;

namespace calc::app {

// Installs the program's catalogue and Qt's own for the user's interface languages: the first
// language listed in LANGUAGE that the program has a catalogue for or, without LANGUAGE, the
// language of the messages locale (LC_ALL, LC_MESSAGES, LANG); English when it has none of them.
// Where the messages locale is C or POSIX no catalogue is loaded, whatever LANGUAGE says, as in
// the C library, and the program shows its own texts. Call once the application exists and
// before any window or question is built.
void InstallCatalogues(QCoreApplication& app);

}  // namespace calc::app
