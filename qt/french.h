#pragma once

class QCoreApplication;

// Makes Qt's own texts (the entries' context menu, the message box buttons) French, whatever the
// system's locale, as the rest of the interface is. Gives false when Qt's French translation is
// not installed; the program then runs with Qt's English texts.
bool InstallFrenchTranslation(QCoreApplication& application);
